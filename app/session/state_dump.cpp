#include "app/session/state_dump.h"

#include "app/session/game_session.h"
#include "bins/trash_can.h"
#include "core/game_manager_singleton.h"
#include "core/main_screen_component.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "garbage/garbage_item.h"
#include "platform/storage/file_preference_store.h"
#include "progression/achievement_singleton_manager.h"
#include "progression/coin_popup_controller.h"
#include "progression/custom_toggle.h"
#include "progression/modal_popup.h"
#include "progression/objectives_panel.h"
#include "progression/reward_popup.h"
#include "progression/coin_wallet.h"
#include "engine/ui/ui_text.h"
#include "progression/objective_model.h"

#include <cmath>
#include <optional>

namespace app {

using nlohmann::json;

namespace {

/// Rectangle of the game's screen (origin bottom-left) as it lies on the drawn picture, origin
/// top-left: on a wide surface the screen sits in the middle, and a bot taps where it sees things.
engine::Rect OnSurface(const engine::Runtime& rt, engine::Rect screen) {
    const engine::Rect area = rt.playArea();
    return {area.x + screen.x, area.y + area.height - (screen.y + screen.height), screen.width, screen.height};
}

/// Rectangle of what the player sees of the object on the drawn picture, origin top-left; the
/// object's point when it draws nothing.
std::optional<engine::Rect> ScreenRectOf(engine::Runtime& rt, const engine::GameObject& object) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) return OnSurface(rt, rect->ScreenRect());
    engine::Camera* camera = engine::Camera::main(rt);
    if (!camera) return std::nullopt;
    const engine::Vector3 centre = camera->WorldToScreenPoint(object.transform.position());
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>(); sprite && sprite->sprite.valid()) {
        const engine::Vector2 size = sprite->WorldSize() * camera->PixelsPerUnit();
        const engine::Vector2 pivot = sprite->sprite.pivot;
        return OnSurface(rt, {centre.x - size.x * pivot.x, centre.y - size.y * pivot.y, size.x, size.y});
    }
    return OnSurface(rt, {centre.x, centre.y, 0.0f, 0.0f});
}

double Rounded(float value) { return std::round(static_cast<double>(value) * 10.0) / 10.0; }

/// The canvas an object is drawn on, if any: the nearest one up its hierarchy.
const engine::Canvas* CanvasOf(const engine::GameObject& object) {
    for (const engine::Transform* t = &object.transform; t; t = t->parent()) {
        if (const auto* canvas = t->gameObject().GetComponent<engine::Canvas>()) return canvas;
    }
    return nullptr;
}

/// What the player sees of the gameplay: the game manager's state, the pieces and the bins.
json GameState(engine::Runtime& rt) {
    json state = {{"coins", CoinWallet::OwnedCoins()}};
    const GameManagerSingleton* gm = GameManagerSingleton::instance;
    state["score"] = gm ? gm->score : 0;
    state["level"] = gm ? gm->level : 0;
    state["gameOver"] = gm && gm->gameOver;
    state["isGameplay"] = gm && gm->isGameplay;

    json pieces = json::array();
    if (gm) {
        for (const auto& handle : gm->garbageItemsHolder) {
            const GarbageItem* piece = handle.get();
            if (!piece || piece->gameObject().destroyRequested()) continue;
            const engine::Vector3 at = piece->transform().position();
            pieces.push_back({{"tag", piece->gameObject().tag},
                              {"x", Rounded(at.x)},
                              {"y", Rounded(at.y)},
                              {"column", Rounded(piece->column)}});
        }
    }
    state["pieces"] = std::move(pieces);

    json bins = json::array();
    for (const auto& owned : rt.objects()) {
        const auto* bin = owned->GetComponent<TrashCan>();
        if (!bin || !owned->activeInHierarchy() || owned->destroyRequested()) continue;
        const engine::Vector3 at = owned->transform.position();
        bins.push_back({{"tag", owned->tag},
                        {"type", bin->trashCanType},
                        {"slot", Rounded(bin->columnNumber)},
                        {"x", Rounded(at.x)},
                        {"front", TrashCan::IsFrontSlot(bin->columnNumber)},
                        {"shield", bin->isShieldActive}});
    }
    state["bins"] = std::move(bins);

    // What the play field shows, which the wardrobe changes at once; the stored choice is in prefs.
    const auto* world = MainScreenComponent<engine::SpriteRenderer>(rt);
    state["world"] = world ? world->sprite.path : "";
    return state;
}

