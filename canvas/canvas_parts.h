#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"

#include <functional>
#include <string>

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class Runtime;
class Transform;
class UIButton;
class UIImage;
class UIText;
} // namespace engine

/// The small vocabulary the screen definitions of the menus are written in: placed elements,
/// pictures, labels and buttons on a canvas of 1080 units across.
namespace canvas_parts {

inline constexpr const char* kFont = "Fonts/Comfortaa-Bold.ttf";
inline constexpr engine::Color kInk = engine::Color::FromHex(0x2F2A45);
inline constexpr engine::Color kPaper = engine::Color::FromHex(0xFFFFFF);

/// Points of a parent rectangle, for anchors.
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vector2 kTopRight{1.0f, 1.0f};

/// A screen-space canvas laid out for 1080 x 1920 and scaled by the screen's width.
engine::Canvas* MakeCanvas(engine::GameObject& object, int sortingOrder);

engine::RectTransform* Place(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 position,
                             engine::Vector2 size);
/// An empty element, for grouping.
engine::GameObject& Node(engine::Runtime& rt, engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                         engine::Vector2 position, engine::Vector2 size);
/// Fills the parent.
engine::GameObject& FullScreen(engine::Runtime& rt, engine::Transform& parent, const std::string& name);
/// The pale veil over everything under a panel ("Overlay"), `opacity` strong; it takes the touches
/// that would otherwise reach the screen beneath.
engine::GameObject& DimmingOverlay(engine::Runtime& rt, engine::Transform& parent, float opacity);

/// A picture at its own aspect; `blocks` keeps touches that land on it from the world below.
engine::UIImage* Picture(engine::GameObject& object, const std::string& path, bool blocks = false);
engine::GameObject& PictureNode(engine::Runtime& rt, engine::Transform& parent, const std::string& name,
                                const std::string& path, engine::Vector2 anchor, engine::Vector2 position,
                                engine::Vector2 size);

engine::UIText* Label(engine::Runtime& rt, engine::Transform& parent, const std::string& name, engine::Vector2 position,
                      engine::Vector2 size, float fontSize, engine::Color color, const std::string& text = {});
/// A label filled from the language table when it first shows.
engine::UIText* LocalizedLabel(engine::Runtime& rt, engine::Transform& parent, const std::string& name,
                               const std::string& key, engine::Vector2 position, engine::Vector2 size, float fontSize,
                               engine::Color color);
/// The same text twice, the first one offset and dark: a title that stands out on any picture.
engine::UIText* ShadowedLabel(engine::Runtime& rt, engine::Transform& parent, const std::string& name,
                              engine::Vector2 position, engine::Vector2 size, float fontSize, engine::Color color,
                              const std::string& text = {}, const std::string& key = {});

/// A picture that is a button.
engine::UIButton* Button(engine::Runtime& rt, engine::Transform& parent, const std::string& name, const std::string& path,
                         engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                         std::function<void()> onClick);

} // namespace canvas_parts
