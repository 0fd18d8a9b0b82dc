#include "platform/sdl/sdl_render_backend.h"

#include "engine/core/log.h"
#include "platform/sdl/dirty_rectangles.h"
#include "platform/sdl/raster_coverage.h"
#include "platform/sdl/sdl_backdrop_crop.h"
#include "platform/sdl/sdl_drawn_size_copies.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_picture_cache.h"
#include "platform/sdl/sdl_stream_textures.h"
#include "platform/sdl/sdl_text_cache.h"
#include "platform/sdl/sdl_turned_picture_sources.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/scenery_shifts.h"
#include "platform/sdl/settled_layer_changes.h"
#include "platform/sdl/turned_content_reach.h"
#include "platform/sdl/turned_picture_blit.h"
#include "platform/sdl/turned_picture_copies.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace platform {

namespace {
// Copies of pictures at the sizes they are drawn, beside the picture cache's rasters, for the
// pictures up to the screen's area: the sky behind everything is larger, but it stays in the
// composite of the settled layers, and a copy of it would cost more than two screens of memory.
// A frame draws a few copies of small pieces at a time; most copies are of sizes a piece passes
// through on its way, never drawn again. A minute of play filled three screens' worth with them;
// with half a screen it made about a fifth more copies than with a whole one, a few dozen.
constexpr double kDrawnSizeScreens = 0.5;
constexpr float kLargestCopiedShare = 1.0f;
// The pixels of pictures drawn turned, read back once each: the pieces, the smoke and the thrower
// of a frame come to far less than one screen. A minute of play read back as many with three
// quarters of a screen as with a whole one; with half, two and a half times as many.
constexpr double kTurnedSourceScreens = 0.75;
// Turned draws that stay put, kept as drawn: the garbage rain's pile of a hundred pieces at rest is
// drawn no slower with half a screen of them than with a whole one. A quarter kept none in a minute
// of play, as one copy may take only a share of the budget.
constexpr double kTurnedCopyScreens = 0.5;

std::size_t ScreensOfBytes(double screens, const SDL_Rect& size) {
    return static_cast<std::size_t>(screens * static_cast<double>(size.w) * static_cast<double>(size.h) * 4.0);
}
// The sky drifts up or down by a pixel every few frames: the part of it kept stretched reaches this
// far past the screen's sides and past its top and bottom, and is stretched again once the sky has
// drifted beyond it. At 1080x2340 that part is 11 MB; SDL's own draw made a stretch of all of the
// sky, twice that, every time.
constexpr int kBackdropMarginX = 8;
constexpr int kBackdropMarginY = 128;

SDL_Rect OutputSize(SDL_Renderer* renderer) {
    SDL_Rect size{0, 0, 1, 1};
    SDL_GetRendererOutputSize(renderer, &size.w, &size.h);
    return size;
}
// A picture is cut to what it shows when that spares at least this many pixels of its
// rectangle: fewer cost less than the draw call the cut adds.
constexpr long long kLeastNarrowedPixels = 256 * 256;
// An unchanged window is drawn again this often.
constexpr std::uint64_t kRefreshUnchangedMs = 500;

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::clamp(std::lround(channel * 255.0f), 0L, 255L)); }

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash * 0x100000001B3ull;
}

// Turned draws in software land on whole pixels, as upright ones do, and turn in steps of an
// eighth of a degree (a fifth of a pixel at the rim of a piece): a pile of pieces at rest that
// still creeps by hundredths of a pixel draws the same frame after frame, so it is neither drawn
// again nor turned again (its turned copies are kept).
constexpr float kTurnSteps = 8.0f;
float SteppedTurn(float degrees) { return std::round(degrees * kTurnSteps) / kTurnSteps; }

/// What the software renderer makes of an entry: it draws a picture from the whole pixel its
/// corner falls in, so a scenery that sinks by a fraction of a pixel draws the same; turned, in
/// steps of the turn too.
std::uint64_t DrawnFingerprint(const engine::DrawList::Entry& entry, engine::Vector2 offset) {
    const auto* sprite = std::get_if<engine::SpriteDraw>(&entry.item);
    if (!sprite) return engine::DrawList::EntryFingerprint(entry);
    engine::DrawList::Entry drawn = entry;
    auto& placed = std::get<engine::SpriteDraw>(drawn.item);
    // The sizes stay as they are: they choose the raster.
    if (sprite->rotation != 0.0f || sprite->flipX || sprite->flipY) {
        placed.rect.x = std::floor(sprite->rect.x + offset.x);
        placed.rect.y = std::floor(sprite->rect.y + offset.y);
        placed.rotation = SteppedTurn(sprite->rotation);
        // Told apart from an upright draw even where the step rounds the turn to none: the two are
        // drawn differently.
        return Mixed(engine::DrawList::EntryFingerprint(drawn), 0x7E57EDu);
    }
    placed.rect.x = static_cast<float>(static_cast<int>(sprite->rect.x + offset.x));
    placed.rect.y = static_cast<float>(static_cast<int>(sprite->rect.y + offset.y));
    return engine::DrawList::EntryFingerprint(drawn);
}

/// A picture at least this share of the surface is scenery (the sky, the world): a GPU draws it at
/// whole pixels, so that one that sinks by a fraction of a pixel a frame changes the canvas only in
/// the frames where it reaches the next pixel. A step of one pixel cannot be seen on a phone.
constexpr float kWholePixelShare = 0.5f;

bool PlacedAtWholePixels(const engine::SpriteDraw& sprite, int surfaceW, int surfaceH) {
    return sprite.rotation == 0.0f && !sprite.flipX && !sprite.flipY &&
           sprite.rect.width * sprite.rect.height >=
               kWholePixelShare * static_cast<float>(surfaceW) * static_cast<float>(surfaceH);
}

/// What a GPU makes of an entry: large scenery at whole pixels, anything else where it is.
std::uint64_t GpuFingerprint(const engine::DrawList::Entry& entry, engine::Vector2 offset, int surfaceW, int surfaceH) {
    const auto* sprite = std::get_if<engine::SpriteDraw>(&entry.item);
    if (!sprite || !PlacedAtWholePixels(*sprite, surfaceW, surfaceH)) return engine::DrawList::EntryFingerprint(entry);
    engine::DrawList::Entry drawn = entry;
    auto& placed = std::get<engine::SpriteDraw>(drawn.item);
    placed.rect.x = std::round(sprite->rect.x + offset.x);
    placed.rect.y = std::round(sprite->rect.y + offset.y);
    return engine::DrawList::EntryFingerprint(drawn);
}

/// The surface pixels a raster's box of texels reaches when the raster is stretched over `rect`:
/// a texel more on each side for the filtering, and a pixel for the rounding.
PixelBox ReachOfTexels(const PixelBox& texels, const engine::Rect& rect, int rasterW, int rasterH) {
    const float sx = rect.width / static_cast<float>(rasterW);
    const float sy = rect.height / static_cast<float>(rasterH);
    return {static_cast<int>(std::floor(rect.x + static_cast<float>(texels.left - 1) * sx)) - 1,
            static_cast<int>(std::floor(rect.y + static_cast<float>(texels.top - 1) * sy)) - 1,
            static_cast<int>(std::ceil(rect.x + static_cast<float>(texels.right + 1) * sx)) + 1,
            static_cast<int>(std::ceil(rect.y + static_cast<float>(texels.bottom + 1) * sy)) + 1};
}

/// The surface pixels that only opaque texels of the box reach, whatever the filtering mixes.
PixelBox InsideTexels(const PixelBox& texels, const engine::Rect& rect, int rasterW, int rasterH) {
    if (texels.empty()) return {};
    const float sx = rect.width / static_cast<float>(rasterW);
    const float sy = rect.height / static_cast<float>(rasterH);
    // A side of the box on the raster's own edge ends where the picture does; the clamp repeats it.
    const float left = texels.left == 0 ? rect.x : rect.x + static_cast<float>(texels.left + 1) * sx;
    const float top = texels.top == 0 ? rect.y : rect.y + static_cast<float>(texels.top + 1) * sy;
    const float right = texels.right == rasterW ? rect.x + rect.width : rect.x + static_cast<float>(texels.right - 1) * sx;
    const float bottom =
        texels.bottom == rasterH ? rect.y + rect.height : rect.y + static_cast<float>(texels.bottom - 1) * sy;
    const PixelBox inside{static_cast<int>(std::ceil(left)) + 1, static_cast<int>(std::ceil(top)) + 1,
                          static_cast<int>(std::floor(right)) - 1, static_cast<int>(std::floor(bottom)) - 1};
    return inside.empty() ? PixelBox{} : inside;
}

