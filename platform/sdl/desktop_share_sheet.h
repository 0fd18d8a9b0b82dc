#pragma once

#include "platform/services/share_sheet.h"

#include <filesystem>
#include <string>

namespace platform {

/// A desktop has no share sheet: a shared picture is saved into the user's pictures folder under a
/// name of ours that never replaces an earlier share, and opened with the desktop's own viewer, from
/// where the player can send it on.
class DesktopShareSheet : public ShareSheet {
public:
    /// Saves into `folder`; `openSaved` false keeps the viewer shut (headless runs).
    DesktopShareSheet(std::filesystem::path folder, bool openSaved) : folder_(std::move(folder)), openSaved_(openSaved) {}

    /// Gives the saved file's name, or empty when it could not be saved.
    std::string ShareFile(const std::string& filePath, const std::string& title) override;

    /// The XDG pictures folder (user-dirs.dirs), else ~/Pictures.
    static std::filesystem::path PicturesFolder();
    /// Copies `source` into `folder` as "Binwhirl N.png" with the first N not taken; empty on failure.
    static std::filesystem::path SaveUnique(const std::filesystem::path& source, const std::filesystem::path& folder);
    /// A file:// URL of an absolute path, with what a URL cannot hold (spaces ...) escaped.
    static std::string FileUrl(const std::filesystem::path& path);

private:
    std::filesystem::path folder_;
    bool openSaved_;
};

} // namespace platform
