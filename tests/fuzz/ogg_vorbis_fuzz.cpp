// Sound files: a damaged Ogg Vorbis file is an error (a warning and silence for that clip), never a
// crash, a leak or a huge allocation, whether it is decoded at load or streamed as it plays.
#include "engine/audio/vorbis_decoder.h"
#include "engine/audio/vorbis_stream.h"
#include "tests/fuzz/fuzz_input.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string_view bytes = fuzz::Text(data, size);
    std::string error;
    const auto clip = engine::VorbisDecoder::Decode(bytes, "fuzz.ogg", error);
    if (!clip && error.empty()) std::abort();
    if (clip && clip->length() > engine::AudioClip::kMaxSeconds) std::abort();

    auto shared = std::make_shared<const std::string>(bytes);
    if (auto stream = engine::VorbisStream::Open(shared, error)) {
        std::vector<float> out(2 * 1024);
        // Enough reads to cover every input of max_len; a stream that never ends would be a hang.
        for (int i = 0; i < 4096; ++i) {
            if (stream->ReadStereo(out.data(), 1024) <= 0) break;
        }
        stream->Rewind();
        stream->ReadStereo(out.data(), 1024);
    }
    return 0;
}
