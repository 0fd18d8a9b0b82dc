/*
 * Plays a video by decoding it on a worker thread and publishing the due frames from the caller's
 * thread. Open builds a Decoder, lets it open the file and starts its worker, which keeps a short
 * queue of RGBA frames filled. Update moves the position on, takes the due frame from the queue
 * and publishes it to the shared StreamPicture. The queue and the ended, quit and rewind flags are
 * shared under one mutex, and one condition variable wakes either side. Stop asks the worker to
 * seek back; Unload joins it.
 */
#include "platform/video/ffmpeg/ffmpeg_video_player.h"

#include "engine/core/log.h"
#include "engine/render/stream_picture.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

namespace {

// The worker sleeps once this many frames are queued, which bounds the memory: at 640x360 four
// frames take about 3.7 MB.
constexpr std::size_t kFramesAhead = 4;

std::string AvError(const FfmpegLibrary& av, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av.av_strerror(code, text, sizeof text);
    return text;
}

// The time counts from the stream's start time. The pixels are rows of width * 4 bytes without
// gaps, followed by spare bytes.
struct DecodedFrame {
    double timeMs = 0.0;
    std::vector<std::uint8_t> rgba;
};

} // namespace

/// Owns the FFmpeg objects; only the worker thread touches them after Start.
struct FfmpegVideoPlayer::Decoder {
    explicit Decoder(const FfmpegLibrary& library) : av(library) {}

    // Borrowed, so the table must outlive the Decoder and its worker.
    const FfmpegLibrary& av;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    int stream = -1;
    // The sizes and times from here to msPerTick are set by OpenFile before the worker starts and
    // do not change afterwards, so both threads read them without the lock.
    int width = 0;
    int height = 0;
    double durationMs = 0.0;
    double msPerTick = 0.0;
    // Shared with whoever called picture(), so a picture handed out stays valid after Unload.
    std::shared_ptr<engine::StreamPicture> picture = std::make_shared<engine::StreamPicture>();

    // Guards queue, ended, quit and rewind.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<DecodedFrame> queue;
    bool ended = false;      ///< the worker has decoded the last frame
    bool quit = false;
    // Set by Stop and cleared by the worker; while it is set, a frame being decoded belongs to the
    // old position.
    bool rewind = false;
    std::thread worker;

    ~Decoder() {
        {
            // Setting quit under the lock keeps the worker from missing it between testing its
            // condition and going to sleep.
            std::lock_guard lock(mutex);
            quit = true;
        }
        wake.notify_all();
        // The join must come before the frees, as the worker may still be inside DecodeOne. After
        // a failed OpenFile there is no thread to join, and the FFmpeg frees accept the null
        // pointers left by the steps not reached.
        if (worker.joinable()) worker.join();
        av.sws_freeContext(scaler);
        av.av_frame_free(&frame);
        av.av_packet_free(&packet);
        av.avcodec_free_context(&codec);
        av.avformat_close_input(&format);
    }

