#pragma once

// The browser's <video> element, driven from platform/web/video_element.js. Ids come from create;
// every other call with an unknown id does nothing.
extern "C" {
int binwhirl_video_create(void);
/// Fetches the file at `url` (relative to the page) and readies an element for it, hidden.
void binwhirl_video_open(int id, const char* url);
void binwhirl_video_play(int id);
void binwhirl_video_pause(int id);
void binwhirl_video_stop(int id);
/// Removes the element and lets go of the downloaded file.
void binwhirl_video_unload(int id);
/// The element's place in pixels of the drawing surface, top-left origin.
void binwhirl_video_set_rect(int id, float x, float y, float width, float height, int visible);
/// Six values: state (as VideoPlayer::State), position ms, length ms (0 unknown), failed (0/1),
/// picture width and height in pixels (0 unknown).
void binwhirl_video_read(int id, double* out);
}
