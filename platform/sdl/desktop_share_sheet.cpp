/*
 * Shares a picture by copying it under a fresh name into a folder and, if asked to, opening the
 * copy with the desktop's viewer. ShareFile runs the steps in order: SaveUnique makes the copy,
 * FileUrl turns its path into an address, and SDL opens that. PicturesFolder finds the user's
 * folder from the XDG settings.
 */
#include "platform/sdl/desktop_share_sheet.h"

#include "engine/core/log.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <fstream>

namespace platform {

namespace {

// Empty when HOME is unset or empty.
std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::path();
}

} // namespace

std::filesystem::path DesktopShareSheet::PicturesFolder() {
    const std::filesystem::path home = Home();
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path dirs =
        (config && *config ? std::filesystem::path(config) : home / ".config") / "user-dirs.dirs";
    std::ifstream in(dirs);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // With HOME as /home/player, a value of $HOME/Images becomes /home/player/Images.
        if (value.rfind("$HOME", 0) == 0) value = home.string() + value.substr(5);
        // A value that is not an absolute path is passed over and the search goes on to the next
        // line.
        if (!value.empty() && value.front() == '/') return value;
    }
    return home / "Pictures";
}

std::filesystem::path DesktopShareSheet::SaveUnique(const std::filesystem::path& source, const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Counts from 1 each time, so a gap left by a deleted picture is filled first: with 1 and 3
    // present, the next is 2.
    for (int n = 1; n < 100000; ++n) {
        const std::filesystem::path target = folder / ("Binwhirl " + std::to_string(n) + ".png");
        if (std::filesystem::exists(target, ec)) continue;
        // Without overwrite: a file that appeared since the check makes this fail and the next name is tried.
        if (std::filesystem::copy_file(source, target, std::filesystem::copy_options::none, ec)) return target;
        // The copy failed though the name is still free, so the cause is not a clash and other
        // numbers would not help.
        if (!std::filesystem::exists(target)) break;
    }
    return {};
}

std::string DesktopShareSheet::FileUrl(const std::filesystem::path& path) {
    static const char* kHex = "0123456789ABCDEF";
    std::string url = "file://";
    for (const unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            // Escapes byte by byte: a space (0x20) becomes %20, and a UTF-8 letter of two bytes
            // becomes two escapes.
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

std::string DesktopShareSheet::ShareFile(const std::string& filePath, const std::string& /*title*/) {
    const std::filesystem::path saved = SaveUnique(filePath, folder_);
    if (saved.empty()) {
        engine::Log::Warning(filePath + ": could not be saved into the pictures folder");
        return {};
    }
    engine::Log::Info("shared picture saved as " + saved.string());
    // A viewer that does not open is only logged; the picture is saved by then, so its name is
    // still returned.
    if (openSaved_ && SDL_OpenURL(FileUrl(saved).c_str()) != 0) engine::Log::Info(saved.string() + ": no viewer opened it: " + SDL_GetError());
    return saved.filename().string();
}

} // namespace platform
