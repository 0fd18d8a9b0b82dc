#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

/// The two file operations behind the stored preferences. The store reaches the disk only through
/// this, so that a test can make a file that exists fail to read, which a root user (as in CI)
/// cannot arrange with permissions.
///
/// Both may be called from the store's writer thread; an implementation must allow that.
class PreferenceFileAccess {
public:
    enum class ReadStatus { Read, Missing, Failed };
    /// Replace writes `<file><marker><process id>` first; a leftover one is an unfinished write.
    static constexpr const char* kTempMarker = ".tmp-";
    /// The game stores a few kilobytes; a file larger than this is not one the game wrote. Read
    /// stops one byte past it, so that a huge file costs no more than that to recognise.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    virtual ~PreferenceFileAccess() = default;

    /// The whole file into `bytes`. Missing only when there is no such file; any other failure
    /// (permissions, an I/O error, too many open files) is Failed with a short `problem`.
    virtual ReadStatus Read(const std::filesystem::path& file, std::string* bytes, std::string* problem) = 0;
    /// Replaces `target` so that at every instant it holds either the old or the new complete text,
    /// also across a power cut once this returns. Returns "" or the problem.
    virtual std::string Replace(const std::filesystem::path& target, const std::string& bytes) = 0;

    /// The real disk, through POSIX calls.
    static PreferenceFileAccess& Disk();
};

} // namespace platform