    /// Empty when it opened; the reason otherwise.
    std::string OpenFile(const std::string& file) {
        int rc = av.avformat_open_input(&format, file.c_str(), nullptr, nullptr);
        if (rc < 0) return AvError(av, rc);
        rc = av.avformat_find_stream_info(format, nullptr);
        if (rc < 0) return AvError(av, rc);
        const AVCodec* decoderCodec = nullptr;
        stream = av.av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoderCodec, 0);
        if (stream < 0 || !decoderCodec) return "no video stream";
        AVStream* s = format->streams[stream];
        codec = av.avcodec_alloc_context3(decoderCodec);
        if (!codec) return "out of memory";
        av.avcodec_parameters_to_context(codec, s->codecpar);
        rc = av.avcodec_open2(codec, decoderCodec, nullptr);
        if (rc < 0) return AvError(av, rc);
        width = codec->width;
        height = codec->height;
        if (width <= 0 || height <= 0) return "no picture size";
        msPerTick = 1000.0 * av_q2d(s->time_base);
        // FFmpeg gives the duration in microseconds: 2,500,000 becomes 2500 ms. An unknown
        // duration is negative and leaves 0.
        if (format->duration > 0) durationMs = static_cast<double>(format->duration) * 1000.0 / AV_TIME_BASE;
        frame = av.av_frame_alloc();
        packet = av.av_packet_alloc();
        if (!frame || !packet) return "out of memory";
        return {};
    }

    // Call only after OpenFile has returned an empty string, since Run uses the codec, frame and
    // packet without checking them.
    void Start() { worker = std::thread([this] { Run(); }); }

    bool ConvertFrame(DecodedFrame& out) {
        // Reuses the scaler while the frame's size and format stay the same and replaces it when
        // they change, so the result must be stored back. The output keeps the size found at
        // opening.
        scaler = av.sws_getCachedContext(scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                      width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return false;
        // swscale may write a little past the last row with its vector code.
        out.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 + 64);
        std::uint8_t* planes[1] = {out.rgba.data()};
        const int strides[1] = {width * 4};
        av.sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
        const std::int64_t ticks = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
        const std::int64_t start = format->streams[stream]->start_time != AV_NOPTS_VALUE ? format->streams[stream]->start_time : 0;
        // With a time base of 1/25 a tick is 40 ms, so tick 5 in a stream that starts at tick 2
        // gives 120 ms. A frame without any timestamp gets 0 and is due at once.
        out.timeMs = ticks == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(ticks - start) * msPerTick;
        return true;
    }

    /// Next decoded frame; false at the end of the file or on an error.
    bool DecodeOne(DecodedFrame& out) {
        for (;;) {
            // Asks for a frame before feeding a packet, because one packet may yield several
            // frames or none. EAGAIN means the decoder needs more input.
            const int received = av.avcodec_receive_frame(codec, frame);
            if (received == 0) {
                const bool ok = ConvertFrame(out);
                av.av_frame_unref(frame);
                if (ok) return true;
                continue;
            }
            if (received == AVERROR_EOF) return false;
            if (received != AVERROR(EAGAIN)) return false;
            const int read = av.av_read_frame(format, packet);
            if (read < 0) {
                // A failed read is treated as the end of the file. The loop then collects the
                // remaining frames until the decoder reports AVERROR_EOF.
                av.avcodec_send_packet(codec, nullptr); // drain what the decoder holds
                continue;
            }
            if (packet->stream_index == stream) av.avcodec_send_packet(codec, packet);
            // Each packet read holds a reference that must be released, also when it belongs to
            // another stream.
            av.av_packet_unref(packet);
        }
    }

    void Run() {
        for (;;) {
            {
                std::unique_lock lock(mutex);
                // After the last frame only a rewind or quit wakes the worker for more work.
                wake.wait(lock, [this] { return quit || rewind || (!ended && queue.size() < kFramesAhead); });
                if (quit) return;
                if (rewind) {
                    rewind = false;
                    ended = false;
                    queue.clear();
                    lock.unlock();
                    av.av_seek_frame(format, stream, 0, AVSEEK_FLAG_BACKWARD);
                    // Drops frames held from the old position and lets a fully drained decoder
                    // accept packets again.
                    av.avcodec_flush_buffers(codec);
                    continue;
                }
            }
            DecodedFrame next;
            // Decodes without the lock, so Update and Stop need not wait for a slow frame.
            const bool got = DecodeOne(next);
            std::lock_guard lock(mutex);
            if (rewind) continue; // a frame from before the rewind
            if (got) {
                queue.push_back(std::move(next));
            } else {
                ended = true;
            }
            wake.notify_all();
        }
    }
};

FfmpegVideoPlayer::FfmpegVideoPlayer(std::filesystem::path contentRoot, bool waitForFrames, Loader loader)
    : root_(std::move(contentRoot)), waitForFrames_(waitForFrames), loader_(loader) {}

FfmpegVideoPlayer::~FfmpegVideoPlayer() = default;

