/*
 * Reads whole files from under one root folder. Paths given to Read, Fetch and Exists pass the
 * textual checks of UnsafeReason before they are joined to the root. Read does the work and
 * reports failure as an empty optional with a message; Fetch runs the same Read and leaves only
 * the delivery of its result to the function given at construction.
 */
#include "platform/storage/content_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {

/// Why the path is refused, or "" when it is safe.
std::string_view UnsafeReason(std::string_view path) {
    // Must come first, since front() on an empty view is undefined.
    if (path.empty()) return "the path is empty";
    // Joining an absolute path to the root with the / operator would discard the root.
    if (path.front() == '/') return "absolute paths are not allowed";
    if (path.find('\0') != std::string_view::npos) return "the path contains a NUL byte";
    if (path.find('\\') != std::string_view::npos) return "backslashes are not allowed (use '/')";
    if (path.find(':') != std::string_view::npos) return "':' is not allowed (drive letters, streams)";
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        // Catches "a//b" and also a trailing slash: after "art/" the search starts at the end of
        // the path and finds an empty last part.
        if (part.empty()) return "the path has an empty component";
        if (part == "..") return "'..' components are not allowed";
        if (part == ".") return "'.' components are not allowed";
        // The last part has passed, and an empty reason means the path is accepted.
        if (slash == std::string_view::npos) return {};
        start = slash + 1;
    }
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

} // namespace

ContentStore::ContentStore(fs::path root, PostToLaterFrame postToLaterFrame)
    : root_(std::move(root)), postToLaterFrame_(std::move(postToLaterFrame)) {
    // Fails here rather than at the first Fetch, where calling an empty function would throw.
    if (!postToLaterFrame_) throw std::invalid_argument("ContentStore needs a postToLaterFrame function");
}

std::string ContentStore::FolderProblem(const fs::path& root) {
    std::error_code ec;
    const fs::file_status status = fs::status(root, ec);
    // Asked before ec, because a missing folder can set ec as well and would then get the less
    // exact message.
    if (status.type() == fs::file_type::not_found) return "content folder not found: " + root.string();
    if (ec) return "content folder cannot be read: " + root.string() + ": " + ec.message();
    if (!fs::is_directory(status)) return "content folder is not a folder: " + root.string();
    // Listing it is what tells an unreadable folder; the game's own reads would only name the first
    // document they miss, which sends whoever reads the error looking in the wrong place.
    const fs::directory_iterator first(root, ec);
    if (ec) return "content folder cannot be read: " + root.string() + ": " + ec.message();
    // A default-made iterator is the end, so being equal to it at once means there are no entries.
    if (first == fs::directory_iterator()) return "content folder is empty: " + root.string();
    return {};
}

bool ContentStore::IsSafeRelativePath(std::string_view relativePath) { return UnsafeReason(relativePath).empty(); }

std::optional<std::string> ContentStore::Read(const std::string& relativePath, std::string* error) const {
    if (const std::string_view reason = UnsafeReason(relativePath); !reason.empty()) {
        SetError(error, "content: refused path " + Quoted(relativePath) + ": " + std::string(reason));
        return std::nullopt;
    }
    const fs::path file = root_ / relativePath;
    // Takes the error code as a value, so the strings built for the message can't disturb errno
    // before it is used.
    auto failure = [&](int code) {
        SetError(error, "content: cannot read " + Quoted(relativePath) + " (" + file.string() + "): " +
                            std::error_code(code, std::generic_category()).message());
        return std::nullopt;
    };
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failure(errno);
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        // Zero is the end of the file, so an empty file gives an empty string, not a failure.
        if (count == 0) break;
        if (count < 0) {
            // Saved before close, which may overwrite errno.
            const int code = errno;
            // A signal interrupted the read before it brought any bytes, so it is simply tried
            // again.
            if (code == EINTR) continue;
            ::close(fd);
            return failure(code);  // EISDIR for a folder
        }
        // A read may return less than the buffer holds, so only the bytes counted are added.
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return text;
}

void ContentStore::Fetch(const std::string& relativePath, FetchDone done) const {
    std::string error;
    // The file is read during this call, on the caller's time; only the callback waits.
    std::optional<std::string> text = Read(relativePath, &error);
    // std::function needs a copyable callable; the shared state keeps the text from being copied.
    auto result = std::make_shared<std::pair<std::optional<std::string>, std::string>>(std::move(text), std::move(error));
    // Captures the result and the callback but not the store, so the posted function doesn't need
    // the store to be alive. It moves the text out, so a second run would no longer deliver it.
    postToLaterFrame_([result, done = std::move(done)]() {
        if (done) done(std::move(result->first), result->second);
    });
}

bool ContentStore::Exists(const std::string& relativePath) const {
    if (!IsSafeRelativePath(relativePath)) return false;
    std::error_code ec;
    // A folder gives false, and so does a failed lookup, since ec takes the error instead of an
    // exception.
    return fs::is_regular_file(root_ / relativePath, ec);
}

} // namespace platform
