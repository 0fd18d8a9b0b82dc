#pragma once

#include "engine/render/render_backend.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

struct SDL_Renderer;

namespace engine {
class AssetReader;
}

namespace platform {

class SdlWindow;

/// Which of SDL's renderers draws into the window (BINWHIRL_RENDERER=auto|gpu|software).
enum class RendererChoice { Automatic, Gpu, Software };
/// Anything but "gpu" or "software" is automatic.
RendererChoice ParseRendererChoice(const std::string& text);
/// Whether an OpenGL renderer string names a driver that rasterises on the CPU (llvmpipe, swrast ...).
bool IsSoftwareGl(const std::string& glRenderer);
/// The GL_RENDERER string of a renderer's context; empty when it is not an OpenGL renderer.
std::string GlRendererString(SDL_Renderer* renderer);

/// Draws the runtime's draw lists with SDL's 2D renderer, into a window or into an offscreen
/// surface (SDL's software renderer, no display needed) for headless screenshots.
class SdlRenderBackend : public engine::RenderBackend {
public:
    struct Stats {
        std::size_t pictureTextures = 0;
        std::size_t pictureBytes = 0;
        std::size_t rasterisations = 0;
        std::size_t textTextures = 0;
        std::size_t drawnSizeCopies = 0; ///< pictures kept stretched to their drawn size (software only)
        std::size_t drawnSizeBytes = 0;
        std::size_t turnedSources = 0; ///< pictures kept in memory for turned draws (software only)
        std::size_t turnedSourceBytes = 0; ///< those and the turned draws kept as drawn
        /// Pixels the last Present drew again: the window's area for a whole frame, the areas that
        /// changed where only those are drawn, none for a frame left as it was.
        long long lastDrawnPixels = 0;
        /// Frames on a kept canvas in which a large picture moved up or down and was drawn again
        /// only where its rows change (SceneryShifts).
        std::size_t shiftedFrames = 0;
    };

    /// An accelerated renderer with vsync where a GPU draws; SDL's software renderer on the window's
    /// framebuffer where none is available or the OpenGL driver itself draws in software (or as
    /// BINWHIRL_RENDERER says). `knownGl`: the GL_RENDERER string already read for this display
    /// (SdlGlProbe), so that the automatic choice need not open an OpenGL renderer to read it. The
    /// window and the assets must outlive the backend.
    static std::unique_ptr<SdlRenderBackend> CreateForWindow(SdlWindow& window, const engine::AssetReader& assets,
                                                             std::string& error,
                                                             const std::optional<std::string>& knownGl = std::nullopt);
    /// Pixels stay in memory; the assets must outlive the backend.
    static std::unique_ptr<SdlRenderBackend> CreateOffscreen(int width, int height, const engine::AssetReader& assets,
                                                             std::string& error);
    ~SdlRenderBackend() override;

    int width() const override;
    int height() const override;
    void Present(const engine::DrawList& list, engine::Color clear) override;
    bool SaveScreenshot(const std::string& file, std::string& error) override;

    /// A window's frame is gone once presented; a screenshot of it needs the frame's draw list,
    /// which is copied every frame only when this is on (and only for a GPU: SDL's software
    /// renderer draws into the window's own surface, which keeps the frame).
    void KeepFramesForScreenshots(bool keep);
    /// The window keeps its pixels from one frame to the next (a browser canvas that preserves its
    /// drawing buffer): a GPU renderer then draws again only where a frame differs from the last.
    void RedrawOnlyChanges(bool on);
    /// Draws the frame last presented again over all of the window, as on a window that keeps no
    /// pixels (frames kept for screenshots only): a kept canvas must show the same as that.
    void RedrawLastFrameWhole();
    /// Whether the last Present showed something new (always true offscreen); a window leaves a
    /// frame that did not change on screen.
    bool lastFrameChanged() const;

    /// Takes the window's current drawable size (after SdlWindow reports a resize); offscreen
    /// surfaces keep theirs.
    void Resize();

    /// SDL's name of the renderer in use, such as "opengl" or "software".
    std::string rendererName() const;
    Stats stats() const;

private:
    struct Impl;
    explicit SdlRenderBackend(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

} // namespace platform