void FfmpegVideoPlayer::Open(const std::string& path) {
    // Joins the previous worker and resets position and failure before the new file is tried.
    Unload();
    std::string problem;
    const FfmpegLibrary* library = loader_(problem);
    std::unique_ptr<Decoder> decoder = library ? std::make_unique<Decoder>(*library) : nullptr;
    if (decoder) problem = decoder->OpenFile((root_ / path).string());
    // The text alone decides failure, so a loader that returns null must also fill in the problem.
    if (!problem.empty()) {
        engine::Log::Error("video " + path + ": " + problem);
        failed_ = true;
        state_ = State::AtEnd;
        return;
    }
    decoder_ = std::move(decoder);
    decoder_->Start();
    state_ = State::Ready;
}

// Does nothing at the end of the video; Stop has to bring the state back to Ready first.
void FfmpegVideoPlayer::Play() {
    if (state_ == State::Ready || state_ == State::Paused) state_ = State::Playing;
}

void FfmpegVideoPlayer::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void FfmpegVideoPlayer::Stop() {
    if (!decoder_) return;
    {
        std::lock_guard lock(decoder_->mutex);
        // Only the request is made here; the worker does the seek itself, as it may be using the
        // FFmpeg objects at this moment.
        decoder_->rewind = true;
        decoder_->queue.clear();
    }
    decoder_->wake.notify_all();
    positionMs_ = 0.0;
    state_ = State::Ready;
}

void FfmpegVideoPlayer::Unload() {
    decoder_.reset();
    state_ = State::Unloaded;
    positionMs_ = 0.0;
    failed_ = false;
}

void FfmpegVideoPlayer::Update(double seconds) {
    if (!decoder_) return;
    if (state_ == State::Playing && seconds > 0.0) positionMs_ += seconds * 1000.0;
    Decoder& d = *decoder_;
    std::unique_lock lock(d.mutex);
    if (waitForFrames_) {
        // Until the decoder is past the position (a frame later than it is queued) or at its end.
        d.wake.wait(lock, [&] {
            // A full queue must end the wait, because the worker adds nothing more until a frame
            // is taken.
            return d.rewind || d.ended || d.queue.size() >= kFramesAhead || (!d.queue.empty() && d.queue.back().timeMs > positionMs_);
        });
    }
    if (d.rewind) return;
    // The newest frame that is due; older ones are dropped unseen after a stall.
    DecodedFrame* due = nullptr;
    // With frames at 0, 40, 80 and 120 ms and the position at 90, the first two are dropped and
    // the one at 80 is due.
    while (!d.queue.empty() && d.queue.front().timeMs <= positionMs_) {
        if (d.queue.size() > 1 && d.queue[1].timeMs <= positionMs_) {
            d.queue.pop_front();
            continue;
        }
        due = &d.queue.front();
        break;
    }
    // Before anything is published, the first queued frame is shown even if its time has not come.
    // It then stays queued and is published again when due.
    const bool firstPicture = d.picture->version() == 0 && !d.queue.empty();
    if (due || firstPicture) {
        DecodedFrame& shown = due ? *due : d.queue.front();
        d.picture->Publish(d.width, d.height, shown.rgba.data());
        if (due) d.queue.pop_front();
        d.wake.notify_all();
    }
    // The last frame stays up for its remaining time: if it is at 960 ms of 1000, the end comes at
    // 1000. Without a known duration the end comes as soon as the queue is empty.
    if (state_ == State::Playing && d.ended && d.queue.empty() && (d.durationMs <= 0.0 || positionMs_ >= d.durationMs)) {
        if (d.durationMs > 0.0) positionMs_ = d.durationMs;
        state_ = State::AtEnd;
    }
}

std::int64_t FfmpegVideoPlayer::durationMs() const {
    return decoder_ ? static_cast<std::int64_t>(decoder_->durationMs) : 0;
}

float FfmpegVideoPlayer::aspect() const {
    return decoder_ && decoder_->height > 0 ? static_cast<float>(decoder_->width) / static_cast<float>(decoder_->height) : 0.0f;
}

std::shared_ptr<const engine::StreamPicture> FfmpegVideoPlayer::picture() const {
    return decoder_ ? decoder_->picture : nullptr;
}

} // namespace platform
