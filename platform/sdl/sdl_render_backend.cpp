#include "platform/sdl/sdl_render_backend.h"

#include "engine/core/log.h"
#include "platform/sdl/sdl_changed_areas.h"
#include "platform/sdl/sdl_drawn_size_copies.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_picture_cache.h"
#include "platform/sdl/sdl_stream_textures.h"
#include "platform/sdl/sdl_text_cache.h"
#include "platform/sdl/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

namespace {
// Copies of pictures at the sizes they are drawn, beside the picture cache's rasters, for the
// pictures up to the screen's area: the sky behind everything is larger, but it stays in the
// composite of the settled layers, and a copy of it would cost more than two screens of memory.
constexpr std::size_t kDrawnSizeScreens = 3;
constexpr float kLargestCopiedShare = 1.0f;

SDL_Rect OutputSize(SDL_Renderer* renderer) {
    SDL_Rect size{0, 0, 1, 1};
    SDL_GetRendererOutputSize(renderer, &size.w, &size.h);
    return size;
}
// An unchanged window is drawn again this often.
constexpr std::uint64_t kRefreshUnchangedMs = 500;

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::clamp(std::lround(channel * 255.0f), 0L, 255L)); }

/// What the software renderer makes of an entry: it draws an unturned picture from the whole
/// pixel its corner falls in, so a scenery that sinks by a fraction of a pixel draws the same.
std::uint64_t DrawnFingerprint(const engine::DrawList::Entry& entry, engine::Vector2 offset) {
    const auto* sprite = std::get_if<engine::SpriteDraw>(&entry.item);
    if (!sprite || sprite->rotation != 0.0f || sprite->flipX || sprite->flipY) {
        return engine::DrawList::EntryFingerprint(entry);
    }
    engine::DrawList::Entry drawn = entry;
    auto& placed = std::get<engine::SpriteDraw>(drawn.item);
    // The sizes stay as they are: they choose the raster.
    placed.rect.x = static_cast<float>(static_cast<int>(sprite->rect.x + offset.x));
    placed.rect.y = static_cast<float>(static_cast<int>(sprite->rect.y + offset.y));
    return engine::DrawList::EntryFingerprint(drawn);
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
/// The GL_RENDERER string of the renderer's context; empty when it is not a GL renderer.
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
} // namespace

RendererChoice ParseRendererChoice(const std::string& text) {
    if (text == "software") return RendererChoice::Software;
    if (text == "gpu") return RendererChoice::Gpu;
    return RendererChoice::Automatic;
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
            drawnSizes.emplace(renderer.get(), kDrawnSizeScreens * static_cast<std::size_t>(size.w) * size.h * 4);
            MakeComposite();
        }
    }

    void MakeComposite() {
        composite.reset();
        lastFingerprints.clear();
        Uint32 format = SDL_PIXELFORMAT_RGBA32;
        if (surface) {
            format = surface->format->format;
        } else if (window) {
            format = SDL_GetWindowPixelFormat(window);
        }
        SdlTexturePtr texture(SDL_CreateTexture(renderer.get(), format, SDL_TEXTUREACCESS_TARGET, width, height));
        if (texture) {
            composite.emplace();
            composite->texture = std::move(texture);
        }
    }

    void RefreshSize() {
        int w = 0;
        int h = 0;
        if (SDL_GetRendererOutputSize(renderer.get(), &w, &h) == 0 && (w != width || h != height)) {
            width = w;
            height = h;
            if (composite) MakeComposite();
        }
    }

    void Draw(const engine::DrawList& list, engine::Color clear);
    void DrawEntries(const engine::DrawList& list, engine::Color clear, bool inset, std::size_t begin,
                     std::size_t end, bool clearFirst, const PixelBox* area = nullptr);
    PixelBox BoxOf(const engine::DrawList::Entry& entry, engine::Vector2 offset);
    void DrawSprite(const engine::SpriteDraw& sprite, engine::Vector2 offset, const SDL_Rect* clip);
    void DrawText(const engine::TextDraw& text, engine::Vector2 offset);
    void DrawRect(const engine::RectDraw& rect, engine::Vector2 offset);
    void DrawStream(const engine::StreamDraw& stream, engine::Vector2 offset);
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
    // The layers at the back of the frame that did not change since the last one, drawn once into
    // a picture of the whole surface (software renderer only: a GPU draws them again for free).
    struct Composite {
        SdlTexturePtr texture;
        std::size_t count = 0; ///< entries it holds, from the first
        std::uint64_t setting = 0;
        std::vector<std::uint64_t> fingerprints;
    };
    std::optional<Composite> composite;
    std::optional<ChangedAreas> changedAreas; ///< GPU renderers on a surface that keeps its pixels
    std::vector<ChangedAreas::Drawn> drawnBoxes;
    bool drawingComposite = false; ///< its entries are drawn the same as in the last frame
    std::vector<std::uint64_t> fingerprints;
    std::vector<std::uint64_t> lastFingerprints;
    std::uint64_t lastSetting = 0;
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