std::uint64_t SettingFingerprint(const engine::Rect& viewport, engine::Color clear) {
    engine::DrawList empty;
    empty.SetViewport(viewport);
    return empty.Fingerprint() ^ (std::uint64_t{ToByte(clear.r)} << 8 | std::uint64_t{ToByte(clear.g)} << 16 |
                                  std::uint64_t{ToByte(clear.b)} << 24 | std::uint64_t{ToByte(clear.a)} << 32);
}

/// Whether a rectangle turned about a point inside it can touch the screen at all.
bool MayBeVisible(const engine::Rect& rect, engine::Vector2 pivot, float degrees, int screenW, int screenH) {
    const float px = rect.x + rect.width * pivot.x;
    const float py = rect.y + rect.height * pivot.y;
    float minX = rect.x;
    float maxX = rect.x + rect.width;
    float minY = rect.y;
    float maxY = rect.y + rect.height;
    if (degrees != 0.0f) {
        // The farthest corner from the pivot bounds every turn.
        const float reachX = std::max(px - rect.x, rect.x + rect.width - px);
        const float reachY = std::max(py - rect.y, rect.y + rect.height - py);
        const float reach = std::sqrt(reachX * reachX + reachY * reachY);
        minX = px - reach;
        maxX = px + reach;
        minY = py - reach;
        maxY = py + reach;
    }
    return maxX >= 0.0f && maxY >= 0.0f && minX <= static_cast<float>(screenW) && minY <= static_cast<float>(screenH);
}
/// The pixels a draw over `rect` may reach, with a margin for the whole-pixel rounding of SDL's own
/// placement; turned (or flipped) by `degrees` about `pivot`, with a wider one for the rounding of
/// the turned picture's size and place.
PixelBox ReachOf(const engine::Rect& rect, engine::Vector2 pivot, float degrees, bool turned) {
    if (!turned) {
        return {static_cast<int>(std::floor(rect.x)) - 1, static_cast<int>(std::floor(rect.y)) - 1,
                static_cast<int>(std::ceil(rect.x + rect.width)) + 1, static_cast<int>(std::ceil(rect.y + rect.height)) + 1};
    }
    const float px = rect.x + rect.width * pivot.x;
    const float py = rect.y + rect.height * pivot.y;
    const double radians = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    float minX = px;
    float maxX = px;
    float minY = py;
    float maxY = py;
    // Either way round, so that no convention of the turn's sense can leave a corner out.
    for (const float sine : {s, -s}) {
        for (const float cornerX : {rect.x, rect.x + rect.width}) {
            for (const float cornerY : {rect.y, rect.y + rect.height}) {
                const float dx = cornerX - px;
                const float dy = cornerY - py;
                const float x = px + dx * c - dy * sine;
                const float y = py + dx * sine + dy * c;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    constexpr float kMargin = 4.0f;
    return {static_cast<int>(std::floor(minX - kMargin)), static_cast<int>(std::floor(minY - kMargin)),
            static_cast<int>(std::ceil(maxX + kMargin)), static_cast<int>(std::ceil(maxY + kMargin))};
}

PixelBox BoxOf(const SDL_Rect& rect) { return {rect.x, rect.y, rect.x + rect.w, rect.y + rect.h}; }
SDL_Rect RectOf(const PixelBox& box) { return {box.left, box.top, box.right - box.left, box.bottom - box.top}; }

struct TextPlace {
    engine::Rect spot;     ///< where the rendered lines go, before rounding to whole pixels
    engine::Vector2 centre; ///< what a turned text turns about
};

TextPlace PlaceText(const engine::TextDraw& text, engine::Vector2 offset, int width, int height) {
    const engine::Rect r{text.rect.x + offset.x, text.rect.y + offset.y, text.rect.width, text.rect.height};
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    float x = r.x;
    if (text.horizontal == engine::HorizontalAlign::Center) x = r.x + (r.width - w) * 0.5f;
    if (text.horizontal == engine::HorizontalAlign::Right) x = r.x + r.width - w;
    float y = r.y;
    if (text.vertical == engine::VerticalAlign::Middle) y = r.y + (r.height - h) * 0.5f;
    if (text.vertical == engine::VerticalAlign::Bottom) y = r.y + r.height - h;
    return {{x, y, w, h}, r.Center()};
}

} // namespace

RendererChoice ParseRendererChoice(const std::string& text) {
    if (text == "software") return RendererChoice::Software;
    if (text == "gpu") return RendererChoice::Gpu;
    return RendererChoice::Automatic;
}

std::string GlRendererString(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    const std::string name = info.name;
    if (name.rfind("opengl", 0) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return {};
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* text = getString(kGlRenderer); // the renderer made its context current
    return text ? reinterpret_cast<const char*>(text) : std::string{};
}

bool IsSoftwareGl(const std::string& glRenderer) {
    std::string lower = glRenderer;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* marker : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"}) {
        if (lower.find(marker) != std::string::npos) return true;
    }
    return false;
}

struct SdlRenderBackend::Impl {
    Impl(SdlRendererPtr rendererIn, SdlSurfacePtr surfaceIn, SDL_Window* windowIn, const engine::AssetReader& assets)
        : surface(std::move(surfaceIn)), renderer(std::move(rendererIn)), window(windowIn),
          pictures(renderer.get(), assets, SdlPictureCache::Limits::ForScreen(OutputSize(renderer.get()).w,
                                                                             OutputSize(renderer.get()).h)),
          texts(renderer.get(), assets), streams(renderer.get()) {
        RefreshSize();
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
            // A GPU stretches for free; only the CPU's renderer gains from drawn-size copies.
            const SDL_Rect size = OutputSize(renderer.get());
            drawnSizes.emplace(renderer.get(), ScreensOfBytes(kDrawnSizeScreens, size));
            turnedSources.emplace(renderer.get(), ScreensOfBytes(kTurnedSourceScreens, size));
            turnedCopies.emplace(ScreensOfBytes(kTurnedCopyScreens, size));
            // What the world in front of the sky hides of it is left out when the sky moves.
            pictures.MeasureCoverage(true);
            // The sky's runs of equal rows, for the composite when the sky sinks behind it. Only a
            // picture larger than the screen can sink past it: the world and the overlays, a
            // screen each, are not worth measuring.
            pictures.MeasureRowRuns(static_cast<long long>(size.w) * size.h + 1);
            backdropCrop.emplace(renderer.get(), kBackdropMarginX, kBackdropMarginY);
            MakeComposite();
        }
    }

    void MakeComposite() {
        composite.reset();
        SDL_Surface* target = TargetSurface();
        if (!target) return;
        // In memory rather than a texture target: the turned draws in it go straight into pixels,
        // as they do on the surface, and only the surface's pixels can be reached so.
        SdlSurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, target->format->format));
        if (pixels) {
            composite.emplace();
            composite->pixels = std::move(pixels);
        }
    }

    /// The surface the software renderer draws into: the offscreen one or the window's own.
    SDL_Surface* TargetSurface() const {
        if (surface) return surface.get();
        return window ? SDL_GetWindowSurface(window) : nullptr;
    }
    /// Whether an entry's draw reaches every pixel of the surface.
    bool CoversSurface(const engine::DrawList::Entry& entry, bool inset, const engine::Rect& viewport) const {
        const auto* sprite = std::get_if<engine::SpriteDraw>(&entry.item);
        if (!sprite || (inset && !entry.backdrop)) return false;
        const engine::Vector2 offset = inset ? engine::Vector2{viewport.x, viewport.y} : engine::Vector2{};
        const engine::Rect r{sprite->rect.x + offset.x, sprite->rect.y + offset.y, sprite->rect.width, sprite->rect.height};
        return ReachOf(r, sprite->pivot, sprite->rotation, false).Contains(PixelBox{0, 0, width, height});
    }
    /// Copies the area (all when null) between the surface and the composite, either way.
    void CopyComposite(const SDL_Rect* area, bool intoComposite);

    void RefreshSize() {
        int w = 0;
        int h = 0;
        if (SDL_GetRendererOutputSize(renderer.get(), &w, &h) == 0 && (w != width || h != height)) {
            width = w;
            height = h;
            drawAll = true;
            if (drawnSizes) MakeComposite();
        }
    }

    /// What a sprite is drawn from: the texture and the name of its pixels.
    struct SpriteSource {
        SDL_Texture* raster = nullptr;  ///< the picture cache's; its pixels are what the draw shows
        SDL_Texture* texture = nullptr; ///< what is drawn: the raster or a copy of it stretched
        std::uint64_t picture = 0;
        engine::Rect rect; ///< on the surface
        bool turned = false;
        float degrees = 0.0f; ///< the turn it is drawn with
    };

    void Draw(const engine::DrawList& list, engine::Color clear);
    void Survey(const engine::DrawList& list, bool inset, engine::Vector2 offset, const SDL_Rect& screenClip,
                std::size_t back);
    /// What the entry at `index` leaves on the surface when drawn, and where (`settled`: drawn into
    /// the composite).
    DrawnEntry SurveyEntry(std::size_t index, const engine::DrawList::Entry& entry, std::uint64_t placing,
                           bool inset, engine::Vector2 offset, const SDL_Rect& screenClip, bool settled);
    /// Draws entries [begin, end) over the area (all of the surface when null), on the clear colour
    /// or on what `back` holds there.
    void DrawArea(const engine::DrawList& list, engine::Color clear, bool inset, const SDL_Rect* area,
                  std::size_t begin, std::size_t end, bool fromComposite);
    /// How many entries at the back of this frame the composite holds, drawn into it anew if need be.
    std::size_t Compose(const engine::DrawList& list, engine::Color clear, bool inset, std::uint64_t setting);
    /// What the entries at the back stand for while the composite holds them: it changes each time
    /// the composite is drawn anew, so then everything is drawn again. Where it is drawn again only
    /// in parts, those parts are the frame's changes (settledRedrawn).
    std::uint64_t ComposedFingerprint(std::size_t i) const { return Mixed(Mixed(0xC0FF05Eull, i), composite->generation); }
    /// Draws again only where the entries the composite holds changed, when that is less than all
    /// of it: how many entries it holds then; 0 when it is to be drawn anew.
    std::size_t UpdateComposite(const engine::DrawList& list, engine::Color clear, bool inset, std::uint64_t setting);
    /// The surface matches the composite's size and pixel layout.
    bool CompositeFits(const SDL_Surface* target) const {
        return composite && target && target->w == composite->pixels->w && target->h == composite->pixels->h &&
               target->format->format == composite->pixels->format->format;
    }
    /// Starts the rasters of entries [begin, end) side by side on the picture cache's workers.
    void Prepare(const engine::DrawList& list, engine::Vector2 offset, std::size_t begin, std::size_t end);
    void PrepareSprite(const engine::SpriteDraw& sprite, engine::Vector2 offset);
    SpriteSource SourceOf(const engine::SpriteDraw& sprite, engine::Vector2 offset, const SDL_Rect* clip, bool settled);
    void DrawSprite(const engine::SpriteDraw& sprite, engine::Vector2 offset, const SDL_Rect* clip, bool settled);
    /// Every pixel a sprite's rectangle reaches as a GPU places it, see-through or not.
    PixelBox SpriteReach(const engine::SpriteDraw& sprite, engine::Vector2 offset) const;
    /// Draws a picture turned or mirrored straight into the surface's pixels; false when it cannot
    /// (no such pixels, or a layout it does not know), and SDL is to draw it.
    bool BlitTurned(const engine::SpriteDraw& sprite, const SpriteSource& source);
    /// A large upright picture at whole pixels whose rows were measured, for SceneryShifts.
    void NoteShift(std::size_t i, const engine::DrawList::Entry& entry, const SpriteSource& source, int rasterW, int rasterH);
    /// The sky of the composite in SDL's software renderer, at the whole pixels it is drawn at, for
    /// settledShifts.
    void NoteSettledShift(std::size_t i, const engine::DrawList::Entry& entry, const SpriteSource& source, int rasterW,
                          int rasterH);
    void DrawText(const engine::TextDraw& text, engine::Vector2 offset);
    void DrawRect(const engine::RectDraw& rect, engine::Vector2 offset);
    void DrawStream(const engine::StreamDraw& stream, engine::Vector2 offset);
    void ShowOnWindow();
    SdlSurfacePtr ReadBack(std::string& error);

    // Declared in this order so that textures go before the renderer, and the renderer before
    // the surface it draws on.
    SdlSurfacePtr surface; ///< offscreen only
    SdlRendererPtr renderer;
    SDL_Window* window;    ///< null offscreen
    SdlPictureCache pictures;
    SdlTextCache texts;
    SdlStreamTextures streams;
    std::optional<SdlDrawnSizeCopies> drawnSizes; ///< software renderer only
    std::optional<SdlTurnedPictureSources> turnedSources; ///< software renderer only
    std::optional<TurnedPictureCopies> turnedCopies;      ///< software renderer only
    std::optional<SdlBackdropCrop> backdropCrop;         ///< software renderer only
    TurnedContentBoxes turnedContent;                    ///< software renderer only
    const SDL_Rect* clipInForce = nullptr; ///< the renderer's clip while DrawArea draws
    /// A GPU renderer on a surface that keeps its pixels between frames (a browser canvas that
    /// preserves its drawing buffer): drawn again only where the frame changed, as in software.
    bool keepsPixels = false;
    // SDL's software renderer draws into a surface that keeps the last frame, so only the areas
    // where this frame's entries differ from the last one's are drawn again. A GPU draws the whole
    // frame again, except on a surface that keeps its pixels (keepsPixels): without a real GPU
    // there, as in a browser on its software GL, every pixel drawn costs the CPU.
    std::vector<DrawnEntry> lastDrawn;
    std::vector<DrawnEntry> nowDrawn;
    std::vector<std::uint64_t> lastPlaced; ///< the entries' placements, to tell which stay put
    std::vector<std::uint64_t> nowPlaced;
    SceneryShifts shifts; ///< kept canvas only
    /// The sky sinking behind the settled layers, between two surveys of the composite: software
    /// renderer only.
    SceneryShifts settledShifts;
    bool drawingComposite = false; ///< its entries are settled: worth their exact rasters at once
    // The layers at the back of the frame that did not change since the last one, drawn once into
    // a picture of the whole surface: each area drawn again starts from its part of it.
    struct Composite {
        SdlSurfacePtr pixels;
        std::size_t count = 0; ///< entries it holds, from the first
        std::uint64_t setting = 0;
        std::vector<std::uint64_t> fingerprints;
        std::vector<DrawnEntry> drawn; ///< its entries as drawn into it
        std::uint64_t generation = 0;
    };
    std::vector<PixelBox> settledRedrawn; ///< where this frame drew the composite again in parts
    std::optional<Composite> composite;
    bool compositeOnSurface = false; ///< the surface holds exactly the composite, drawn there just now
    std::vector<PixelBox> dirty;  ///< where the last Draw drew; the whole surface when drawnAll
    bool drawnAll = true;
    long long drawnPixels = 0; ///< by the last Present
    std::size_t shiftedFrames = 0;
    bool drawAll = true; ///< the surface's pixels are not the last frame's
    std::uint64_t lastSetting = 0;
    std::uint64_t streamFrames = 0;
    SDL_Surface* windowSurface = nullptr;
    void* windowPixels = nullptr;
    int width = 0;
    int height = 0;
    // A window's back buffer is gone once presented, so a screenshot draws the last frame again;
    // the list is kept only when a screenshot is asked for.
    bool keepLastList = false;
    std::optional<engine::DrawList> lastList;
    engine::Color lastClear;
    bool presented = false;
    // What the window shows, to leave a frame that did not change on screen.
    std::uint64_t shownFingerprint = 0;
    int shownWidth = 0;
    int shownHeight = 0;
    std::uint64_t shownAt = 0;
    bool lastChanged = true;
};

