/*
 * Joins the game and the browser page in both directions. The game leaves its callbacks in one
 * shared PageState; the visibility event, the animation frames and the exported C functions look
 * them up there when they run. Calls the other way go to Emscripten or the page's glue. A callback
 * that is not set is skipped or answered with a neutral value, so the page may call in before the
 * game has set it.
 */
#include "platform/web/web_page.h"

#include "platform/web/browser_glue.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <utility>

namespace platform {

namespace {

struct PageState {
    std::function<void(bool)> onHiddenChanged;
    std::function<void()> frame;
    std::function<std::string()> stateProvider;
    std::function<void()> wholeRedraw;
    std::function<double()> drawnPixels;
    std::string stateText;
};

// Built on first use, so the exported functions can reach it before any WebPage method has run.
PageState& State() {
    static PageState state;
    return state;
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (State().onHiddenChanged) State().onHiddenChanged(event->hidden != 0);
    return EM_FALSE;
}

void RunFrame(void*) {
    if (State().frame) State().frame();
}

} // namespace

void WebPage::Install(std::function<void(bool hidden)> onHiddenChanged) {
    // Stored before the event is hooked, so that the first event already finds it.
    State().onHiddenChanged = std::move(onHiddenChanged);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
    binwhirl_glue_install_page_hooks();
}

// A failed query counts as visible.
bool WebPage::Hidden() {
    EmscriptenVisibilityChangeEvent status{};
    return emscripten_get_visibility_status(&status) == EMSCRIPTEN_RESULT_SUCCESS && status.hidden != 0;
}

int WebPage::TakeBackPresses() { return binwhirl_glue_take_back_presses(); }

void WebPage::CanvasCssSize(double& width, double& height) {
    // Cleared first, so that a failed query does not leave the caller's old values standing as a
    // size.
    width = 0.0;
    height = 0.0;
    emscripten_get_element_css_size("#canvas", &width, &height);
}

double WebPage::DevicePixelRatio() { return emscripten_get_device_pixel_ratio(); }

double WebPage::NowSeconds() { return emscripten_get_now() / 1000.0; }

void WebPage::RunAnimationLoop(std::function<void()> frame) {
    // Kept in the shared state because the loop outlives this call and RunFrame, a plain function,
    // can capture nothing.
    State().frame = std::move(frame);
    // 0 frames per second: the browser's own pace (requestAnimationFrame). No simulated infinite
    // loop: the caller's stack unwinds normally and the loop lives on in the browser.
    emscripten_set_main_loop_arg(RunFrame, nullptr, 0, EM_FALSE);
}

void WebPage::NotifyFirstFrame() { binwhirl_glue_first_frame(); }

void WebPage::KeepCanvasPixels() { binwhirl_glue_keep_canvas_pixels(); }

void WebPage::LeaveGlExtensionsOff() { binwhirl_glue_leave_gl_extensions_off(); }

bool WebPage::CanvasKeepsPixels() { return binwhirl_glue_canvas_keeps_pixels() != 0; }

void WebPage::NotifyMenuReady() { binwhirl_glue_menu_ready(); }

void WebPage::ReportFailure(const std::string& message) { binwhirl_glue_report_failure(message.c_str()); }

void WebPage::SetStateProvider(std::function<std::string()> provider) { State().stateProvider = std::move(provider); }

void WebPage::SetWholeRedraw(std::function<void()> redraw) { State().wholeRedraw = std::move(redraw); }

void WebPage::SetDrawnPixels(std::function<double()> drawn) { State().drawnPixels = std::move(drawn); }

} // namespace platform

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* binwhirl_state_json() {
    auto& state = platform::State();
    // Without a provider the answer is the text null, which is still valid JSON. The text is held
    // in the shared state so that the returned pointer outlives this call; the next call replaces
    // it, so the page has to copy it before then.
    state.stateText = state.stateProvider ? state.stateProvider() : std::string("null");
    return state.stateText.c_str();
}

EMSCRIPTEN_KEEPALIVE void binwhirl_redraw_whole() {
    if (platform::State().wholeRedraw) platform::State().wholeRedraw();
}

// Answers 0 while no counter is set, the same as for a frame that drew nothing again.
EMSCRIPTEN_KEEPALIVE double binwhirl_last_drawn_pixels() {
    return platform::State().drawnPixels ? platform::State().drawnPixels() : 0.0;
}

} // extern "C"
