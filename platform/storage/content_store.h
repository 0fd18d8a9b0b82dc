#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Read-only access to the game's documents under one root folder (the `content/` folder).
///
/// Paths are relative to the root, with '/' separators, and must pass IsSafeRelativePath: every
/// operation refuses anything that could reach outside the root.
class ContentStore {
public:
    /// Runs the given callback on a later frame, on the main thread.
    using PostToLaterFrame = std::function<void(std::function<void()>)>;
    using FetchDone = std::function<void(std::optional<std::string> text, const std::string& error)>;

    /// Throws std::invalid_argument when postToLaterFrame is empty (Fetch could not keep its promise).
    ContentStore(std::filesystem::path root, PostToLaterFrame postToLaterFrame);

    /// The document's whole content (bytes as stored, binary safe). On a refused path, or a file
    /// that is missing or unreadable, returns nullopt and, when error is given, a text naming the
    /// path and the problem.
    std::optional<std::string> Read(const std::string& relativePath, std::string* error = nullptr) const;

    /// Same as Read, but hands the result to `done` on a later frame through postToLaterFrame;
    /// never calls it synchronously. The file is read now; the posted callback does not refer to
    /// this store, so it may run after the store is gone. error is "" when text has a value.
    void Fetch(const std::string& relativePath, FetchDone done) const;

    /// True when the path is safe and names a regular file (or a link to one).
    bool Exists(const std::string& relativePath) const;

    /// Non-empty; '/'-separated components that are neither empty, "." nor ".."; not absolute;
    /// no backslash, no ':' (drive letters, streams), no NUL. So "a/b.json" passes while "/x",
    /// "../x", "a/../x", "a//b", "a/", "a\\b", "C:x" and "" do not.
    static bool IsSafeRelativePath(std::string_view relativePath);

    /// Whether `root` can serve as the content folder: "" when it is a folder that can be listed
    /// and holds something, else one line naming the folder and what is wrong with it (missing,
    /// not a folder, unreadable, empty), for a start that cannot go on.
    static std::string FolderProblem(const std::filesystem::path& root);

    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
    PostToLaterFrame postToLaterFrame_;
};

} // namespace platform
