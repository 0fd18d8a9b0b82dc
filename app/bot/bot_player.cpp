#include "app/bot/bot_player.h"

#include "app/bot/process_memory.h"

#include "bins/trash_can.h"
#include "core/const_vars.h"
#include "core/game_manager_singleton.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "garbage/garbage_item.h"
#include "platform/storage/preference_store.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace app {

namespace {

constexpr int kFinger = 0;
/// Sideways travel of a swipe in pixels: well past the 50 that make a swipe on any screen.
constexpr float kSwipeTravel = 240.0f;
/// Frames to let a turned ring settle before the bins are looked at again.
constexpr int kRingSettleFrames = 32;

bool Near(float a, float b) { return std::fabs(a - b) < 0.05f; }

bool OnScreen(const engine::GameObject& object) {
    if (!object.activeInHierarchy() || object.destroyRequested()) return false;
    for (const engine::Transform* t = &object.transform; t; t = t->parent()) {
        if (const auto* canvas = t->gameObject().GetComponent<engine::Canvas>(); canvas && !canvas->enabled) return false;
    }
    return true;
}

} // namespace

std::optional<BotPlayer::Mode> BotPlayer::ModeNamed(const std::string& name) {
    static const std::map<std::string, Mode> modes = {
        {"basic", Mode::Basic}, {"pro", Mode::Pro}, {"master", Mode::Master}, {"apprentice", Mode::Apprentice}};
    const auto found = modes.find(name);
    if (found == modes.end()) return std::nullopt;
    return found->second;
}

void BotPlayer::PrepareStore(platform::PreferenceStore& store, Mode mode) {
    // A fresh folder would open the tutorial and the first-run splash; a player who has seen them
    // starts at the menu, and so does the bot.
    if (store.GetInt(ConstVars::tutoKey) == 0) store.SetInt(ConstVars::tutoKey, 1);
    if (store.GetInt("firstTime") == 0) store.SetInt("firstTime", 1);
    store.SetInt(ConstVars::kLevel2Unlocked, 1);
    store.SetInt(ConstVars::kLevel3Unlocked, 1);
    store.SetInt(ConstVars::kLevelPlayed, static_cast<int>(mode));
}

engine::Vector2 BotPlayer::OnSurface(engine::Vector2 screen) const {
    const engine::Rect area = rt_.playArea();
    const float bottom = static_cast<float>(rt_.surfaceHeight()) - area.y - area.height;
    return {screen.x + area.x, screen.y + bottom};
}

void BotPlayer::QueueTap(engine::Vector2 at) {
    script_.push_back(Touch{Touch::Kind::Down, at});
    script_.push_back(Touch{Touch::Kind::Up, at});
    script_.push_back(std::nullopt);
}

void BotPlayer::QueueSwipe(engine::Vector2 from, engine::Vector2 to) {
    script_.push_back(Touch{Touch::Kind::Down, from});
    for (int i = 1; i <= 3; ++i) {
        script_.push_back(Touch{Touch::Kind::Move, from + (to - from) * (static_cast<float>(i) / 4.0f)});
    }
    script_.push_back(Touch{Touch::Kind::Up, to});
    script_.push_back(std::nullopt);
}

void BotPlayer::BeforeFrame() {
    // Once a minute of game time, for soak runs: memory must stay flat over long play.
    if (++frames_ % kFramesPerMinute == 0) {
        if (const auto memory = ProcessMemory::Read()) {
            char line[128];
            std::snprintf(line, sizeof line, "bot: minute %ld, memory %.1f MB, peak %.1f MB", frames_ / kFramesPerMinute,
                          memory->currentMegabytes, memory->peakMegabytes);
            engine::Log::Info(line);
        }
    }
    if (script_.empty()) Decide();
    if (script_.empty()) return;
    const std::optional<Touch> next = script_.front();
    script_.pop_front();
    if (!next) return;
    static constexpr engine::Input::RawKind kinds[] = {engine::Input::RawKind::Down, engine::Input::RawKind::Move,
                                                       engine::Input::RawKind::Up};
    rt_.input().QueueTouch(kinds[static_cast<int>(next->kind)], kFinger, next->at);
}

