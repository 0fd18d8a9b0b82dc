#include "services/sign_in_screen.h"

#include "engine/core/game_time.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/ui_text.h"
#include "services/local_games_service.h"
#include "services/player_name.h"
#include "services/sound_manager.h"

#include <cmath>

void SignInScreen::Awake() {
    runtime().input().text().Start();
    Refresh();
}

void SignInScreen::Update() {
    const engine::TextInput& text = input().text();
    // In the order typed: a backspace takes back what came before it in the same frame.
    const std::string& typed = text.typed();
    for (std::size_t from = 0; from < typed.size();) {
        const std::size_t stop = typed.find(engine::TextInput::kBackspace, from);
        name_ = PlayerName::Append(name_, typed.substr(from, stop - from));
        if (stop == std::string::npos) break;
        name_ = PlayerName::WithoutLast(name_);
        from = stop + 1;
    }
    blink_ += time().unscaledDeltaTime;
    Refresh();
    if (text.enterPressed()) {
        OkButtonPressed();
    } else if (input().backPressed()) {
        CloseButtonPressed();
    }
}

void SignInScreen::Refresh() {
    const bool caretOn = std::fmod(blink_, 2.0f * kCaretBlink) < kCaretBlink;
    if (engine::UIText* field = nameText.get()) field->text = name_ + (caretOn ? "|" : " ");
    if (engine::UIText* hint = hintText.get()) hint->enabled = name_.empty();
}

void SignInScreen::OkButtonPressed() {
    // A name of spaces is no name: the screen stays until there is one or the player closes it.
    if (PlayerName::Cleaned(name_).empty()) return;
    if (SoundManager::instance) SoundManager::instance->PlayButtonSound();
    Finish(name_);
}

void SignInScreen::CloseButtonPressed() {
    if (SoundManager::instance) SoundManager::instance->PlayBackButtonSound();
    Finish({});
}

void SignInScreen::Finish(const std::string& name) {
    if (finished_) return;
    finished_ = true;
    runtime().input().text().Stop();
    gameObject().Destroy();
    if (LocalGamesService* service = LocalGamesService::Running()) service->FinishSignIn(name);
}

void SignInScreen::OnDestroy() {
    // Torn down with its screen: the keyboard goes, and a waiting sign-in hears that nobody signed in.
    if (!finished_) {
        finished_ = true;
        runtime().input().text().Stop();
        if (LocalGamesService* service = LocalGamesService::Running()) service->FinishSignIn({});
    }
}