void SdlRenderBackend::Impl::Survey(const engine::DrawList& list, bool inset, engine::Vector2 offset,
                                    const SDL_Rect& screenClip, std::size_t back) {
    const auto& entries = list.entries();
    nowDrawn.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        DrawnEntry& drawn = nowDrawn[i];
        if (i < back) {
            // Not looked up again: the composite holds its pixels, and its draw is cut by no area.
            drawn = DrawnEntry{ComposedFingerprint(i), PixelBox{0, 0, width, height}, false, PixelBox{}};
            continue;
        }
        drawn = SurveyEntry(i, entry, nowPlaced[i], inset, offset, screenClip, false);
    }
}

DrawnEntry SdlRenderBackend::Impl::SurveyEntry(std::size_t index, const engine::DrawList::Entry& entry,
                                               std::uint64_t placing, bool inset, engine::Vector2 offset,
                                               const SDL_Rect& screenClip, bool settled) {
    const PixelBox screen = BoxOf(screenClip);
    DrawnEntry drawn{placing, PixelBox{}, false, PixelBox{}};
    const bool clipped = inset && !entry.backdrop;
    if (const auto* sprite = std::get_if<engine::SpriteDraw>(&entry.item)) {
        const SpriteSource source = SourceOf(*sprite, offset, clipped ? &screenClip : nullptr, settled);
        if (!source.texture) return drawn;
        // Copies stretched to the drawn size have the raster's pixels; a raster of another size
        // or another picture does not.
        int w = 0;
        int h = 0;
        SDL_QueryTexture(source.raster, nullptr, nullptr, &w, &h);
        drawn.fingerprint = Mixed(Mixed(drawn.fingerprint, source.picture),
                                  std::uint64_t{static_cast<std::uint32_t>(w)} << 32 | static_cast<std::uint32_t>(h));
        drawn.box = ReachOf(source.rect, sprite->pivot, source.degrees, source.turned);
        if (source.turned) {
            const TurnedPlacement placement{source.rect.x, source.rect.y, source.rect.width, source.rect.height,
                                            sprite->pivot.x, sprite->pivot.y, source.degrees, sprite->flipX,
                                            sprite->flipY};
            drawn.box = drawn.box.United(TurnedReach(placement, w, h));
            // Only what the picture does not leave clear is turned onto the surface.
            if (const PixelBox* content = turnedContent.Find(source.picture, w, h)) {
                drawn.box = drawn.box.Intersected(TurnedContentReach(placement, w, h, *content));
            }
        }
        const int rasterW = w;
        const int rasterH = h;
        SDL_QueryTexture(source.texture, nullptr, nullptr, &w, &h);
        const PixelBox placed{static_cast<int>(source.rect.x), static_cast<int>(source.rect.y),
                              static_cast<int>(source.rect.x) + static_cast<int>(source.rect.width),
                              static_cast<int>(source.rect.y) + static_cast<int>(source.rect.height)};
        // A stretch on the fly scales whatever the clip leaves of it, unless it reaches past
        // the surface (then it is stretched whole and cut after). A turned picture is mapped
        // back pixel by pixel, so an area cuts it exactly, as a GPU cuts any draw.
        drawn.drawnWhole = drawnSizes && !source.turned &&
                           (w != placed.right - placed.left || h != placed.bottom - placed.top) &&
                           PixelBox{0, 0, width, height}.Contains(placed);
        // A draw stretched on the fly and cut changes pixels anywhere in it: its box stays whole.
        if (!source.turned && !drawn.drawnWhole && (keepsPixels || drawnSizes)) {
            if (const RasterCoverage* coverage = pictures.CoverageOf(source.picture, rasterW, rasterH)) {
                // Only what the raster does not leave see-through is drawn, and what it covers
                // fully hides all behind it.
                drawn.box = coverage->content.empty()
                                ? PixelBox{}
                                : drawn.box.Intersected(ReachOfTexels(coverage->content, source.rect, rasterW, rasterH));
                if (ToByte(sprite->tint.a) == 255) {
                    drawn.opaque = InsideTexels(coverage->opaque, source.rect, rasterW, rasterH);
                }
            }
            if (keepsPixels && !settled && !clipped && PlacedAtWholePixels(*sprite, width, height)) {
                NoteShift(index, entry, source, rasterW, rasterH);
            }
            if (drawnSizes && settled && !clipped && PlacedAtWholePixels(*sprite, width, height)) {
                NoteSettledShift(index, entry, source, rasterW, rasterH);
            }
        }
    } else if (const auto* text = std::get_if<engine::TextDraw>(&entry.item)) {
        if (text->color.a <= 0.0f) return drawn;
        const SdlTextCache::Rendered* rendered = texts.Get(*text);
        if (!rendered) return drawn;
        const TextPlace place = PlaceText(*text, offset, rendered->width, rendered->height);
        const engine::Rect& spot = place.spot;
        if (text->rotation == 0.0f || spot.width <= 0.0f || spot.height <= 0.0f) {
            drawn.box = ReachOf(spot, {}, 0.0f, false);
        } else {
            const engine::Vector2 pivot{(place.centre.x - spot.x) / spot.width, (place.centre.y - spot.y) / spot.height};
            drawn.box = ReachOf(spot, pivot, text->rotation, true);
        }
    } else if (const auto* rect = std::get_if<engine::RectDraw>(&entry.item)) {
        drawn.box = ReachOf({rect->rect.x + offset.x, rect->rect.y + offset.y, rect->rect.width, rect->rect.height},
                            {}, 0.0f, false);
    } else if (const auto* stream = std::get_if<engine::StreamDraw>(&entry.item)) {
        // A video's frame changes behind the same picture: drawn again every time.
        drawn.fingerprint = Mixed(drawn.fingerprint, ++streamFrames);
        drawn.box = ReachOf({stream->rect.x + offset.x, stream->rect.y + offset.y, stream->rect.width,
                             stream->rect.height},
                            {}, 0.0f, false);
        drawn.drawnWhole = true;
    }
    if (clipped) {
        drawn.box = drawn.box.Intersected(screen);
        drawn.opaque = drawn.opaque.Intersected(screen);
    }
    if (drawn.box.empty()) drawn.box = PixelBox{};
    drawn.opaque = drawn.opaque.Intersected(drawn.box);
    if (drawn.opaque.empty()) drawn.opaque = PixelBox{};
    return drawn;
}

