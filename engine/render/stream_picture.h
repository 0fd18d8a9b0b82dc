#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace engine {

/// A picture that changes while it is shown (a playing video): a decoder thread publishes whole
/// RGBA frames, the render backend uploads the newest one when its version has moved on.
class StreamPicture {
public:
    /// Copies one frame of width x height RGBA pixels, 4 bytes each, rows without padding.
    void Publish(int width, int height, const std::uint8_t* rgba) {
        std::lock_guard lock(mutex_);
        width_ = width;
        height_ = height;
        pixels_.assign(rgba, rgba + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        ++version_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        width_ = height_ = 0;
        pixels_.clear();
        ++version_;
    }
    /// Calls read(width, height, pixels, version) under the lock; pixels is null while there is no frame.
    template <typename Reader>
    void Read(Reader&& read) const {
        std::lock_guard lock(mutex_);
        read(width_, height_, pixels_.empty() ? nullptr : pixels_.data(), version_);
    }
    std::uint64_t version() const {
        std::lock_guard lock(mutex_);
        return version_;
    }

private:
    mutable std::mutex mutex_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 0;
};

} // namespace engine
