#pragma once

#include <functional>
#include <string>

namespace platform {

/// The browser page around the game: its lifecycle, its back button, its animation frames and the
/// few calls the page makes into the game. One per program.
class WebPage {
public:
    /// Hooks the page's events; `onHiddenChanged(hidden)` runs inside the browser's visibility
    /// event, at once, because a hidden tab gets no more animation frames to notice it in.
    static void Install(std::function<void(bool hidden)> onHiddenChanged);
    static bool Hidden();
    /// Presses of the browser's back button since the last call.
    static int TakeBackPresses();

    /// The canvas' size in CSS pixels and the device pixel ratio.
    static void CanvasCssSize(double& width, double& height);
    static double DevicePixelRatio();
    static double NowSeconds();

    /// Calls `frame` on every animation frame of the browser from now on (none while hidden).
    static void RunAnimationLoop(std::function<void()> frame);
    static void NotifyFirstFrame();
    /// Before the renderer is made: its context turns on no WebGL extension (it needs none).
    static void LeaveGlExtensionsOff();
    /// Before the renderer is made: its canvas is to keep its pixels from one frame to the next.
    static void KeepCanvasPixels();
    /// After: whether the canvas does keep them.
    static bool CanvasKeepsPixels();
    static void NotifyMenuReady();
    /// Shows the player why the game cannot start, in place of the canvas.
    static void ReportFailure(const std::string& message);

    /// What the page's `binwhirl_state_json()` answers: the game state for tests and bug reports.
    static void SetStateProvider(std::function<std::string()> provider);
    /// What the page's `binwhirl_redraw_whole()` does: the last frame drawn again over all of the
    /// canvas, for tests that hold what the kept canvas shows against it.
    static void SetWholeRedraw(std::function<void()> redraw);
    /// What the page's `binwhirl_last_drawn_pixels()` answers: how many pixels the last frame drew
    /// again, for measuring what a kept canvas spares.
    static void SetDrawnPixels(std::function<double()> drawn);
};

} // namespace platform