void SdlRenderBackend::Impl::Draw(const engine::DrawList& list, engine::Color clear) {
    // The game's screen may be an upright area in the middle of a wider surface: everything moves
    // into it and is cut at its edges, except the backdrop, which fills the surface around it.
    const engine::Rect& viewport = list.viewport();
    const bool inset = viewport.width > 0.0f && viewport.height > 0.0f &&
                       (viewport.width < static_cast<float>(width) || viewport.height < static_cast<float>(height));
    const engine::Vector2 offset = inset ? engine::Vector2{viewport.x, viewport.y} : engine::Vector2{};
    if (!drawnSizes && !keepsPixels) {
        Prepare(list, offset, 0, list.entries().size());
        DrawArea(list, clear, inset, nullptr, 0, list.entries().size(), false);
        drawnPixels = static_cast<long long>(width) * height;
        streams.EndFrame();
        pictures.EndFrame();
        return;
    }
    const SDL_Rect screenClip{static_cast<int>(viewport.x), static_cast<int>(viewport.y),
                              static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
    const auto& entries = list.entries();
    nowPlaced.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A GPU places a picture at its exact position; the software renderer at whole pixels.
        nowPlaced[i] = drawnSizes ? DrawnFingerprint(entries[i], offset) : GpuFingerprint(entries[i], offset, width, height);
    }
    const std::uint64_t setting = SettingFingerprint(viewport, clear);
    const PixelBox whole{0, 0, width, height};
    if (keepsPixels) shifts.Begin(entries.size());
    drawnAll = drawAll || setting != lastSetting;
    const std::size_t back = Compose(list, clear, inset, setting);
    if (compositeOnSurface) drawnAll = true;
    // The survey below looks up the pictures in front of the composite; their rasters start side
    // by side on the cache's workers first.
    Prepare(list, offset, back, entries.size());
    Survey(list, inset, offset, screenClip, back);
    if (drawnAll) {
        dirty.assign(1, whole);
    } else if (keepsPixels) {
        // Passes over thin bands of the canvas cost a software GL little: what a pass spares in
        // pixels counts for more here than in SDL's software renderer.
        constexpr DirtyLimits kKeptCanvas{48, 128, 48 * 48};
        std::vector<DrawnEntry> matching = nowDrawn;
        const SceneryShifts::Moves moves = shifts.Find(lastDrawn, matching, whole);
        dirty = DirtyRectangles(lastDrawn, moves.moved == 0 ? nowDrawn : matching, whole, kKeptCanvas, moves.within);
        if (moves.moved > 0) ++shiftedFrames;
    } else {
        dirty = settledRedrawn.empty() ? DirtyRectangles(lastDrawn, nowDrawn, whole)
                                       : DirtyRectangles(lastDrawn, WithRedrawnAreas(nowDrawn, settledRedrawn), whole);
    }
    settledRedrawn.clear();
    if (!drawnAll && dirty.size() == 1 && dirty.front() == whole) drawnAll = true;
    const std::size_t count = list.entries().size();
    drawnPixels = 0;
    for (const PixelBox& box : dirty) drawnPixels += box.area();
    if (drawnAll) {
        DrawArea(list, clear, inset, nullptr, back, count, back > 0);
    } else {
        for (const PixelBox& box : dirty) {
            const SDL_Rect area = RectOf(box);
            DrawArea(list, clear, inset, &area, back, count, back > 0);
        }
    }
    compositeOnSurface = false;
    drawAll = false;
    lastSetting = setting;
    lastDrawn.swap(nowDrawn);
    lastPlaced.swap(nowPlaced);
    if (keepsPixels) shifts.End();
    streams.EndFrame();
    if (drawnSizes) drawnSizes->EndFrame();
    if (turnedCopies) turnedCopies->EndFrame();
    pictures.EndFrame();
}

