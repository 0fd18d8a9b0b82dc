#pragma once

// The browser functions the web platform calls, written in JavaScript in browser_glue.js.
extern "C" {
/// Mounts browser storage (IndexedDB) at `path` and reads what an earlier visit stored there; calls
/// done(ok, context) when the files are in place, ok 0 when they could not be read.
void binwhirl_glue_mount_persistent_folder(const char* path, void (*done)(int ok, void* context), void* context);
/// Writes the changed files of the mounted folder to browser storage, in the background.
void binwhirl_glue_persist_files(void);
/// Audio unlock on the first gesture, muting while hidden, the back button, resize nudges.
void binwhirl_glue_install_page_hooks(void);
/// Back-button presses since the last call.
int binwhirl_glue_take_back_presses(void);
void binwhirl_glue_vibrate(int milliseconds);
/// Buzz, pause, buzz ... in milliseconds: `count` ints at `onOffMilliseconds`, read at once.
void binwhirl_glue_vibrate_pattern(const int* onOffMilliseconds, int count);
void binwhirl_glue_keep_awake(int awake);
/// The WebGL context made next keeps the canvas's pixels from one frame to the next.
void binwhirl_glue_keep_canvas_pixels(void);
/// The WebGL context made next turns on none of the browser's WebGL extensions.
void binwhirl_glue_leave_gl_extensions_off(void);
/// Whether the current WebGL context keeps them (1) or clears them after each frame (0).
int binwhirl_glue_canvas_keeps_pixels(void);
/// Tells the page that the game has drawn its first frame.
void binwhirl_glue_first_frame(void);
/// Tells the page that the menu can first be played: drawn and taking taps.
void binwhirl_glue_menu_ready(void);
/// Tells the page that the game cannot start, and why.
void binwhirl_glue_report_failure(const char* message);
/// Starts a fetch of `url`; calls done(outcome, status, body, context) once, later, with outcome 0
/// answered, 1 network error, 2 timed out, 3 too large. `body` lives only during the call.
void binwhirl_glue_http_get(const char* url, int timeoutMs, int maxBytes,
                            void (*done)(int outcome, int status, const char* body, void* context), void* context);
/// The page's origin ("https://host:port") into the buffer, cut to size.
void binwhirl_glue_page_origin(char* buffer, int size);
}