void SdlRenderBackend::Impl::Draw(const engine::DrawList& list, engine::Color clear) {
    // The game's screen may be an upright area in the middle of a wider surface: everything moves
    // into it and is cut at its edges, except the backdrop, which fills the surface around it.
    const engine::Rect& viewport = list.viewport();
    const bool inset = viewport.width > 0.0f && viewport.height > 0.0f &&
                       (viewport.width < static_cast<float>(width) || viewport.height < static_cast<float>(height));
    const auto& entries = list.entries();
    if (changedAreas && !composite) {
        const engine::Vector2 offset = inset ? engine::Vector2{viewport.x, viewport.y} : engine::Vector2{};
        drawnBoxes.resize(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            drawnBoxes[i] = {engine::DrawList::EntryFingerprint(entries[i]), BoxOf(entries[i], offset)};
        }
        const std::uint64_t setting = SettingFingerprint(viewport, clear);
        const std::vector<PixelBox>& areas = changedAreas->Compare(drawnBoxes, setting == lastSetting, width, height);
        lastSetting = setting;
        for (const PixelBox& area : areas) {
            // The whole surface is cleared at once, not filled like an area.
            const bool whole = area == PixelBox{0, 0, width, height};
            DrawEntries(list, clear, inset, 0, entries.size(), true, whole ? nullptr : &area);
        }
        streams.EndFrame();
        pictures.EndFrame();
        return;
    }
    std::size_t from = 0;
    if (composite) {
        // The same clear colour, surface and viewport, and the same entries at the back as the last
        // frame: those are the settled layers, drawn once into the composite and copied from then on.
        const engine::Vector2 offset = inset ? engine::Vector2{viewport.x, viewport.y} : engine::Vector2{};
        fingerprints.resize(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) fingerprints[i] = DrawnFingerprint(entries[i], offset);
        const std::uint64_t setting = SettingFingerprint(viewport, clear);
        const auto samePrefix = [&](const std::vector<std::uint64_t>& other, std::size_t count) {
            return count <= fingerprints.size() && count <= other.size() &&
                   std::equal(other.begin(), other.begin() + static_cast<std::ptrdiff_t>(count), fingerprints.begin());
        };
        if (composite->count > 0 && setting == composite->setting && samePrefix(composite->fingerprints, composite->count)) {
            from = composite->count;
        } else {
            std::size_t settled = 0;
            if (setting == lastSetting) {
                const std::size_t common = std::min(fingerprints.size(), lastFingerprints.size());
                while (settled < common && fingerprints[settled] == lastFingerprints[settled] &&
                       !std::holds_alternative<engine::StreamDraw>(entries[settled].item)) {
                    ++settled;
                }
            }
            composite->count = 0;
            if (settled > 0 && SDL_SetRenderTarget(renderer.get(), composite->texture.get()) == 0) {
                drawingComposite = true;
                DrawEntries(list, clear, inset, 0, settled, true);
                drawingComposite = false;
                SDL_SetRenderTarget(renderer.get(), nullptr);
                composite->count = settled;
                composite->setting = setting;
                composite->fingerprints.assign(fingerprints.begin(), fingerprints.begin() + static_cast<std::ptrdiff_t>(settled));
                from = settled;
            }
        }
        lastFingerprints.swap(fingerprints);
        lastSetting = setting;
    }
    if (from > 0) {
        // Every pixel as the composite holds it, alpha included, as if its layers were drawn here.
        SDL_SetTextureBlendMode(composite->texture.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer.get(), composite->texture.get(), nullptr, nullptr);
        DrawEntries(list, clear, inset, from, entries.size(), false);
    } else {
        DrawEntries(list, clear, inset, 0, entries.size(), true);
    }
    streams.EndFrame();
    if (drawnSizes) drawnSizes->EndFrame();
    pictures.EndFrame();
}