std::size_t SdlRenderBackend::Impl::Compose(const engine::DrawList& list, engine::Color clear, bool inset,
                                            std::uint64_t setting) {
    if (!composite) return 0;
    const auto samePrefix = [&](const std::vector<std::uint64_t>& other, std::size_t count) {
        return count <= nowPlaced.size() && count <= other.size() &&
               std::equal(other.begin(), other.begin() + static_cast<std::ptrdiff_t>(count), nowPlaced.begin());
    };
    settledRedrawn.clear();
    if (composite->count > 0 && setting == composite->setting && samePrefix(composite->fingerprints, composite->count)) {
        return composite->count;
    }
    if (const std::size_t held = UpdateComposite(list, clear, inset, setting)) return held;
    // The same entries at the back as the last frame, placed the same, are the settled layers.
    std::size_t settled = 0;
    if (setting == lastSetting) {
        const auto& entries = list.entries();
        const std::size_t common = std::min(nowPlaced.size(), lastPlaced.size());
        while (settled < common && nowPlaced[settled] == lastPlaced[settled] &&
               !std::holds_alternative<engine::StreamDraw>(entries[settled].item)) {
            ++settled;
        }
        // The sky drifting by a pixel behind layers at rest redraws every pixel anyway: the
        // composite is drawn again at once from the entries it held, rather than a frame later,
        // which would draw every pixel a second time.
        const std::size_t held = composite->count;
        if (settled < held && held <= entries.size() && CoversSurface(entries[settled], inset, list.viewport())) {
            std::size_t same = settled + 1;
            while (same < held && !std::holds_alternative<engine::StreamDraw>(entries[same].item)) ++same;
            settled = same;
        }
    }
    composite->count = 0;
    ++composite->generation;
    SDL_Surface* target = TargetSurface();
    const auto fits = [&] { return CompositeFits(target); };
    if (settled == 0 || !target) return 0;
    if (!fits()) {
        // The window made its surface again, in another size or layout.
        const std::uint64_t generation = composite->generation;
        MakeComposite();
        if (!fits()) return 0;
        composite->generation = generation;
    }
    // Drawn on the surface itself and kept from there: the whole frame is drawn again over it now.
    drawingComposite = true;
    const engine::Rect& viewport = list.viewport();
    Prepare(list, inset ? engine::Vector2{viewport.x, viewport.y} : engine::Vector2{}, 0, settled);
    DrawArea(list, clear, inset, nullptr, 0, settled, false);
    drawingComposite = false;
    CopyComposite(nullptr, true);
    compositeOnSurface = true;
    composite->count = settled;
    composite->setting = setting;
    composite->fingerprints.assign(nowPlaced.begin(), nowPlaced.begin() + static_cast<std::ptrdiff_t>(settled));
    const engine::Vector2 offset = inset ? engine::Vector2{viewport.x, viewport.y} : engine::Vector2{};
    const SDL_Rect screenClip{static_cast<int>(viewport.x), static_cast<int>(viewport.y),
                              static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
    composite->drawn.resize(settled);
    settledShifts.Begin(settled);
    for (std::size_t i = 0; i < settled; ++i) {
        composite->drawn[i] = SurveyEntry(i, list.entries()[i], nowPlaced[i], inset, offset, screenClip, true);
    }
    settledShifts.End();
    return settled;
}

std::size_t SdlRenderBackend::Impl::UpdateComposite(const engine::DrawList& list, engine::Color clear, bool inset,
                                                    std::uint64_t setting) {
    const std::size_t held = composite->count;
    const auto& entries = list.entries();
    if (held == 0 || setting != composite->setting || held > entries.size() || composite->drawn.size() != held ||
        !CompositeFits(TargetSurface())) {
        return 0;
    }
    for (std::size_t i = 0; i < held; ++i) {
        if (std::holds_alternative<engine::StreamDraw>(entries[i].item)) return 0;
    }
    // Only where the whole composite would be drawn again with every entry it holds (the first
    // change since the last frame is a picture over all of the surface, the sky): any other change
    // leaves the entries from it on out of the composite, drawn as moving ones are, at the sizes a
    // moving picture gets.
    if (setting != lastSetting) return 0;
    std::size_t first = 0;
    while (first < held && first < lastPlaced.size() && nowPlaced[first] == lastPlaced[first]) ++first;
    const engine::Rect& viewport = list.viewport();
    if (first == held || !CoversSurface(entries[first], inset, viewport)) return 0;
    const engine::Vector2 offset = inset ? engine::Vector2{viewport.x, viewport.y} : engine::Vector2{};
    const SDL_Rect screenClip{static_cast<int>(viewport.x), static_cast<int>(viewport.y),
                              static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
    Prepare(list, offset, 0, held);
    // DrawArea below skips the entries whose boxes miss its area.
    nowDrawn.resize(entries.size());
    settledShifts.Begin(held);
    for (std::size_t i = 0; i < held; ++i) nowDrawn[i] = SurveyEntry(i, entries[i], nowPlaced[i], inset, offset, screenClip, true);
    std::vector<DrawnEntry> now(nowDrawn.begin(), nowDrawn.begin() + static_cast<std::ptrdiff_t>(held));
    // A sky that sank by whole pixels shows other pixels only where its runs of equal rows end.
    const PixelBox whole{0, 0, width, height};
    std::vector<DrawnEntry> matching = now;
    const SceneryShifts::Moves moves = settledShifts.Find(composite->drawn, matching, whole);
    settledShifts.End();
    const std::optional<std::vector<PixelBox>> changes =
        moves.moved == 0 ? SettledLayerChanges(composite->drawn, now, whole)
                         : SettledLayerChanges(composite->drawn, matching, whole, moves.within);
    if (!changes) return 0;
    // Drawn on the surface and kept from there, as when it is drawn anew; the frame then draws
    // everything in front over these areas.
    drawingComposite = true;
    for (const PixelBox& box : *changes) {
        const SDL_Rect area = RectOf(box);
        DrawArea(list, clear, inset, &area, 0, held, false);
        CopyComposite(&area, true);
    }
    drawingComposite = false;
    composite->fingerprints.assign(nowPlaced.begin(), nowPlaced.begin() + static_cast<std::ptrdiff_t>(held));
    composite->drawn = std::move(now);
    settledRedrawn = *changes;
    return held;
}

void SdlRenderBackend::Impl::DrawArea(const engine::DrawList& list, engine::Color clear, bool inset,
                                      const SDL_Rect* area, std::size_t begin, std::size_t end, bool fromComposite) {
    const PixelBox areaBox = area ? BoxOf(*area) : PixelBox{0, 0, width, height};
    // On a kept canvas, nothing beneath the last entry that covers the whole area fully shows.
    bool covered = false;
    if (keepsPixels) {
        for (std::size_t i = end; i-- > begin;) {
            if (nowDrawn[i].opaque.Contains(areaBox) && !nowDrawn[i].opaque.empty()) {
                begin = i;
                covered = true;
                break;
            }
        }
    }
    SDL_RenderSetClipRect(renderer.get(), area);
    clipInForce = area;
    if (covered) {
        // The cover's own draw replaces every pixel.
    } else if (fromComposite) {
        // Every pixel as the composite holds it, alpha included, as if its layers were drawn here.
        if (!(compositeOnSurface && !area)) CopyComposite(area, false);
    } else if (area) {
        // A clear ignores the clip; a fill without blending writes the same pixels inside it.
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer.get(), ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
        const SDL_Rect all{0, 0, width, height};
        SDL_RenderFillRect(renderer.get(), &all);
    } else {
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer.get(), ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
        SDL_RenderClear(renderer.get());
    }
    const engine::Rect& viewport = list.viewport();
    const engine::Vector2 offset = inset ? engine::Vector2{viewport.x, viewport.y} : engine::Vector2{};
    const SDL_Rect screenClip{static_cast<int>(viewport.x), static_cast<int>(viewport.y),
                              static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
    SDL_Rect areaOnScreen{};
    const bool screenInArea = !area || SDL_IntersectRect(area, &screenClip, &areaOnScreen) == SDL_TRUE;
    // The clip for entries cut at the screen's edge, and for the others.
    const SDL_Rect* screenCut = area ? &areaOnScreen : &screenClip;
    const SDL_Rect* uncut = area;
    const SDL_Rect* current = area;
    const auto& entries = list.entries();
    SDL_Rect narrowed{};
    for (std::size_t i = begin; i < end; ++i) {
        const auto& entry = entries[i];
        if (area && !nowDrawn[i].box.Intersects(areaBox)) continue;
        const bool clip = inset && !entry.backdrop;
        if (clip && !screenInArea) continue;
        const SDL_Rect* wanted = clip ? screenCut : uncut;
        if (keepsPixels && std::holds_alternative<engine::SpriteDraw>(entry.item)) {
            // A picture see-through over much of its rectangle (the world above its skyline) is cut
            // to what it shows: a software GL blends every pixel the rectangle covers.
            const PixelBox within = wanted ? nowDrawn[i].box.Intersected(BoxOf(*wanted)) : nowDrawn[i].box.Intersected(areaBox);
            const PixelBox reach = (wanted ? BoxOf(*wanted) : areaBox).Intersected(SpriteReach(std::get<engine::SpriteDraw>(entry.item), offset));
            if (!within.empty() && reach.area() - within.area() >= kLeastNarrowedPixels) {
                narrowed = RectOf(within);
                SDL_RenderSetClipRect(renderer.get(), &narrowed);
                current = &narrowed;
                wanted = &narrowed;
            }
        }
        if (wanted != current) {
            SDL_RenderSetClipRect(renderer.get(), wanted);
            current = wanted;
            clipInForce = wanted;
        }
        if (const auto* sprite = std::get_if<engine::SpriteDraw>(&entry.item)) {
            DrawSprite(*sprite, offset, clip ? &screenClip : nullptr, drawingComposite);
        } else if (const auto* text = std::get_if<engine::TextDraw>(&entry.item)) {
            DrawText(*text, offset);
        } else if (const auto* rect = std::get_if<engine::RectDraw>(&entry.item)) {
            DrawRect(*rect, offset);
        } else if (const auto* stream = std::get_if<engine::StreamDraw>(&entry.item)) {
            DrawStream(*stream, offset);
        }
    }
    if (current) SDL_RenderSetClipRect(renderer.get(), nullptr);
    clipInForce = nullptr;
}

void SdlRenderBackend::Impl::CopyComposite(const SDL_Rect* area, bool intoComposite) {
    SDL_Surface* target = TargetSurface();
    SDL_Surface* kept = composite ? composite->pixels.get() : nullptr;
    if (!target || !kept || target->format->format != kept->format->format) return;
    SDL_Rect box{0, 0, std::min(target->w, kept->w), std::min(target->h, kept->h)};
    if (area && !SDL_IntersectRect(area, &box, &box)) return;
    // What SDL has queued lands first.
    SDL_RenderFlush(renderer.get());
    const bool locked = SDL_MUSTLOCK(target) && SDL_LockSurface(target) == 0;
    if (SDL_MUSTLOCK(target) && !locked) return;
    SDL_Surface* from = intoComposite ? target : kept;
    SDL_Surface* to = intoComposite ? kept : target;
    const std::size_t bytes = static_cast<std::size_t>(box.w) * 4;
    for (int y = box.y; y < box.y + box.h; ++y) {
        std::memcpy(static_cast<Uint8*>(to->pixels) + static_cast<std::ptrdiff_t>(y) * to->pitch + box.x * 4,
                    static_cast<const Uint8*>(from->pixels) + static_cast<std::ptrdiff_t>(y) * from->pitch + box.x * 4,
                    bytes);
    }
    if (locked) SDL_UnlockSurface(target);
}

void SdlRenderBackend::Impl::DrawStream(const engine::StreamDraw& stream, engine::Vector2 offset) {
    if (!stream.picture || stream.rect.width <= 0.0f || stream.rect.height <= 0.0f) return;
    SDL_Texture* texture = streams.Get(*stream.picture);
    if (!texture) return;
    SDL_SetTextureColorMod(texture, ToByte(stream.tint.r), ToByte(stream.tint.g), ToByte(stream.tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(stream.tint.a));
    const SDL_FRect dst{stream.rect.x + offset.x, stream.rect.y + offset.y, stream.rect.width, stream.rect.height};
    SDL_RenderCopyF(renderer.get(), texture, nullptr, &dst);
}

void SdlRenderBackend::Impl::Prepare(const engine::DrawList& list, engine::Vector2 offset, std::size_t begin,
                                     std::size_t end) {
    const auto& entries = list.entries();
    for (std::size_t i = begin; i < end; ++i) {
        if (const auto* sprite = std::get_if<engine::SpriteDraw>(&entries[i].item)) PrepareSprite(*sprite, offset);
    }
}

void SdlRenderBackend::Impl::PrepareSprite(const engine::SpriteDraw& sprite, engine::Vector2 offset) {
    const engine::Rect r{sprite.rect.x + offset.x, sprite.rect.y + offset.y, sprite.rect.width, sprite.rect.height};
    if (r.width <= 0.0f || r.height <= 0.0f || sprite.tint.a <= 0.0f) return;
    if (!MayBeVisible(r, sprite.pivot, sprite.rotation, width, height)) return;
    if (drawnSizes) {
        pictures.PrepareAtDrawnSize(sprite.image, static_cast<int>(r.width), static_cast<int>(r.height));
    } else {
        pictures.Prepare(sprite.image, r.width, r.height);
    }
}

SdlRenderBackend::Impl::SpriteSource SdlRenderBackend::Impl::SourceOf(const engine::SpriteDraw& sprite,
                                                                      engine::Vector2 offset, const SDL_Rect* clip,
                                                                      bool settled) {
    SpriteSource source;
    source.rect = {sprite.rect.x + offset.x, sprite.rect.y + offset.y, sprite.rect.width, sprite.rect.height};
    source.turned = sprite.rotation != 0.0f || sprite.flipX || sprite.flipY;
    source.degrees = sprite.rotation;
    if (!drawnSizes && PlacedAtWholePixels(sprite, width, height)) {
        source.rect.x = std::round(source.rect.x);
        source.rect.y = std::round(source.rect.y);
    } else if (source.turned && drawnSizes) {
        source.rect.x = std::floor(source.rect.x);
        source.rect.y = std::floor(source.rect.y);
        source.degrees = SteppedTurn(sprite.rotation);
    }
    const engine::Rect& r = source.rect;
    if (r.width <= 0.0f || r.height <= 0.0f || sprite.tint.a <= 0.0f) return source;
    // Off-screen pieces would still cost a raster at their size.
    if (!MayBeVisible(r, sprite.pivot, sprite.rotation, width, height)) return source;
    // The software renderer draws over the whole pixels the sizes cut down to; a raster of that
    // size is drawn as it is, with no stretch at all.
    source.raster = drawnSizes ? pictures.GetAtDrawnSize(sprite.image, static_cast<int>(r.width),
                                                         static_cast<int>(r.height), settled, &source.picture)
                               : pictures.Get(sprite.image, r.width, r.height, &source.picture);
    source.texture = source.raster;
    if (!source.raster || !drawnSizes) return source;
    const SDL_Rect drawn{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                         static_cast<int>(r.height)};
    // Stretched on the fly, a picture that crosses the edge of the screen's area is cut before
    // the stretch, which rounds its pixels a little differently: such a draw stays as it was.
    SDL_Rect inside;
    const bool cut =
        !source.turned && clip && (!SDL_IntersectRect(&drawn, clip, &inside) || !SDL_RectEquals(&inside, &drawn));
    if (cut) return source;
    // A turned picture is sampled straight from its raster at any size (BlitTurned).
    if (source.turned) return source;
    if (r.width * r.height <= kLargestCopiedShare * static_cast<float>(width) * static_cast<float>(height)) {
        source.texture = drawnSizes->Get(source.raster, source.picture, drawn.w, drawn.h);
    }
    return source;
}

PixelBox SdlRenderBackend::Impl::SpriteReach(const engine::SpriteDraw& sprite, engine::Vector2 offset) const {
    engine::Rect r{sprite.rect.x + offset.x, sprite.rect.y + offset.y, sprite.rect.width, sprite.rect.height};
    if (PlacedAtWholePixels(sprite, width, height)) {
        r.x = std::round(r.x);
        r.y = std::round(r.y);
    }
    return ReachOf(r, sprite.pivot, sprite.rotation, sprite.rotation != 0.0f || sprite.flipX || sprite.flipY);
}

void SdlRenderBackend::Impl::DrawSprite(const engine::SpriteDraw& sprite, engine::Vector2 offset,
                                        const SDL_Rect* clip, bool settled) {
    const SpriteSource source = SourceOf(sprite, offset, clip, settled);
    SDL_Texture* texture = source.texture;
    if (!texture) return;
    const engine::Rect& r = source.rect;
    SDL_SetTextureColorMod(texture, ToByte(sprite.tint.r), ToByte(sprite.tint.g), ToByte(sprite.tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(sprite.tint.a));
    const SDL_FRect dst{r.x, r.y, r.width, r.height};
    const int flip = (sprite.flipX ? SDL_FLIP_HORIZONTAL : 0) | (sprite.flipY ? SDL_FLIP_VERTICAL : 0);
    if (sprite.rotation == 0.0f && flip == 0) {
        // The whole pixels SDL's software renderer cuts the rectangle down to.
        const SDL_Rect drawn{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                             static_cast<int>(r.height)};
        if (backdropCrop && texture == source.raster && backdropCrop->Draw(texture, source.picture, drawn, width, height)) {
            return;
        }
        SDL_RenderCopyF(renderer.get(), texture, nullptr, &dst);
        return;
    }
    if (BlitTurned(sprite, source)) return;
    const SDL_FPoint centre{r.width * sprite.pivot.x, r.height * sprite.pivot.y};
    // SDL turns clockwise on screen; the draw list counts counter-clockwise.
    SDL_RenderCopyExF(renderer.get(), texture, nullptr, &dst, -static_cast<double>(source.degrees), &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderBackend::Impl::NoteShift(std::size_t i, const engine::DrawList::Entry& entry, const SpriteSource& source,
                                       int rasterW, int rasterH) {
    const RowRuns* runs = pictures.RowRunsOf(source.picture, rasterW, rasterH);
    if (!runs) return;
    engine::DrawList::Entry level = entry;
    auto& placed = std::get<engine::SpriteDraw>(level.item);
    placed.rect.x = source.rect.x;
    placed.rect.y = 0.0f;
    const std::uint64_t key = Mixed(Mixed(engine::DrawList::EntryFingerprint(level), source.picture),
                                    std::uint64_t{static_cast<std::uint32_t>(rasterW)} << 32 |
                                        static_cast<std::uint32_t>(rasterH));
    shifts.Note(i, {key, static_cast<int>(source.rect.y), source.rect.x, source.rect.width, source.rect.height, runs});
}

void SdlRenderBackend::Impl::NoteSettledShift(std::size_t i, const engine::DrawList::Entry& entry,
                                              const SpriteSource& source, int rasterW, int rasterH) {
    const RowRuns* runs = pictures.RowRunsOf(source.picture, rasterW, rasterH);
    if (!runs) return;
    // SDL's software renderer stretches over the whole pixels the rectangle cuts down to.
    const int left = static_cast<int>(source.rect.x);
    const int drawnW = static_cast<int>(source.rect.width);
    const int drawnH = static_cast<int>(source.rect.height);
    engine::DrawList::Entry level = entry;
    auto& placed = std::get<engine::SpriteDraw>(level.item);
    placed.rect = {static_cast<float>(left), 0.0f, static_cast<float>(drawnW), static_cast<float>(drawnH)};
    const std::uint64_t key = Mixed(Mixed(engine::DrawList::EntryFingerprint(level), source.picture),
                                    std::uint64_t{static_cast<std::uint32_t>(rasterW)} << 32 |
                                        static_cast<std::uint32_t>(rasterH));
    settledShifts.Note(i, {key, static_cast<int>(source.rect.y), static_cast<float>(left), static_cast<float>(drawnW),
                           static_cast<float>(drawnH), runs});
}

bool SdlRenderBackend::Impl::BlitTurned(const engine::SpriteDraw& sprite, const SpriteSource& source) {
    if (!turnedSources) return false;
    SDL_Surface* target = TargetSurface();
    if (!target) return false;
    int alphaByte = 3;
    const std::uint32_t layout = TurnedDrawLayout(target->format->format, alphaByte);
    const PixelPlane* picture = layout ? turnedSources->Get(source.raster, source.picture, layout) : nullptr;
    if (!picture) return false;
    if (picture->rowSpans) turnedContent.Note(source.picture, *picture);
    PixelBox clip{0, 0, target->w, target->h};
    if (clipInForce) clip = clip.Intersected(BoxOf(*clipInForce));
    if (clip.empty()) return true;
    // SDL's queued draws land before these pixels are touched.
    SDL_RenderFlush(renderer.get());
    const bool locked = SDL_MUSTLOCK(target) && SDL_LockSurface(target) == 0;
    if (SDL_MUSTLOCK(target) && !locked) return false;
    ByteTint tint;
    tint.alphaByte = alphaByte;
    const SDL_PixelFormat* format = target->format;
    const auto byteOf = [](Uint32 shift) { return static_cast<int>(shift / 8); };
    tint.byte[byteOf(format->Rshift)] = ToByte(sprite.tint.r);
    tint.byte[byteOf(format->Gshift)] = ToByte(sprite.tint.g);
    tint.byte[byteOf(format->Bshift)] = ToByte(sprite.tint.b);
    tint.byte[alphaByte] = ToByte(sprite.tint.a);
    const TurnedPlacement placement{source.rect.x, source.rect.y, source.rect.width, source.rect.height, sprite.pivot.x,
                                    sprite.pivot.y, source.degrees, sprite.flipX, sprite.flipY};
    const PixelPlane plane{static_cast<std::uint32_t*>(target->pixels), target->w, target->h, target->pitch};
    if (const TurnedCopy* copy = turnedCopies->Get({source.picture, layout, placement, tint}, *picture)) {
        BlitTurnedCopy(*copy, plane, clip);
    } else {
        BlitTurnedPicture(*picture, plane, placement, tint, clip);
    }
    if (locked) SDL_UnlockSurface(target);
    return true;
}

void SdlRenderBackend::Impl::DrawText(const engine::TextDraw& text, engine::Vector2 offset) {
    if (text.color.a <= 0.0f) return;
    const SdlTextCache::Rendered* rendered = texts.Get(text);
    if (!rendered) return;
    const TextPlace place = PlaceText(text, offset, rendered->width, rendered->height);
    SDL_Texture* texture = rendered->texture.get();
    SDL_SetTextureColorMod(texture, ToByte(text.color.r), ToByte(text.color.g), ToByte(text.color.b));
    SDL_SetTextureAlphaMod(texture, ToByte(text.color.a));
    const engine::Rect& spot = place.spot;
    if (text.rotation == 0.0f) {
        // Glyphs are rendered for whole pixels; a fractional offset would blur every stem.
        const SDL_FRect dst{std::round(spot.x), std::round(spot.y), spot.width, spot.height};
        SDL_RenderCopyF(renderer.get(), texture, nullptr, &dst);
        return;
    }
    const SDL_FRect dst{spot.x, spot.y, spot.width, spot.height};
    const SDL_FPoint centre{place.centre.x - spot.x, place.centre.y - spot.y};
    SDL_RenderCopyExF(renderer.get(), texture, nullptr, &dst, -static_cast<double>(text.rotation), &centre,
                      SDL_FLIP_NONE);
}

void SdlRenderBackend::Impl::DrawRect(const engine::RectDraw& rect, engine::Vector2 offset) {
    if ((!rect.seeThrough && rect.color.a <= 0.0f) || rect.rect.width <= 0.0f || rect.rect.height <= 0.0f) return;
    if (rect.seeThrough) {
        // Replaces what is there, alpha included: a window whose surface keeps alpha (the browser's
        // canvas) shows the page beneath; an opaque one shows black.
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 0);
    } else {
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer.get(), ToByte(rect.color.r), ToByte(rect.color.g), ToByte(rect.color.b),
                               ToByte(rect.color.a));
    }
    const SDL_FRect dst{rect.rect.x + offset.x, rect.rect.y + offset.y, rect.rect.width, rect.rect.height};
    SDL_RenderFillRectF(renderer.get(), &dst);
}

SdlSurfacePtr SdlRenderBackend::Impl::ReadBack(std::string& error) {
    SdlSurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!pixels) {
        error = std::string("no surface for the screenshot: ") + SDL_GetError();
        return nullptr;
    }
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) != 0) {
        error = std::string("SDL_RenderReadPixels failed: ") + SDL_GetError();
        return nullptr;
    }
    // A window is opaque however its back buffer keeps alpha; some drivers leave it at zero.
    auto* bytes = static_cast<Uint8*>(pixels->pixels);
    for (int y = 0; y < height; ++y) {
        Uint8* row = bytes + static_cast<std::ptrdiff_t>(y) * pixels->pitch;
        for (int x = 0; x < width; ++x) row[x * 4 + 3] = 255;
    }
    return pixels;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateForWindow(SdlWindow& window,
                                                                    const engine::AssetReader& assets,
                                                                    std::string& error,
                                                                    const std::optional<std::string>& knownGl) {
    const char* asked = SDL_getenv("BINWHIRL_RENDERER");
    const RendererChoice choice = ParseRendererChoice(asked ? asked : "");
    if (asked && *asked && choice == RendererChoice::Automatic && std::string(asked) != "auto") {
        engine::Log::Warning(std::string("BINWHIRL_RENDERER=") + asked + " is not auto, gpu or software; choosing automatically");
    }
    SdlRendererPtr renderer;
    std::string reason = "software asked for";
    // A GL that rasterises on the CPU spreads every frame over all cores and still loses to SDL's
    // own software renderer drawing straight into the window's framebuffer.
    const bool knownSoftwareGl = choice == RendererChoice::Automatic && knownGl && IsSoftwareGl(*knownGl);
    if (knownSoftwareGl) {
        engine::Log::Info("OpenGL draws in software here (" + *knownGl + "): using SDL's software renderer");
        reason.clear();
    } else if (choice != RendererChoice::Software) {
        renderer.reset(SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (!renderer) reason = SDL_GetError();
    }
    if (renderer && choice == RendererChoice::Automatic) {
        const std::string gl = GlRendererString(renderer.get());
        if (IsSoftwareGl(gl)) {
            engine::Log::Info("OpenGL draws in software here (" + gl + "): using SDL's software renderer");
            renderer.reset();
            reason.clear();
        }
    }
    if (!renderer) {
        // The window's own framebuffer, not one emulated through a GL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer.reset(SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_SOFTWARE));
        if (!renderer) {
            error = "no renderer for the window: " + reason + "; software: " + SDL_GetError();
            return nullptr;
        }
        if (choice == RendererChoice::Gpu || (choice == RendererChoice::Automatic && !reason.empty())) {
            engine::Log::Warning("no accelerated renderer (" + reason + "), drawing in software");
        }
    }
    auto impl = std::make_unique<Impl>(std::move(renderer), nullptr, window.handle(), assets);
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(std::move(impl)));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height,
                                                                    const engine::AssetReader& assets,
                                                                    std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "offscreen size must be positive";
        return nullptr;
    }
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = std::string("no offscreen surface: ") + SDL_GetError();
        return nullptr;
    }
    SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        error = std::string("no software renderer: ") + SDL_GetError();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>(std::move(renderer), std::move(surface), nullptr, assets);
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(std::move(impl)));
}

