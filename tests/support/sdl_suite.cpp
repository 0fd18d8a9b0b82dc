#include "tests/support/sdl_suite.h"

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

std::unique_ptr<platform::SdlContext> SdlSuite::context_;

void SdlSuite::SetUpTestSuite() {
    std::string error;
    context_ = platform::SdlContext::Create(false, error);
    ASSERT_NE(context_, nullptr) << error;
}

void SdlSuite::TearDownTestSuite() { context_.reset(); }

} // namespace testsupport
