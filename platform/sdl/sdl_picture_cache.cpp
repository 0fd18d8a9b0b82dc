#include "platform/sdl/sdl_picture_cache.h"

#include "platform/sdl/sdl_clear_page_texture.h"
#include "platform/sdl/surface_coverage.h"
#include "platform/sdl/svg_filling_document.h"

#include "engine/core/log.h"
#include "engine/resources/asset_reader.h"
#include "engine/resources/resources.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace platform {

namespace {
// Sizes within one step of 8% share a raster. A scale animation then rasterises a picture a few
// times on its way instead of every frame, and a drawn size is never more than 8% off its raster.
const float kSizeStepLog = std::log(1.08f);
// Half a second at a size new within its step before its picture is rasterised again at it.
constexpr std::uint64_t kSettleFrames = 30;
// No phone screen is wider than this; a larger raster would only cost memory.
constexpr int kLargestRaster = 4096;
// Columns per band of the runs of equal rows: narrow enough that the sun in the sky's gradient
// leaves most of the sky's width out of a move, wide enough that a row is a few dozen comparisons.
constexpr int kRowRunBand = 64;

std::uint32_t SizeStep(int pixels) {
    return static_cast<std::uint32_t>(std::lround(std::log(static_cast<float>(pixels)) / kSizeStepLog));
}

std::uint64_t TextureKey(std::uint32_t fileId, std::uint32_t widthStep, std::uint32_t heightStep) {
    return (std::uint64_t{fileId} << 32) | (std::uint64_t{widthStep & 0xFFFF} << 16) | (heightStep & 0xFFFF);
}

// Keys of drawn-size rasters: one per picture and size step of each side, apart from the keys of
// Get's rasters, whose steps never reach the marking bit.
std::uint64_t DrawnSizeKey(std::uint32_t fileId, std::uint32_t widthStep, std::uint32_t heightStep) {
    return TextureKey(fileId, widthStep | 0x4000, heightStep | 0x4000);
}

// The name of a drawn-size raster's pixels: its exact size, which the rasterisation alone decides.
std::uint64_t DrawnSizeName(std::uint32_t fileId, int width, int height) {
    return (std::uint64_t{fileId} << 32) | (std::uint64_t{1} << 31) | (static_cast<std::uint64_t>(width) << 16) |
           static_cast<std::uint64_t>(height);
}

bool EndsWith(const std::string& s, const char* suffix) {
    const std::size_t n = std::char_traits<char>::length(suffix);
    if (s.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    }
    return true;
}

int WholePixels(float size, int largest) {
    // Round up so that edges are never stretched out of a smaller raster; the small allowance keeps
    // float noise (100.00001) from adding a pixel.
    const int pixels = static_cast<int>(std::ceil(size - 0.01f));
    return std::clamp(pixels, 1, largest);
}
} // namespace

SdlPictureCache::Limits SdlPictureCache::Limits::ForScreen(int width, int height) {
    constexpr std::size_t kScreens = 6;
    constexpr std::size_t kLeast = std::size_t{24} << 20;
    constexpr std::size_t kMost = std::size_t{192} << 20;
    const std::size_t screen = static_cast<std::size_t>(std::max(width, 1)) * static_cast<std::size_t>(std::max(height, 1)) * 4;
    Limits limits;
    limits.maxTextureBytes = std::clamp(kScreens * screen, kLeast, kMost);
    // The sky alone is twice the screen's height: two screens let the next picture start beside it.
    limits.aheadBytes = 2 * screen;
    if (const std::filesystem::path folder = SdlRasterDiskCache::DefaultFolder(); !folder.empty()) {
        limits.rasterFolder = folder / "rasters";
    }
    return limits;
}

SdlPictureCache::SdlPictureCache(SDL_Renderer* renderer, const engine::AssetReader& assets, Limits limits)
    : renderer_(renderer), assets_(assets), textures_(limits.maxTextures, limits.maxTextureBytes),
      sources_(limits.maxTextures, limits.maxSourceBytes),
      disk_(limits.rasterFolder.empty() ? nullptr : std::make_unique<SdlRasterDiskCache>(limits.rasterFolder)),
      pool_(std::make_unique<SdlRasterPool>(limits.rasterThreads, limits.aheadBytes, disk_.get(), limits.rasteriseInStrips)) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        const int largest = std::min(info.max_texture_width, info.max_texture_height);
        if (largest > 0) maxTextureSize_ = std::min(largest, kLargestRaster);
    }
}

SdlPictureCache::FileState& SdlPictureCache::StateOf(const std::string& file) {
    if (auto it = files_.find(file); it != files_.end()) return it->second;
    FileState state{static_cast<std::uint32_t>(files_.size()), EndsWith(file, ".png") ? Format::Png : Format::Svg};
    if (!EndsWith(file, ".png") && !EndsWith(file, ".svg")) {
        engine::Log::Warning("picture of an unknown kind (not .svg or .png): " + file);
        state.failed = true;
    }
    return files_.emplace(file, state).first->second;
}