void SdlRenderBackend::Impl::DrawEntries(const engine::DrawList& list, engine::Color clear, bool inset,
                                         std::size_t begin, std::size_t end, bool clearFirst,
                                         const PixelBox* area) {
    // Only the area's pixels are drawn again, by every entry that reaches into it.
    const SDL_Rect areaClip = area ? SDL_Rect{area->left, area->top, area->right - area->left, area->bottom - area->top}
                                   : SDL_Rect{};
    if (clearFirst) {
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer.get(), ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
        if (area) {
            SDL_RenderSetClipRect(renderer.get(), &areaClip);
            SDL_RenderFillRect(renderer.get(), &areaClip);
        } else {
            SDL_RenderClear(renderer.get());
        }
    }
    const engine::Rect& viewport = list.viewport();
    const engine::Vector2 offset = inset ? engine::Vector2{viewport.x, viewport.y} : engine::Vector2{};
    const SDL_Rect screenClip{static_cast<int>(viewport.x), static_cast<int>(viewport.y),
                              static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
    SDL_Rect screenInArea = screenClip;
    if (area && !SDL_IntersectRect(&screenClip, &areaClip, &screenInArea)) screenInArea = SDL_Rect{0, 0, 0, 0};
    bool clipped = false;
    const auto& entries = list.entries();
    for (std::size_t i = begin; i < end; ++i) {
        const auto& entry = entries[i];
        if (area && !drawnBoxes[i].box.Overlaps(*area)) continue;
        const bool clip = inset && !entry.backdrop;
        if (area) {
            // An empty clip rectangle would clip nothing at all.
            const SDL_Rect& inside = clip ? screenInArea : areaClip;
            if (inside.w <= 0 || inside.h <= 0) continue;
            SDL_RenderSetClipRect(renderer.get(), &inside);
            clipped = clip;
        } else if (clip != clipped) {
            SDL_RenderSetClipRect(renderer.get(), clip ? &screenClip : nullptr);
            clipped = clip;
        }
        if (const auto* sprite = std::get_if<engine::SpriteDraw>(&entry.item)) {
            DrawSprite(*sprite, offset, clipped ? &screenClip : nullptr);
        } else if (const auto* text = std::get_if<engine::TextDraw>(&entry.item)) {
            DrawText(*text, offset);
        } else if (const auto* rect = std::get_if<engine::RectDraw>(&entry.item)) {
            DrawRect(*rect, offset);
        } else if (const auto* stream = std::get_if<engine::StreamDraw>(&entry.item)) {
            DrawStream(*stream, offset);
        }
    }
    if (clipped || area) SDL_RenderSetClipRect(renderer.get(), nullptr);
}

PixelBox SdlRenderBackend::Impl::BoxOf(const engine::DrawList::Entry& entry, engine::Vector2 offset) {
    const auto* text = std::get_if<engine::TextDraw>(&entry.item);
    const SdlTextCache::Rendered* rendered = text && text->color.a > 0.0f ? texts.Get(*text) : nullptr;
    if (text && !rendered) return {};
    return BoxOfEntry(entry, offset, rendered ? rendered->width : 0, rendered ? rendered->height : 0);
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

void SdlRenderBackend::Impl::DrawSprite(const engine::SpriteDraw& sprite, engine::Vector2 offset,
                                        const SDL_Rect* clip) {
    const engine::Rect r{sprite.rect.x + offset.x, sprite.rect.y + offset.y, sprite.rect.width, sprite.rect.height};
    if (r.width <= 0.0f || r.height <= 0.0f || sprite.tint.a <= 0.0f) return;
    // Off-screen pieces would still cost a raster at their size.
    if (!MayBeVisible(r, sprite.pivot, sprite.rotation, width, height)) return;
    std::uint64_t picture = 0;
    // The software renderer draws over the whole pixels the sizes cut down to; a raster of that
    // size is drawn as it is, with no stretch at all.
    SDL_Texture* texture = drawnSizes ? pictures.GetAtDrawnSize(sprite.image, static_cast<int>(r.width),
                                                                static_cast<int>(r.height), drawingComposite,
                                                                &picture)
                                      : pictures.Get(sprite.image, r.width, r.height, &picture);
    if (!texture) return;
    // The software renderer draws over the whole pixels the rectangle's sizes cut down to.
    if (drawnSizes && r.width * r.height <= kLargestCopiedShare * static_cast<float>(width) * static_cast<float>(height)) {
        const bool turned = sprite.rotation != 0.0f || sprite.flipX || sprite.flipY;
        const SDL_Rect drawn{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                             static_cast<int>(r.height)};
        // Stretched on the fly, a picture that crosses the edge of the screen's area is cut before
        // the stretch, which rounds its pixels a little differently: such a draw stays as it was.
        SDL_Rect inside;
        const bool cut = !turned && clip && (!SDL_IntersectRect(&drawn, clip, &inside) || !SDL_RectEquals(&inside, &drawn));
        if (!cut) texture = drawnSizes->Get(texture, picture, static_cast<int>(r.width), static_cast<int>(r.height), turned);
    }
    SDL_SetTextureColorMod(texture, ToByte(sprite.tint.r), ToByte(sprite.tint.g), ToByte(sprite.tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(sprite.tint.a));
    const SDL_FRect dst{r.x, r.y, r.width, r.height};
    const int flip = (sprite.flipX ? SDL_FLIP_HORIZONTAL : 0) | (sprite.flipY ? SDL_FLIP_VERTICAL : 0);
    if (sprite.rotation == 0.0f && flip == 0) {
        SDL_RenderCopyF(renderer.get(), texture, nullptr, &dst);
        return;
    }
    const SDL_FPoint centre{r.width * sprite.pivot.x, r.height * sprite.pivot.y};
    // SDL turns clockwise on screen; the draw list counts counter-clockwise.
    SDL_RenderCopyExF(renderer.get(), texture, nullptr, &dst, -static_cast<double>(sprite.rotation), &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderBackend::Impl::DrawText(const engine::TextDraw& text, engine::Vector2 offset) {
    if (text.color.a <= 0.0f) return;
    const SdlTextCache::Rendered* rendered = texts.Get(text);
    if (!rendered) return;
    const engine::Rect r{text.rect.x + offset.x, text.rect.y + offset.y, text.rect.width, text.rect.height};
    const float w = static_cast<float>(rendered->width);
    const float h = static_cast<float>(rendered->height);
    float x = r.x;
    if (text.horizontal == engine::HorizontalAlign::Center) x = r.x + (r.width - w) * 0.5f;
    if (text.horizontal == engine::HorizontalAlign::Right) x = r.x + r.width - w;
    float y = r.y;
    if (text.vertical == engine::VerticalAlign::Middle) y = r.y + (r.height - h) * 0.5f;
    if (text.vertical == engine::VerticalAlign::Bottom) y = r.y + r.height - h;
    SDL_Texture* texture = rendered->texture.get();
    SDL_SetTextureColorMod(texture, ToByte(text.color.r), ToByte(text.color.g), ToByte(text.color.b));
    SDL_SetTextureAlphaMod(texture, ToByte(text.color.a));
    if (text.rotation == 0.0f) {
        // Glyphs are rendered for whole pixels; a fractional offset would blur every stem.
        const SDL_FRect dst{std::round(x), std::round(y), w, h};
        SDL_RenderCopyF(renderer.get(), texture, nullptr, &dst);
        return;
    }
    const SDL_FRect dst{x, y, w, h};
    const engine::Vector2 middle = r.Center();
    const SDL_FPoint centre{middle.x - x, middle.y - y};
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
                                                                    std::string& error) {
    const char* asked = SDL_getenv("BINWHIRL_RENDERER");
    const RendererChoice choice = ParseRendererChoice(asked ? asked : "");
    if (asked && *asked && choice == RendererChoice::Automatic && std::string(asked) != "auto") {
        engine::Log::Warning(std::string("BINWHIRL_RENDERER=") + asked + " is not auto, gpu or software; choosing automatically");
    }
    SdlRendererPtr renderer;
    std::string reason = "software asked for";
    if (choice != RendererChoice::Software) {
        renderer.reset(SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (!renderer) reason = SDL_GetError();
    }
    if (renderer && choice == RendererChoice::Automatic) {
        // A GL that rasterises on the CPU spreads every frame over all cores and still loses to
        // SDL's own software renderer drawing straight into the window's framebuffer.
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
    if (impl_->window) impl_->RefreshSize();
}

void SdlRenderBackend::Present(const engine::DrawList& list, engine::Color clear) {
    Impl& d = *impl_;
    if (d.window) {
        d.RefreshSize();
        // A frame the same as the one on screen is not drawn again, but still now and then: some
        // window systems lose what a window showed when it was covered.
        const std::uint64_t fingerprint = list.Fingerprint() ^ (std::uint64_t{ToByte(clear.r)} << 8 |
                                                                 std::uint64_t{ToByte(clear.g)} << 16 |
                                                                 std::uint64_t{ToByte(clear.b)} << 24);
        const std::uint64_t now = SDL_GetTicks64();
        d.lastChanged = !d.presented || fingerprint != d.shownFingerprint || d.width != d.shownWidth ||
                        d.height != d.shownHeight;
        if (!d.lastChanged && now - d.shownAt < kRefreshUnchangedMs) return;
        d.shownFingerprint = fingerprint;
        d.shownWidth = d.width;
        d.shownHeight = d.height;
        d.shownAt = now;
    }
    d.Draw(list, clear);
    d.presented = true;
    if (d.window) {
        if (d.keepLastList) {
            d.lastList = list;
            d.lastClear = clear;
        }
        SDL_RenderPresent(d.renderer.get());
    } else {
        SDL_RenderFlush(d.renderer.get());
    }
}

void SdlRenderBackend::KeepFramesForScreenshots(bool keep) {
    impl_->keepLastList = keep;
    if (!keep) impl_->lastList.reset();
}

void SdlRenderBackend::RedrawOnlyChanges(bool on) {
    if (on && !impl_->composite) {
        if (!impl_->changedAreas) impl_->changedAreas.emplace();
    } else {
        impl_->changedAreas.reset();
    }
}

bool SdlRenderBackend::lastFrameChanged() const { return impl_->lastChanged; }

bool SdlRenderBackend::SaveScreenshot(const std::string& file, std::string& error) {
    if (!impl_->presented) {
        error = "nothing presented yet";
        return false;
    }
    SDL_Surface* frame = impl_->surface.get();
    SdlSurfacePtr readBack;
    if (impl_->window) {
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
    if (impl_->drawnSizes) {
        s.drawnSizeCopies = impl_->drawnSizes->count();
        s.drawnSizeBytes = impl_->drawnSizes->bytes();
    }
    return s;
}

} // namespace platform
