#pragma once

#include "engine/render/render_backend.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {
class AssetReader;
}

namespace platform {

class SdlWindow;

/// Draws the runtime's draw lists with SDL's 2D renderer, into a window or into an offscreen
/// surface (SDL's software renderer, no display needed) for headless screenshots.
class SdlRenderBackend : public engine::RenderBackend {
public:
    struct Stats {
        std::size_t pictureTextures = 0;
        std::size_t pictureBytes = 0;
        std::size_t rasterisations = 0;
        std::size_t textTextures = 0;
    };

    /// An accelerated renderer with vsync, or SDL's software one where none is available. The window
    /// and the assets must outlive the backend.
    static std::unique_ptr<SdlRenderBackend> CreateForWindow(SdlWindow& window, const engine::AssetReader& assets,
                                                             std::string& error);
    /// Pixels stay in memory; the assets must outlive the backend.
    static std::unique_ptr<SdlRenderBackend> CreateOffscreen(int width, int height, const engine::AssetReader& assets,
                                                             std::string& error);
    ~SdlRenderBackend() override;

    int width() const override;
    int height() const override;
    void Present(const engine::DrawList& list, engine::Color clear) override;
    bool SaveScreenshot(const std::string& file, std::string& error) override;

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