void SdlPictureCache::Fail(const std::string& file, FileState& state, const std::string& reason) {
    engine::Log::Warning("picture not drawn: " + file + ": " + reason);
    state.failed = true;
}

SDL_Texture* SdlPictureCache::Get(const std::string& file, float width, float height, std::uint64_t* picture) {
    if (file.empty()) return nullptr;
    FileState& state = StateOf(file);
    if (state.failed) return nullptr;

    std::uint64_t unused = 0;
    std::uint64_t& key = picture ? *picture : unused;
    if (state.format == Format::Png) {
        key = TextureKey(state.id, 0, 0);
        if (SdlTexturePtr* found = textures_.Find(key)) return found->get();
        SdlTexturePtr texture = LoadPng(file, state);
        if (!texture) return nullptr;
        int w = 0;
        int h = 0;
        SDL_QueryTexture(texture.get(), nullptr, nullptr, &w, &h);
        return textures_.Insert(key, std::move(texture), static_cast<std::size_t>(w) * h * 4).get();
    }

    return GetSvg(file, state, width, height, key);
}

bool SdlPictureCache::LearnSize(const std::string& file, FileState& state) {
    if (state.sizeKnown) return true;
    const std::string* source = Source(file, state);
    if (!source) return false;
    state.sizeKnown = true;
    if (auto natural = engine::Resources::ImageSize(file, *source); natural && natural->x > 0 && natural->y > 0) {
        state.naturalWidth = natural->x;
        state.naturalHeight = natural->y;
    }
    return true;
}

SDL_Texture* SdlPictureCache::GetAtDrawnSize(const std::string& file, int width, int height, bool settled,
                                             std::uint64_t* picture) {
    if (file.empty()) return nullptr;
    FileState& state = StateOf(file);
    if (state.failed) return nullptr;
    const auto asGet = [&] { return Get(file, static_cast<float>(width), static_cast<float>(height), picture); };
    if (state.format != Format::Svg || width <= 0 || height <= 0 || width > maxTextureSize_ || height > maxTextureSize_) {
        return asGet();
    }
    if (!LearnSize(file, state)) return nullptr;
    if (state.naturalWidth <= 0.0f) return asGet();
    std::uint64_t unused = 0;
    std::uint64_t& name = picture ? *picture : unused;
    const std::uint64_t key = DrawnSizeKey(state.id, SizeStep(width), SizeStep(height));
    if (SdlTexturePtr* found = textures_.Find(key)) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(found->get(), nullptr, nullptr, &w, &h);
        if (w == width && h == height) {
            wishes_.erase(key);
            name = DrawnSizeName(state.id, w, h);
            return found->get();
        }
        // A rasterisation costs far more than a stretched copy, so only a picture that stays at
        // its new size is made again; one that passes through the step on its way (a button that
        // breathes, a piece that lands) is stretched from the step's raster meanwhile.
        Wish& wish = wishes_[key];
        if (wish.width != width || wish.height != height) wish = Wish{width, height, frame_};
        if (!settled && frame_ - wish.frame < kSettleFrames) {
            name = DrawnSizeName(state.id, w, h);
            return found->get();
        }
    }
    wishes_.erase(key);
    SdlTexturePtr texture = RasteriseFilling(file, state, key, width, height);
    if (!texture) return nullptr;
    name = DrawnSizeName(state.id, width, height);
    return textures_.Insert(key, std::move(texture), static_cast<std::size_t>(width) * height * 4).get();
}

SdlTexturePtr SdlPictureCache::RasteriseFilling(const std::string& file, FileState& state, std::uint64_t key,
                                                int width, int height) {
    std::string error;
    SdlSurfacePtr surface;
    if (!TakePrepared(key, width, height, surface, error)) {
        const std::string* source = Source(file, state);
        if (!source) return nullptr;
        surface = pool_->Make(SvgFillingDocument(*source, state.naturalWidth, state.naturalHeight, width, height),
                                           width, height, error);
    }
    ++rasterisations_;
    if (!surface || surface->w < width || surface->h < height) {
        Fail(file, state, "SVG not rasterised at its drawn size: " + error);
        return nullptr;
    }
    // Only the drawn size's pixels: a row past it is cut off below.
    if (measureCoverage_ && CoverageWorthMeasuring(width, height)) {
        const std::string* source = Source(file, state);
        const std::string document =
            source ? SvgFillingDocument(*source, state.naturalWidth, state.naturalHeight, width, height) : std::string();
        Measure(*surface, width, height, DrawnSizeName(state.id, width, height), source ? &document : nullptr, width,
                height);
    }
    MeasureRows(*surface, width, height, DrawnSizeName(state.id, width, height));
    if (surface->w == width && surface->h == height) {
        SdlTexturePtr texture = ToTexture(surface.get());
        if (!texture) Fail(file, state, std::string("no texture: ") + SDL_GetError());
        return texture;
    }
    // Float rounding inside the rasteriser can add a pixel's row or column past the size.
    SdlSurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, width, height, 32, surface->pitch,
                                                          surface->format->format));
    if (!view) {
        Fail(file, state, std::string("no surface: ") + SDL_GetError());
        return nullptr;
    }
    SdlTexturePtr texture = ToTexture(view.get());
    if (!texture) Fail(file, state, std::string("no texture: ") + SDL_GetError());
    return texture;
}

