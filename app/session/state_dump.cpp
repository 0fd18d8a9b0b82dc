#include "app/session/state_dump.h"

#include "app/session/game_session.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "platform/storage/file_preference_store.h"

#include <cmath>
#include <optional>

namespace app {

using nlohmann::json;

namespace {

/// Screen rectangle of what the player sees of the object, origin top-left; the object's point when
/// it draws nothing.
std::optional<engine::Rect> ScreenRectOf(engine::Runtime& rt, const engine::GameObject& object) {
    const float screenHeight = static_cast<float>(rt.screenHeight());
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        const engine::Rect r = rect->ScreenRect();
        return engine::Rect{r.x, screenHeight - (r.y + r.height), r.width, r.height};
    }
    engine::Camera* camera = engine::Camera::main(rt);
    if (!camera) return std::nullopt;
    const engine::Vector3 centre = camera->WorldToScreenPoint(object.transform.position());
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>(); sprite && sprite->sprite.valid()) {
        const engine::Vector2 size = sprite->WorldSize() * camera->PixelsPerUnit();
        const engine::Vector2 pivot = sprite->sprite.pivot;
        return engine::Rect{centre.x - size.x * pivot.x, screenHeight - centre.y - size.y * (1.0f - pivot.y), size.x,
                            size.y};
    }
    return engine::Rect{centre.x, screenHeight - centre.y, 0.0f, 0.0f};
}

double Rounded(float value) { return std::round(static_cast<double>(value) * 10.0) / 10.0; }

} // namespace

json DumpState(GameSession& session) {
    engine::Runtime& rt = session.runtime();
    json objects = json::array();
    for (const auto& owned : rt.objects()) {
        const engine::GameObject& object = *owned;
        if (!object.activeInHierarchy()) continue;
        auto* button = object.GetComponent<engine::UIButton>();
        if (object.name.empty() && object.tag.empty() && !button) continue;
        json entry = {{"name", object.name}, {"tag", object.tag}};
        if (auto rect = ScreenRectOf(rt, object)) {
            entry["rect"] = {Rounded(rect->x), Rounded(rect->y), Rounded(rect->width), Rounded(rect->height)};
        }
        if (button) entry["interactable"] = button->IsInteractable();
        objects.push_back(std::move(entry));
    }
    return {
        {"frame", rt.time().frameCount},
        {"time", std::round(rt.time().time * 1000.0) / 1000.0},
        {"screen", rt.currentScreen()},
        {"objects", std::move(objects)},
        {"prefs", session.preferences().Data().ToJson()},
    };
}

} // namespace app