SdlRenderBackend::SdlRenderBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlRenderBackend::~SdlRenderBackend() = default;

int SdlRenderBackend::width() const { return impl_->width; }
int SdlRenderBackend::height() const { return impl_->height; }

void SdlRenderBackend::Resize() {
    if (!impl_->window) return;
    impl_->RefreshSize();
    impl_->drawAll = true;
}

void SdlRenderBackend::Impl::ShowOnWindow() {
    if (drawnSizes && !drawnAll && !dirty.empty()) {
        // Only what was drawn again goes to the screen.
        SDL_RenderFlush(renderer.get());
        std::vector<SDL_Rect> rects;
        rects.reserve(dirty.size());
        for (const PixelBox& box : dirty) rects.push_back(RectOf(box));
        if (SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size())) == 0) return;
    }
    SDL_RenderPresent(renderer.get());
}

void SdlRenderBackend::Present(const engine::DrawList& list, engine::Color clear) {
    Impl& d = *impl_;
    if (d.window) {
        d.RefreshSize();
        if (d.drawnSizes) {
            // The software renderer draws into the window's own surface, which keeps the last frame
            // until the window makes it again (when its size changes): then all of it is drawn.
            SDL_Surface* shown = SDL_GetWindowSurface(d.window);
            if (shown != d.windowSurface || (shown && shown->pixels != d.windowPixels)) {
                d.windowSurface = shown;
                d.windowPixels = shown ? shown->pixels : nullptr;
                d.drawAll = true;
            }
        }
        // A frame the same as the one on screen is not drawn again, but still now and then: some
        // window systems lose what a window showed when it was covered.
        const std::uint64_t fingerprint = list.Fingerprint() ^ (std::uint64_t{ToByte(clear.r)} << 8 |
                                                                 std::uint64_t{ToByte(clear.g)} << 16 |
                                                                 std::uint64_t{ToByte(clear.b)} << 24);
        const std::uint64_t now = SDL_GetTicks64();
        d.lastChanged = !d.presented || fingerprint != d.shownFingerprint || d.width != d.shownWidth ||
                        d.height != d.shownHeight;
        if (!d.lastChanged && now - d.shownAt < kRefreshUnchangedMs) {
            d.drawnPixels = 0;
            return;
        }
        d.shownFingerprint = fingerprint;
        d.shownWidth = d.width;
        d.shownHeight = d.height;
        d.shownAt = now;
    }
    d.Draw(list, clear);
    d.presented = true;
    if (d.window) {
        // The software renderer's window surface keeps the frame itself.
        if (d.keepLastList && !d.drawnSizes) {
            d.lastList = list;
            d.lastClear = clear;
        }
        d.ShowOnWindow();
    } else {
        SDL_RenderFlush(d.renderer.get());
    }
}

