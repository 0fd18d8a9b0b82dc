/*
 * Reads a content file whole as raw bytes, returning nullopt when it cannot be opened and ignoring
 * the error argument.
 */
#include "tests/support/content_folder_assets.h"

#include <fstream>
#include <sstream>

namespace testsupport {

std::optional<std::string> ContentFolderAssets::ReadAsset(const std::string& path, std::string*) const {
    std::ifstream in(std::string(BINWHIRL_CONTENT_DIR) + "/" + path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace testsupport
