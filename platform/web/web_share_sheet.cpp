#include "platform/web/web_share_sheet.h"

#include "engine/core/log.h"

extern "C" {
/// Hands the file at `path` of the page's file system to the browser as a PNG named `name`: 1 shared,
/// 2 downloaded, 0 the file could not be read.
int binwhirl_share_file(const char* path, const char* name, const char* title);
}

namespace platform {

namespace {
/// The name the player's device gives the picture; the browser numbers repeated downloads itself.
constexpr const char* kSharedName = "Binwhirl.png";
} // namespace

std::string WebShareSheet::ShareFile(const std::string& filePath, const std::string& title) {
    if (binwhirl_share_file(filePath.c_str(), kSharedName, title.c_str()) == 0) {
        engine::Log::Warning(filePath + ": nothing to share");
    }
    return {};
}

} // namespace platform
