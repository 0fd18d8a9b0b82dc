#pragma once

#include "engine/render/draw_list.h"

#include <string>

namespace engine {

/// Where a frame's draw list ends up: an SDL window, an offscreen surface, or nothing.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// Pixels of the drawing surface.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Present(const DrawList& list, Color clear) = 0;
    /// Writes the last presented frame as PNG; false with a reason when it cannot.
    virtual bool SaveScreenshot(const std::string& file, std::string& error) = 0;
};

/// Draws nothing; for tests and benchmarks.
class NullRenderBackend : public RenderBackend {
public:
    NullRenderBackend(int w, int h) : width_(w), height_(h) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    void Resize(int w, int h) {
        width_ = w;
        height_ = h;
    }
    void Present(const DrawList& list, Color) override { lastCount_ = list.entries().size(); }
    bool SaveScreenshot(const std::string&, std::string& error) override {
        error = "this backend draws no pixels";
        return false;
    }
    std::size_t lastDrawCount() const { return lastCount_; }

private:
    int width_;
    int height_;
    std::size_t lastCount_ = 0;
};

} // namespace engine
