/*
 * Fills a table of FFmpeg function pointers at run time, so callers reach FFmpeg through the table
 * rather than by linking to it. Shared runs LoadInto once for the whole process, and LoadInto
 * opens four libraries and looks up each function by name. The outcome, good or bad, stays in one
 * static Loaded that later calls read.
 */
#include "platform/video/ffmpeg/ffmpeg_library.h"

#include "platform/loading/shared_library.h"

#include <memory>
#include <mutex>

namespace platform {

namespace {

// The major versions the headers are of: a library of another one would not match them.
#define BINWHIRL_SONAME(lib, major) lib ".so." AV_STRINGIFY(major)

// The table may be used only when ok is true; after a failed load some of its pointers can still
// be null.
struct Loaded {
    FfmpegLibrary functions;
    bool ok = false;
    std::string error;
};

bool LoadInto(FfmpegLibrary& f, std::string& error) {
    // The name carries the major version of the headers: with a major of 60 this asks for
    // libavformat.so.60.
    const auto format = SharedLibrary::Open({BINWHIRL_SONAME("libavformat", LIBAVFORMAT_VERSION_MAJOR)}, error);
    const auto codec = SharedLibrary::Open({BINWHIRL_SONAME("libavcodec", LIBAVCODEC_VERSION_MAJOR)}, error);
    const auto util = SharedLibrary::Open({BINWHIRL_SONAME("libavutil", LIBAVUTIL_VERSION_MAJOR)}, error);
    const auto scale = SharedLibrary::Open({BINWHIRL_SONAME("libswscale", LIBSWSCALE_VERSION_MAJOR)}, error);
    if (!format || !codec || !util || !scale) return false;
    // The chain stops at the first name that is not found and leaves the later pointers null, so
    // the table counts only as a whole.
    return format->Find("avformat_open_input", f.avformat_open_input, error) &&
           format->Find("avformat_find_stream_info", f.avformat_find_stream_info, error) &&
           format->Find("avformat_close_input", f.avformat_close_input, error) &&
           format->Find("av_find_best_stream", f.av_find_best_stream, error) &&
           format->Find("av_read_frame", f.av_read_frame, error) &&
           format->Find("av_seek_frame", f.av_seek_frame, error) &&
           codec->Find("avcodec_alloc_context3", f.avcodec_alloc_context3, error) &&
           codec->Find("avcodec_parameters_to_context", f.avcodec_parameters_to_context, error) &&
           codec->Find("avcodec_open2", f.avcodec_open2, error) &&
           codec->Find("avcodec_send_packet", f.avcodec_send_packet, error) &&
           codec->Find("avcodec_receive_frame", f.avcodec_receive_frame, error) &&
           codec->Find("avcodec_flush_buffers", f.avcodec_flush_buffers, error) &&
           codec->Find("avcodec_free_context", f.avcodec_free_context, error) &&
           codec->Find("av_packet_alloc", f.av_packet_alloc, error) &&
           codec->Find("av_packet_unref", f.av_packet_unref, error) &&
           codec->Find("av_packet_free", f.av_packet_free, error) &&
           util->Find("av_frame_alloc", f.av_frame_alloc, error) &&
           util->Find("av_frame_unref", f.av_frame_unref, error) &&
           util->Find("av_frame_free", f.av_frame_free, error) &&
           util->Find("av_strerror", f.av_strerror, error) &&
           scale->Find("sws_getCachedContext", f.sws_getCachedContext, error) &&
           scale->Find("sws_scale", f.sws_scale, error) &&
           scale->Find("sws_freeContext", f.sws_freeContext, error);
}

} // namespace

const FfmpegLibrary* FfmpegLibrary::Shared(std::string& error) {
    static Loaded loaded;
    static std::once_flag once;
    // Threads that arrive during the first load wait here for its result. A failed load also uses
    // up the flag, so it is not tried again.
    std::call_once(once, [] { loaded.ok = LoadInto(loaded.functions, loaded.error); });
    if (!loaded.ok) {
        error = "FFmpeg cannot be loaded: " + loaded.error;
        return nullptr;
    }
    return &loaded.functions;
}

} // namespace platform
