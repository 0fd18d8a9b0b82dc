/*
 * Lets libvorbisfile read a string in memory as if it were a file, and hands out interleaved
 * stereo floats. Open checks the signature, opens the decoder over the memory callbacks and
 * refuses layouts it can't deliver before a stream exists. ReadStereo then pulls blocks until the
 * buffer is full, the stream ends or an error stops it. Impl holds both the byte cursor and the
 * decoder state.
 */
#include "engine/audio/vorbis_stream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// A holed stream returns OV_HOLE once per hole; a stream that returns nothing but holes is as good
// as damaged, so reading gives up after this many in a row.
constexpr int kMaxHolesInARow = 64;

// offset stays between 0 and the size of bytes; ReadMemory relies on that when it subtracts the
// two.
struct MemoryFile {
    std::shared_ptr<const std::string> bytes;
    std::size_t offset = 0;
};

// Follows fread: it counts whole items, not bytes. With size 4, count 10 and 18 bytes left it
// copies 4 items and returns 4, leaving 2 bytes unread.
std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto& file = *static_cast<MemoryFile*>(source);
    if (size == 0) return 0;
    const std::size_t left = file.bytes->size() - file.offset;
    const std::size_t items = std::min(count, left / size);
    std::memcpy(out, file.bytes->data() + file.offset, items * size);
    file.offset += items * size;
    return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(source);
    const auto size = static_cast<ogg_int64_t>(file.bytes->size());
    ogg_int64_t target = offset;
    if (whence == SEEK_CUR) target += static_cast<ogg_int64_t>(file.offset);
    if (whence == SEEK_END) target += size;
    // A target equal to size is allowed, because libvorbisfile seeks to the end and asks
    // TellMemory to learn the length.
    if (target < 0 || target > size) return -1;
    file.offset = static_cast<std::size_t>(target);
    return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->offset); }

std::string DescribeOpenError(int code) {
    switch (code) {
    case OV_ENOTVORBIS: return "not an Ogg Vorbis stream";
    case OV_EREAD: return "truncated stream";
    case OV_EVERSION: return "unsupported Vorbis version";
    case OV_EBADHEADER: return "corrupt stream header";
    case OV_EFAULT: return "decoder fault";
    default: return "could not open the stream (code " + std::to_string(code) + ")";
    }
}

} // namespace

struct VorbisStream::Impl {
    MemoryFile file;
    OggVorbis_File vorbis{};
    bool open = false;
    int rate = 0;
    std::int64_t frames = 0;

    // Open's refusals after a successful open rely on this to release the decoder. The body runs
    // before the members are destroyed, so file is still there for ov_clear.
    ~Impl() {
        if (open) ov_clear(&vorbis);
    }
};

std::unique_ptr<VorbisStream> VorbisStream::Open(std::shared_ptr<const std::string> bytes, std::string& error) {
    if (!bytes || bytes->size() < 4 || bytes->compare(0, 4, "OggS") != 0) {
        error = "not an Ogg stream";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->file.bytes = std::move(bytes);
    // There is no close callback, as the shared pointer in MemoryFile owns the bytes. The decoder
    // keeps the address of impl->file, so Impl must stay on the heap and not be copied or moved.
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    const int code = ov_open_callbacks(&impl->file, &impl->vorbis, nullptr, 0, callbacks);
    if (code != 0) {
        error = DescribeOpenError(code);
        return nullptr; // ov_open_callbacks cleans up after itself when it fails
    }
    impl->open = true;
    const vorbis_info* info = ov_info(&impl->vorbis, -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        error = "unsupported channel count " + std::to_string(info ? info->channels : 0) + " (mono or stereo only)";
        return nullptr;
    }
    if (info->rate < 1000 || info->rate > 384000) {
        error = "implausible sample rate " + std::to_string(info->rate);
        return nullptr;
    }
    impl->rate = static_cast<int>(info->rate);
    const ogg_int64_t total = ov_pcm_total(&impl->vorbis, -1);
    // ov_pcm_total gives a negative code on failure, which becomes 0 here, meaning no known
    // length.
    impl->frames = total > 0 ? total : 0;
    return std::unique_ptr<VorbisStream>(new VorbisStream(std::move(impl)));
}

VorbisStream::VorbisStream(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because the unique_ptr can delete Impl only where its type is complete.
VorbisStream::~VorbisStream() = default;

int VorbisStream::sampleRate() const { return impl_->rate; }

std::int64_t VorbisStream::frames() const { return impl_->frames; }

int VorbisStream::ReadStereo(float* out, int maxFrames) {
    int written = 0;
    int holes = 0;
    while (written < maxFrames) {
        float** channels = nullptr;
        int link = 0;
        // One call often yields fewer frames than asked for, hence the loop; asking for just the
        // remainder keeps the writes inside out.
        const long got = ov_read_float(&impl_->vorbis, &channels, maxFrames - written, &link);
        if (got == OV_HOLE) {
            if (++holes > kMaxHolesInARow) return -1;
            continue;
        }
        if (got < 0) return written > 0 ? written : -1;
        if (got == 0) break;
        const vorbis_info* info = ov_info(&impl_->vorbis, link);
        // A chained file may change its layout from one link to the next; this game's never do.
        if (!info || info->channels < 1 || info->channels > 2 || info->rate != impl_->rate) return -1;
        const float* left = channels[0];
        // For mono both pointers name channel 0, so the one channel is written to both sides.
        const float* right = channels[info->channels == 2 ? 1 : 0];
        for (long i = 0; i < got; ++i) {
            out[(written + i) * 2] = left[i];
            out[(written + i) * 2 + 1] = right[i];
        }
        written += static_cast<int>(got);
    }
    return written;
}

bool VorbisStream::Rewind() { return ov_pcm_seek(&impl_->vorbis, 0) == 0; }

} // namespace engine