SDL_Texture* SdlPictureCache::GetSvg(const std::string& file, FileState& state, float width, float height,
                                     std::uint64_t& key) {
    if (!LearnSize(file, state)) return nullptr;
    const SvgSize size = GetSvgSize(state, width, height);
    key = size.key;
    if (SdlTexturePtr* found = textures_.Find(key)) return found->get();
    SdlTexturePtr texture = Rasterise(file, state, key, size.width, size.height);
    if (!texture) return nullptr;
    int realW = 0;
    int realH = 0;
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &realW, &realH);
    return textures_.Insert(key, std::move(texture), static_cast<std::size_t>(realW) * realH * 4).get();
}

const std::string* SdlPictureCache::Source(const std::string& file, FileState& state) {
    if (const std::string* kept = sources_.Find(state.id)) return kept;
    std::string error;
    auto bytes = assets_.ReadAsset(file, &error);
    if (!bytes) {
        Fail(file, state, error.empty() ? "cannot be read" : error);
        return nullptr;
    }
    const std::size_t size = bytes->size();
    return &sources_.Insert(state.id, std::move(*bytes), size);
}

SdlPictureCache::SvgSize SdlPictureCache::GetSvgSize(const FileState& state, float width, float height) const {
    if (state.naturalWidth <= 0.0f) {
        const int w = WholePixels(width, maxTextureSize_);
        const int h = WholePixels(height, maxTextureSize_);
        return {w, h, TextureKey(state.id, SizeStep(w), SizeStep(h))};
    }
    // SDL_image keeps the document's proportions and fits it inside the size asked for. A
    // squashed or stretched draw is then best served by the raster that covers both sides, so
    // that neither is magnified; its one scale is also the only thing worth keying on.
    float scale = std::max(width / state.naturalWidth, height / state.naturalHeight);
    const float largest = static_cast<float>(maxTextureSize_);
    scale = std::min({scale, largest / state.naturalWidth, largest / state.naturalHeight});
    const int w = WholePixels(state.naturalWidth * scale, maxTextureSize_);
    const int h = WholePixels(state.naturalHeight * scale, maxTextureSize_);
    return {w, h, TextureKey(state.id, SizeStep(std::max(w, h)), 0)};
}

const RowRuns* SdlPictureCache::RowRunsOf(std::uint64_t picture, int width, int height) const {
    const auto it = rowRuns_.find(picture);
    if (it == rowRuns_.end() || it->second.width != width || it->second.height != height) return nullptr;
    return &it->second;
}

const RasterCoverage* SdlPictureCache::CoverageOf(std::uint64_t picture, int width, int height) const {
    const auto it = coverage_.find(picture);
    if (it == coverage_.end() || it->second.width != width || it->second.height != height) return nullptr;
    return &it->second.coverage;
}

void SdlPictureCache::Prepare(const std::string& file, float width, float height) {
    if (file.empty()) return;
    FileState& state = StateOf(file);
    if (state.failed || state.format != Format::Svg || !LearnSize(file, state)) return;
    const SvgSize size = GetSvgSize(state, width, height);
    if (textures_.Contains(size.key) || prepared_.count(size.key) != 0) return;
    const std::string* source = Source(file, state);
    if (!source) return;
    prepared_[size.key] = Prepared{pool_->Submit(*source, size.width, size.height), size.width, size.height};
}

void SdlPictureCache::PrepareAtDrawnSize(const std::string& file, int width, int height) {
    if (file.empty()) return;
    FileState& state = StateOf(file);
    if (state.failed) return;
    // The same choice as GetAtDrawnSize's: what it serves as Get serves it is prepared as such.
    const auto asGet = [&] { Prepare(file, static_cast<float>(width), static_cast<float>(height)); };
    if (state.format != Format::Svg || width <= 0 || height <= 0 || width > maxTextureSize_ || height > maxTextureSize_) {
        return asGet();
    }
    if (!LearnSize(file, state)) return;
    if (state.naturalWidth <= 0.0f) return asGet();
    const std::uint64_t key = DrawnSizeKey(state.id, SizeStep(width), SizeStep(height));
    // A raster in the step serves until the size has settled; only a picture with none is made.
    if (textures_.Contains(key) || prepared_.count(key) != 0) return;
    const std::string* source = Source(file, state);
    if (!source) return;
    prepared_[key] = Prepared{
        pool_->Submit(SvgFillingDocument(*source, state.naturalWidth, state.naturalHeight, width, height), width, height),
        width, height};
}

