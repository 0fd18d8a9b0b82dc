#pragma once

#include "engine/core/log.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

/// The bytes libFuzzer hands a harness, as the text a reader is given.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Readers log what they skip; a million runs of that would drown the fuzzer's own report.
inline void SilenceLog() {
    static const bool silenced = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)silenced;
}

} // namespace fuzz
