#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A picture placed on the screen. Pixel rectangle with the origin at the top-left.
struct SpriteDraw {
    std::string image; ///< resource path, e.g. "Worlds/world1"
    Rect rect;
    float rotation = 0.0f; ///< degrees counter-clockwise as seen on screen, about the pivot
    Vector2 pivot{0.5f, 0.5f}; ///< 0..1 of the rectangle, from its top-left
    Color tint;
    bool flipX = false;
    bool flipY = false;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextDraw {
    std::string text; ///< UTF-8; '\n' breaks lines
    std::string font; ///< resource path of a TTF file, e.g. "Fonts/Comfortaa-Bold.ttf"
    float pixelSize = 32.0f;
    Color color;
    Rect rect;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = true;
    float rotation = 0.0f;
};

struct RectDraw {
    Rect rect;
    Color color;
    /// Clears the rectangle to fully transparent instead of painting it: what the page shows
    /// beneath the drawing surface (a browser's video element) comes through there.
    bool seeThrough = false;
};

class StreamPicture;

/// The current frame of a picture that changes while shown (a video), stretched over the rectangle.
struct StreamDraw {
    std::shared_ptr<const StreamPicture> picture;
    Rect rect;
    Color tint;
};

using DrawItem = std::variant<SpriteDraw, TextDraw, RectDraw, StreamDraw>;

/// What a frame draws, sorted back to front before it goes to the backend. Rectangles are in the
/// pixels of the game's screen; the viewport places that screen on the drawing surface.
class DrawList {
public:
    struct Entry {
        int layer;          ///< world sorting layer index; canvases use layers above every world layer
        int order;          ///< order in the layer
        std::uint64_t sequence; ///< stable tie-break: submission order
        DrawItem item;
        /// Scenery that may reach past the game's screen on to the rest of the surface; everything
        /// else is cut at the screen's edge, so what waits off screen stays unseen on a wide one.
        bool backdrop = false;
    };

    static constexpr int kCanvasLayerBase = 1000;

    void Add(int layer, int order, DrawItem item) { entries_.push_back({layer, order, next_++, std::move(item), false}); }
    void AddBackdrop(int layer, int order, DrawItem item) {
        entries_.push_back({layer, order, next_++, std::move(item), true});
    }
    void Clear() {
        entries_.clear();
        next_ = 0;
    }
    void Sort();
    const std::vector<Entry>& entries() const { return entries_; }
    /// A hash of everything the list draws, in order: two lists with the same fingerprint draw the
    /// same pixels (barring a collision), so a window can leave a frame that did not change on screen.
    std::uint64_t Fingerprint() const;
    /// A hash of what one entry draws: equal for entries that draw the same pixels at the same place
    /// (barring a collision), so a backend can tell which of the back layers stayed as they were.
    /// A streamed picture counts its current frame.
    static std::uint64_t EntryFingerprint(const Entry& entry);

    /// The game's screen on the drawing surface, in surface pixels with the origin at the top-left.
    /// Empty (the default) means the screen is the whole surface.
    void SetViewport(Rect viewport) { viewport_ = viewport; }
    const Rect& viewport() const { return viewport_; }

private:
    std::vector<Entry> entries_;
    std::uint64_t next_ = 0;
    Rect viewport_;
};

} // namespace engine
