#include "engine/audio/vorbis_slice_decoder.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int kChunkFrames = 4096;
}

std::unique_ptr<VorbisSliceDecoder> VorbisSliceDecoder::Open(std::shared_ptr<const std::string> bytes, std::string name,
                                                             std::string& error) {
    auto stream = VorbisStream::Open(std::move(bytes), error);
    if (!stream) return nullptr;
    return std::unique_ptr<VorbisSliceDecoder>(new VorbisSliceDecoder(std::move(stream), std::move(name)));
}

VorbisSliceDecoder::VorbisSliceDecoder(std::unique_ptr<VorbisStream> stream, std::string name)
    : stream_(std::move(stream)), name_(std::move(name)), chunk_(static_cast<std::size_t>(kChunkFrames) * 2) {
    const int rate = stream_->sampleRate();
    // The length in the last page is only a hint (a corrupt one could claim hours), so the
    // reservation is capped and every step checks the real count as it goes.
    maxFrames_ = static_cast<std::size_t>(AudioClip::kMaxSeconds * rate);
    if (stream_->frames() > 0 && static_cast<std::size_t>(stream_->frames()) <= maxFrames_) {
        decoded_.reserve(static_cast<std::size_t>(stream_->frames()) * 2);
    }
}

bool VorbisSliceDecoder::Step(int maxFrames) {
    int left = std::max(maxFrames, 1);
    while (!done_ && left > 0) {
        const int got = stream_->ReadStereo(chunk_.data(), std::min(kChunkFrames, left));
        if (got < 0) {
            error_ = "corrupt stream";
            done_ = true;
            break;
        }
        if (got == 0) {
            done_ = true;
            break;
        }
        frames_ += static_cast<std::size_t>(got);
        left -= got;
        if (frames_ > maxFrames_) {
            error_ = "longer than " + std::to_string(static_cast<int>(AudioClip::kMaxSeconds)) + " seconds";
            done_ = true;
            break;
        }
        decoded_.insert(decoded_.end(), chunk_.begin(), chunk_.begin() + static_cast<std::ptrdiff_t>(got) * 2);
    }
    return done_;
}

std::shared_ptr<AudioClip> VorbisSliceDecoder::Finish(std::string& error) {
    if (!done_) {
        error = "not decoded to the end";
        return nullptr;
    }
    if (!error_.empty()) {
        error = error_;
        return nullptr;
    }
    if (frames_ == 0) {
        error = "no samples";
        return nullptr;
    }
    auto clip = AudioClip::FromInterleaved(name_, decoded_.data(), frames_, 2, stream_->sampleRate());
    if (!clip) error = "could not convert the samples";
    // The decoded frames are in the clip now; the copy made here is not needed again.
    std::vector<float>().swap(decoded_);
    return clip;
}

} // namespace engine