/// The challenge panel the player sees, if any: the level, its place in the list and its rows.
json OpenChallengePanel(engine::Runtime& rt) {
    for (const auto& owned : rt.objects()) {
        const auto* panel = owned->GetComponent<ObjectivesPanel>();
        if (!panel || !owned->activeInHierarchy() || owned->destroyRequested()) continue;
        const engine::Canvas* canvas = CanvasOf(*owned);
        if (canvas && !canvas->enabled) continue;
        const ObjectiveModel* level = panel->GetCurrentObjective();
        json rows = json::array();
        for (const auto& handle : panel->objectives) {
            const CustomToggle* row = handle.get();
            if (row && row->gameObject().activeSelf()) rows.push_back(row->isOn());
        }
        const engine::GameObject* mark = panel->redMark.get();
        return {{"name", owned->name},
                {"level", level ? json(level->level) : json(nullptr)},
                {"position", panel->position()},
                {"rows", std::move(rows)},
                {"redMark", mark && mark->activeSelf()}};
    }
    return nullptr;
}

/// The popups on the screen, oldest first, and the costumes still waiting for theirs.
json Popups(engine::Runtime& rt) {
    json open = json::array();
    for (engine::GameObject* object : rt.FindAllWithTag(ModalPopup::kPopupTag)) {
        const auto* popup = object->GetComponent<ModalPopup>();
        if (!popup || popup->isClosing() || object->destroyRequested()) continue;
        json entry = {{"name", object->name}};
        if (const auto* reward = object->GetComponent<RewardPopup>()) {
            if (reward->isLevelUnlocked) {
                entry["unlockedLevel"] = reward->unlockedLevel;
            } else {
                entry["costume"] = reward->costume.id;
            }
        } else if (const auto* coins = object->GetComponent<CoinPopupController>()) {
            if (const engine::UIText* bonus = coins->bonus.get()) entry["bonus"] = bonus->text;
        }
        open.push_back(std::move(entry));
    }
    json queued = json::array();
    if (const AchievementSingletonManager* checker = AchievementSingletonManager::instance) {
        for (const Achievement& achievement : checker->unlockedAchivements) queued.push_back(achievement.costume.id);
    }
    return {{"open", std::move(open)}, {"queued", std::move(queued)}};
}

} // namespace

json DumpState(GameSession& session) {
    engine::Runtime& rt = session.runtime();
    json objects = json::array();
    for (const auto& owned : rt.objects()) {
        const engine::GameObject& object = *owned;
        if (!object.activeInHierarchy()) continue;
        // A switched-off canvas shows nothing and takes no touch: what is on it is not on the screen.
        const engine::Canvas* canvas = CanvasOf(object);
        if (canvas && !canvas->enabled) continue;
        auto* button = object.GetComponent<engine::UIButton>();
        if (object.name.empty() && object.tag.empty() && !button) continue;
        json entry = {{"name", object.name}, {"tag", object.tag}};
        // Plain objects inside a canvas are no more than groups; they have no place of their own.
        const bool placed = !canvas || object.GetComponent<engine::RectTransform>() || object.GetComponent<engine::Canvas>();
        if (auto rect = placed ? ScreenRectOf(rt, object) : std::nullopt) {
            entry["rect"] = {Rounded(rect->x), Rounded(rect->y), Rounded(rect->width), Rounded(rect->height)};
        }
        if (button) entry["interactable"] = button->IsInteractable();
        objects.push_back(std::move(entry));
    }
    json state = {
        {"frame", rt.time().frameCount},
        {"time", std::round(rt.time().time * 1000.0) / 1000.0},
        {"screen", rt.currentScreen()},
        {"objects", std::move(objects)},
        {"prefs", session.preferences().Data().ToJson()},
    };
    state.update(GameState(rt));
    state["challengePanel"] = OpenChallengePanel(rt);
    state["popups"] = Popups(rt);
    return state;
}

std::string StateText(const json& state) { return state.dump(-1, ' ', false, json::error_handler_t::replace); }

} // namespace app