void SdlRenderBackend::KeepFramesForScreenshots(bool keep) {
    impl_->keepLastList = keep;
    if (!keep) impl_->lastList.reset();
}

void SdlRenderBackend::RedrawOnlyChanges(bool on) {
    // SDL's software renderer does so anyway.
    if (impl_->drawnSizes) return;
    impl_->keepsPixels = on;
    impl_->pictures.MeasureCoverage(on);
    // Only the skies, larger than the screen, sink during play: a kept canvas draws them again only
    // where their rows change. Measuring the rows of every large picture would cost the start.
    impl_->pictures.MeasureRowRuns(on ? static_cast<long long>(impl_->width) * impl_->height : 0);
    impl_->drawAll = true;
}

void SdlRenderBackend::RedrawLastFrameWhole() {
    Impl& d = *impl_;
    if (!d.window || !d.lastList) return;
    d.drawAll = true;
    d.Draw(*d.lastList, d.lastClear);
    d.ShowOnWindow();
}

bool SdlRenderBackend::lastFrameChanged() const { return impl_->lastChanged; }

bool SdlRenderBackend::SaveScreenshot(const std::string& file, std::string& error) {
    if (!impl_->presented) {
        error = "nothing presented yet";
        return false;
    }
    SDL_Surface* frame = impl_->surface.get();
    SdlSurfacePtr readBack;
    if (impl_->window && impl_->drawnSizes) {
        // The window's surface still holds the frame last presented.
        readBack = impl_->ReadBack(error);
        if (!readBack) return false;
        frame = readBack.get();
    } else if (impl_->window) {
        if (!impl_->lastList) {
            error = "the window keeps no frame for a screenshot (KeepFramesForScreenshots)";
            return false;
        }
        // Drawn again into the back buffer and read before any present, which is the only time
        // its content is defined; the next Present clears it anyway.
        impl_->Draw(*impl_->lastList, impl_->lastClear);
        readBack = impl_->ReadBack(error);
        if (!readBack) return false;
        frame = readBack.get();
    }
    if (IMG_SavePNG(frame, file.c_str()) != 0) {
        error = "cannot write " + file + ": " + IMG_GetError();
        return false;
    }
    return true;
}

std::string SdlRenderBackend::rendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(impl_->renderer.get(), &info) != 0 || !info.name) return "unknown";
    return info.name;
}

SdlRenderBackend::Stats SdlRenderBackend::stats() const {
    Stats s;
    s.pictureTextures = impl_->pictures.textureCount();
    s.pictureBytes = impl_->pictures.textureBytes();
    s.rasterisations = impl_->pictures.rasterisations();
    s.textTextures = impl_->texts.textureCount();
    s.lastDrawnPixels = impl_->drawnPixels;
    s.shiftedFrames = impl_->shiftedFrames;
    if (impl_->drawnSizes) {
        s.drawnSizeCopies = impl_->drawnSizes->count();
        s.drawnSizeBytes = impl_->drawnSizes->bytes() + impl_->backdropCrop->bytes();
    }
    if (impl_->turnedSources) {
        s.turnedSources = impl_->turnedSources->count();
        s.turnedSourceBytes = impl_->turnedSources->bytes() + impl_->turnedCopies->bytes();
    }
    return s;
}

} // namespace platform
