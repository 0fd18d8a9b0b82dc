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
#include "progression/modal_popup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

namespace app {

namespace {

constexpr int kFinger = 0;
/// Sideways travel of a swipe in pixels: well past the 50 that make a swipe on any screen.
constexpr float kSwipeTravel = 240.0f;
/// The pieces one same-colour stack takes (the game links five at most).
constexpr std::size_t kMostStacked = 5;
/// Time to spare, beyond a throw, for waiting on a piece of the stack's colour that is in the air.
constexpr float kStackWaitMarginSeconds = 0.5f;
/// Time to spare for waiting on a throw that has not begun.
constexpr float kNextThrowWaitSeconds = 3.0f;
/// Frames before a power-up that a tap missed is tried again.
constexpr long kPowerUpRetryFrames = 30;

bool Near(float a, float b) { return std::fabs(a - b) < 0.05f; }

bool OnScreen(const engine::GameObject& object) {
    if (!object.activeInHierarchy() || object.destroyRequested()) return false;
    for (const engine::Transform* t = &object.transform; t; t = t->parent()) {
        if (const auto* canvas = t->gameObject().GetComponent<engine::Canvas>(); canvas && !canvas->enabled) return false;
    }
    return true;
}

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

/// The first object under `root` whose name ends with `nameEnd` ("CloseButton", "RateCloseButton").
engine::GameObject* DescendantNamed(const engine::Transform& root, std::string_view nameEnd) {
    for (engine::Transform* child : root.children()) {
        if (EndsWith(child->gameObject().name, nameEnd)) return &child->gameObject();
        if (engine::GameObject* found = DescendantNamed(*child, nameEnd)) return found;
    }
    return nullptr;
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
}

void BotPlayer::QueueSwipe(engine::Vector2 from, engine::Vector2 to) {
    // The game reads a swipe from where it begins and where it ends; a quick one is as good.
    script_.push_back(Touch{Touch::Kind::Down, from});
    script_.push_back(Touch{Touch::Kind::Move, from + (to - from) * 0.5f});
    script_.push_back(Touch{Touch::Kind::Up, to});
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

void BotPlayer::AfterFrame() {
    // Whoever watches the log from outside (the cold-start measurement) hears as soon as the first
    // frame of a menu that takes a touch is on the screen, not before it is drawn.
    if (!menuSeen_ || menuAnnounced_) return;
    menuAnnounced_ = true;
    engine::Log::Info("bot: menu ready at frame " + std::to_string(frames_));
}

bool BotPlayer::TapButton(const std::string& name) { return TapButton(rt_.Find(name)); }

bool BotPlayer::TapButton(engine::GameObject* object) {
    if (!object || !OnScreen(*object)) return false;
    const auto* button = object->GetComponent<engine::UIButton>();
    const auto* rect = object->GetComponent<engine::RectTransform>();
    if (!rect || (button && !button->IsInteractable())) return false;
    const engine::Rect r = rect->ScreenRect();
    QueueTap(OnSurface({r.x + r.width * 0.5f, r.y + r.height * 0.5f}));
    for (int i = 0; i < 20; ++i) script_.push_back(std::nullopt); // let the screen answer
    return true;
}

BotPlayer::BinPlace BotPlayer::BinFor(const std::string& tag) const {
    std::optional<float> hidden;
    bool gliding = false;
    for (const auto& owned : rt_.objects()) {
        const auto* bin = owned->GetComponent<TrashCan>();
        if (!bin || !owned->activeInHierarchy() || owned->destroyRequested()) continue;
        // A bin is judged by the slot it is bound for, so one gliding into a front slot already
        // takes its colour there.
        if (owned->tag == tag && TrashCan::IsFrontSlot(bin->columnNumber)) {
            return {BinPlace::State::Front, bin->columnNumber, owned->transform.position().y};
        }
        if (!Near(owned->transform.position().x, bin->columnNumber)) gliding = true;
        if (owned->tag == tag && TrashCan::IsHiddenSlot(bin->columnNumber)) hidden = bin->columnNumber;
    }
    // A bin that wraps round the back takes its colour only when it arrives: wait for the ring.
    if (gliding) return {BinPlace::State::Gliding, 0.0f, 0.0f};
    return {BinPlace::State::Hidden, hidden.value_or(-1.0f), 0.0f};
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

void BotPlayer::PlayPieces(const std::vector<GarbageItem*>& pieces) {
    const float width = static_cast<float>(rt_.screenWidth());
    const float height = static_cast<float>(rt_.screenHeight());
    // Touches on the field, above the strip of the bin row; every landed piece hears them.
    const engine::Vector2 field = OnSurface({width * 0.5f, height * 0.55f});
    const auto swipeTowards = [&](float column, float from) {
        const float direction = column < from ? -1.0f : 1.0f;
        QueueSwipe(field, field + engine::Vector2{direction * kSwipeTravel, 0.0f});
    };

    // Pieces already sent down are still on their way to the bin; the lowest one that is not is
    // the one to play.
    std::size_t lowest = 0;
    while (lowest < pieces.size() && pieces[lowest]->isAccelerated) ++lowest;
    if (lowest == pieces.size()) return;
    GarbageItem& piece = *pieces[lowest];
    const bool sentDownBelow = lowest > 0;
    if (!piece.isArcFinished || piece.moveGarbage) return; // still in the air, or on its way across

    const BinPlace bin = BinFor(piece.gameObject().tag);
    if (bin.state == BinPlace::State::Gliding) return;
    if (bin.state == BinPlace::State::Hidden) {
        // Turning the ring under a piece bound for a bin would drop it into another colour: first
        // let everything in the side columns go down.
        if (sentDownBelow) return;
        for (const GarbageItem* other : pieces) {
            if (other->column != 0.0f) return;
        }
        // A right turn brings the hidden-left bin to the front, a left turn the hidden-right one.
        const engine::Vector2 strip = OnSurface({width * 0.5f, height * GarbageItem::kBinSwipeStrip * 0.5f});
        QueueSwipe(strip, strip + engine::Vector2{bin.x < 0.0f ? kSwipeTravel : -kSwipeTravel, 0.0f});
        return;
    }

    if (!Near(piece.column, bin.x)) {
        // Above pieces on their way down a piece may only follow the one below it.
        if (sentDownBelow && !Near(pieces[lowest - 1]->column, bin.x)) return;
        swipeTowards(bin.x, piece.column);
        return;
    }

    // Over its bin: stack the pieces of its colour right above it on it first, so that one tap
    // sends them all down as a combo. A piece may follow only once the one below it has arrived,
    // and only the five lowest pieces in the list can. Waiting for more of its colour costs
    // nothing while the stack would still be over its bin when they land: left alone it drops in
    // by itself, only without the combo.
    const GameManagerSingleton* gm = GameManagerSingleton::instance;
    const float fall = gm ? std::max(std::fabs(gm->gameSpeed), 0.1f) : 1.0f;
    const float throwSeconds = gm ? gm->arcSpeed : 1.0f;
    const float secondsToBin = (piece.transform().position().y - bin.y) / fall;
    std::size_t above = lowest + 1;
    for (; above < pieces.size() && above < kMostStacked; ++above) {
        GarbageItem& next = *pieces[above];
        if (next.gameObject().tag != piece.gameObject().tag) break;
        if (!next.isArcFinished) {
            if (secondsToBin > throwSeconds + kStackWaitMarginSeconds) return; // in the air: wait for it
            break;
        }
        if (next.moveGarbage) return; // arriving
        if (Near(next.column, bin.x)) continue;
        if (next.column != 0.0f) break;
        swipeTowards(bin.x, next.column);
        return;
    }
    // Nothing more in play: where the pieces fall slowly, the next throw may well be of its colour.
    if (above == pieces.size() && above < kMostStacked && secondsToBin > kNextThrowWaitSeconds) return;
    // A tap sends nothing while a piece of another run is still on its way down.
    if (sentDownBelow) return;
    QueueTap(field);
}

void BotPlayer::LoseWith(const std::vector<GarbageItem*>& pieces) {
    std::size_t lowest = 0;
    while (lowest < pieces.size() && pieces[lowest]->isAccelerated) ++lowest;
    if (lowest > 0 || lowest == pieces.size()) return; // a tap now would send nothing
    GarbageItem& piece = *pieces[lowest];
    if (!piece.isArcFinished || piece.moveGarbage) return;
    const float width = static_cast<float>(rt_.screenWidth());
    const float height = static_cast<float>(rt_.screenHeight());
    const engine::Vector2 field = OnSurface({width * 0.5f, height * 0.55f});
    const BinPlace bin = BinFor(piece.gameObject().tag);
    if (bin.state == BinPlace::State::Gliding) return;
    // The side whose bin is not of its colour: the other side of its own bin, or either when its
    // bin is hidden.
    const float wrongSide = bin.state == BinPlace::State::Front ? -bin.x : 1.0f;
    if (piece.column == 0.0f) {
        QueueSwipe(field, field + engine::Vector2{wrongSide < 0.0f ? -kSwipeTravel : kSwipeTravel, 0.0f});
        return;
    }
    if ((piece.column < 0.0f) != (wrongSide < 0.0f)) {
        // Over its own bin: back to the centre first.
        QueueSwipe(field, field + engine::Vector2{piece.column < 0.0f ? kSwipeTravel : -kSwipeTravel, 0.0f});
        return;
    }
    QueueTap(field);
}

bool BotPlayer::CloseOpenPopup() {
    for (engine::GameObject* object : rt_.FindAllWithTag(ModalPopup::kPopupTag)) {
        const auto* popup = object->GetComponent<ModalPopup>();
        if ((popup && popup->isClosing()) || object->destroyRequested() || !OnScreen(*object)) continue;
        // A popup covers the screen (the rating request, a reward, a gift): nothing behind it takes a
        // tap until it is closed.
        if (TapButton(DescendantNamed(object->transform, "CloseButton"))) return true;
    }
    return false;
}

void BotPlayer::Decide() {
    if (CloseOpenPopup()) return;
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
        if (TapButton("PlayButton")) {
            menuSeen_ = true;
        } else {
            TapButton("RetryButton");
        }
        return;
    }
    if (wasGameOver_ || gamesStarted_ == 0) {
        wasGameOver_ = false;
        ++gamesStarted_;
    }
    // A power-up that a tap missed is tried again only after a while: the pieces come first.
    if (frames_ >= nextPowerUpTap_ && TapPowerUp()) {
        nextPowerUpTap_ = frames_ + kPowerUpRetryFrames;
        return;
    }
    std::vector<GarbageItem*> pieces;
    for (const auto& handle : gm->swipeGarbageItems) {
        GarbageItem* piece = handle.get();
        if (piece && !piece->gameObject().destroyRequested()) pieces.push_back(piece);
    }
    if (loseAtScore_ > 0 && gm->score >= loseAtScore_) {
        LoseWith(pieces);
    } else {
        PlayPieces(pieces);
    }
}

} // namespace app