void SdlPictureCache::EndFrame() {
    ++frame_;
    textures_.EndFrame();
    for (auto& [key, prepared] : prepared_) pool_->Abandon(prepared.ticket);
    prepared_.clear();
}

bool SdlPictureCache::TakePrepared(std::uint64_t key, int width, int height, SdlSurfacePtr& surface,
                                   std::string& error) {
    auto it = prepared_.find(key);
    if (it == prepared_.end()) return false;
    const Prepared prepared = std::move(it->second);
    prepared_.erase(it);
    if (prepared.width != width || prepared.height != height) {
        pool_->Abandon(prepared.ticket);
        return false;
    }
    surface = pool_->Take(prepared.ticket, error);
    return true;
}

void SdlPictureCache::Measure(SDL_Surface& surface, int width, int height, std::uint64_t picture,
                              const std::string* svg, int askedWidth, int askedHeight) {
    if (!measureCoverage_ || !CoverageWorthMeasuring(width, height)) return;
    // Kept with the raster when it was first measured (or at build time): reading every pixel's
    // alpha again took about 80 ms of a slowed phone's first menu in the browser.
    const MeasuredArea area{width, height, kCoverageBlock};
    const bool keeps = disk_ && svg;
    std::optional<RasterCoverage> coverage = keeps ? disk_->LoadCoverage(*svg, askedWidth, askedHeight, area) : std::nullopt;
    if (!coverage) {
        coverage = MeasureSurfaceCoverage(surface, width, height);
        if (keeps) disk_->StoreCoverage(*svg, askedWidth, askedHeight, area, *coverage);
    }
    coverage_[picture] = MeasuredCoverage{width, height, *coverage};
}

void SdlPictureCache::MeasureRows(SDL_Surface& surface, int width, int height, std::uint64_t picture) {
    if (rowRunsFrom_ <= 0 || static_cast<long long>(width) * height < rowRunsFrom_ || surface.format->BytesPerPixel != 4 ||
        SDL_LockSurface(&surface) != 0) {
        return;
    }
    rowRuns_[picture] =
        platform::MeasureRowRuns(static_cast<const std::uint8_t*>(surface.pixels), width, height, surface.pitch, kRowRunBand);
    SDL_UnlockSurface(&surface);
}

SdlTexturePtr SdlPictureCache::Rasterise(const std::string& file, FileState& state, std::uint64_t key, int width,
                                         int height) {
    std::string error;
    SdlSurfacePtr surface;
    if (!TakePrepared(key, width, height, surface, error)) {
        const std::string* source = Source(file, state);
        if (!source) return nullptr;
        surface = pool_->Make(*source, width, height, error);
    }
    ++rasterisations_;
    if (!surface) {
        Fail(file, state, "SVG not rasterised: " + error);
        return nullptr;
    }
    if (measureCoverage_ && CoverageWorthMeasuring(surface->w, surface->h)) {
        Measure(*surface, surface->w, surface->h, key, Source(file, state), width, height);
    }
    MeasureRows(*surface, surface->w, surface->h, key);
    SdlTexturePtr texture = ToTexture(surface.get());
    if (!texture) Fail(file, state, std::string("no texture: ") + SDL_GetError());
    return texture;
}

SdlTexturePtr SdlPictureCache::LoadPng(const std::string& file, FileState& state) {
    std::string error;
    auto bytes = assets_.ReadAsset(file, &error);
    if (!bytes) {
        Fail(file, state, error.empty() ? "cannot be read" : error);
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SdlSurfacePtr surface(IMG_Load_RW(stream, 1));
    if (!surface) {
        Fail(file, state, std::string("PNG not decoded: ") + IMG_GetError());
        return nullptr;
    }
    SdlTexturePtr texture = ToTexture(surface.get());
    if (!texture) Fail(file, state, std::string("no texture: ") + SDL_GetError());
    return texture;
}

SdlTexturePtr SdlPictureCache::ToTexture(SDL_Surface* surface) {
    // The texture is a copy of the raster: what the budget drops for it goes first, or the raster,
    // its copy and a full cache would all be held at once.
    textures_.MakeRoom(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4);
    // On the software renderer, the pages of a raster's clear rows go back to the system.
    SdlTexturePtr texture = MakeClearPageTexture(renderer_, surface);
    if (!texture) texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture;
}

} // namespace platform