bool BotPlayer::TapButton(const std::string& name) {
    engine::GameObject* object = rt_.Find(name);
    if (!object || !OnScreen(*object)) return false;
    const auto* button = object->GetComponent<engine::UIButton>();
    const auto* rect = object->GetComponent<engine::RectTransform>();
    if (!rect || (button && !button->IsInteractable())) return false;
    const engine::Rect r = rect->ScreenRect();
    QueueTap(OnSurface({r.x + r.width * 0.5f, r.y + r.height * 0.5f}));
    for (int i = 0; i < 20; ++i) script_.push_back(std::nullopt); // let the screen answer
    return true;
}

std::optional<float> BotPlayer::FrontBinFor(const std::string& tag) const {
    for (const auto& owned : rt_.objects()) {
        const auto* bin = owned->GetComponent<TrashCan>();
        if (!bin || !owned->activeInHierarchy() || owned->destroyRequested() || owned->tag != tag) continue;
        if (!TrashCan::IsFrontSlot(bin->columnNumber)) continue;
        // A bin still gliding to its slot takes nothing yet.
        if (!Near(owned->transform.position().x, bin->columnNumber)) return std::nullopt;
        return bin->columnNumber;
    }
    return std::nullopt;
}

bool BotPlayer::TapPowerUp() {
    const GameManagerSingleton* gm = GameManagerSingleton::instance;
    engine::GameObject* pickup = gm ? gm->powerUpHolder.get() : nullptr;
    engine::Camera* camera = engine::Camera::main(rt_);
    if (!pickup || !camera || !OnScreen(*pickup)) return false;
    const engine::Vector3 at = camera->WorldToScreenPoint(pickup->transform.position());
    if (at.x < 0.0f || at.y < 0.0f || at.x > static_cast<float>(rt_.screenWidth()) ||
        at.y > static_cast<float>(rt_.screenHeight())) {
        return false;
    }
    QueueTap(OnSurface({at.x, at.y}));
    return true;
}

void BotPlayer::PlayPiece(GarbageItem& piece) {
    const float width = static_cast<float>(rt_.screenWidth());
    const float height = static_cast<float>(rt_.screenHeight());
    // Touches on the field, above the strip of the bin row; the lowest landed piece answers them.
    const engine::Vector2 field = OnSurface({width * 0.5f, height * 0.55f});
    const std::optional<float> bin = FrontBinFor(piece.gameObject().tag);
    if (!bin) {
        // Its colour is not in front: turn the ring one place and look again.
        const engine::Vector2 strip = OnSurface({width * 0.5f, height * GarbageItem::kBinSwipeStrip * 0.5f});
        QueueSwipe(strip, strip + engine::Vector2{kSwipeTravel, 0.0f});
        for (int i = 0; i < kRingSettleFrames; ++i) script_.push_back(std::nullopt);
        return;
    }
    if (!Near(piece.column, *bin)) {
        const float direction = *bin < piece.column ? -1.0f : 1.0f;
        QueueSwipe(field, field + engine::Vector2{direction * kSwipeTravel, 0.0f});
        // The move takes about an eighth of a second; the tap waits for it.
        for (int i = 0; i < 8; ++i) script_.push_back(std::nullopt);
        return;
    }
    QueueTap(field);
}

void BotPlayer::Decide() {
    GameManagerSingleton* gm = GameManagerSingleton::instance;
    if (gm && gm->gameOver) {
        if (!wasGameOver_) {
            engine::Log::Info("bot: game " + std::to_string(gamesStarted_) + " over with " + std::to_string(gm->score) +
                              " points");
        }
        wasGameOver_ = true;
        TapButton("RetryButton");
        return;
    }
    if (!gm || !gm->isGameplay) {
        if (!TapButton("PlayButton")) TapButton("RetryButton");
        return;
    }
    if (wasGameOver_ || gamesStarted_ == 0) {
        wasGameOver_ = false;
        ++gamesStarted_;
    }
    if (TapPowerUp()) return;
    for (const auto& handle : gm->swipeGarbageItems) {
        GarbageItem* piece = handle.get();
        if (!piece || piece->gameObject().destroyRequested() || !piece->isArcFinished) continue;
        if (piece->moveGarbage || piece->isAccelerated) return; // on its way: wait for it
        PlayPiece(*piece);
        return;
    }
}

} // namespace app
