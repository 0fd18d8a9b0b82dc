#include "platform/sdl/clear_page_release.h"

#include <cstdint>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

#if defined(__linux__)
namespace {
bool AllZero(const unsigned char* page, std::size_t size) {
    // Wide words, and an early way out: a page with content usually shows it in its first bytes.
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    for (std::size_t at = 0; at + kWord <= size; at += kWord) {
        std::uint64_t word;
        std::memcpy(&word, page + at, kWord);
        if (word != 0) return false;
    }
    return true;
}
} // namespace

std::size_t ReleaseClearPages(void* start, std::size_t bytes) {
    static const std::size_t pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    if (!start || bytes < pageSize) return 0;
    const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t first = (begin + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t end = (begin + bytes) / pageSize * pageSize;
    std::size_t released = 0;
    // Neighbouring clear pages go in one call: a clear band of a picture is many pages long.
    std::uintptr_t runStart = 0;
    std::size_t runLength = 0;
    const auto endRun = [&] {
        if (runLength > 0 && madvise(reinterpret_cast<void*>(runStart), runLength, MADV_DONTNEED) == 0) {
            released += runLength;
        }
        runLength = 0;
    };
    for (std::uintptr_t page = first; page < end; page += pageSize) {
        if (AllZero(reinterpret_cast<const unsigned char*>(page), pageSize)) {
            if (runLength == 0) runStart = page;
            runLength += pageSize;
        } else {
            endRun();
        }
    }
    endRun();
    return released;
}
#else
std::size_t ReleaseClearPages(void*, std::size_t) { return 0; }
#endif

} // namespace platform
