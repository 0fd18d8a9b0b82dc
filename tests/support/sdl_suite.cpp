#include "tests/support/sdl_suite.h"

namespace testsupport {

std::unique_ptr<platform::SdlContext> SdlSuite::context_;

void SdlSuite::SetUpTestSuite() {
    std::string error;
    context_ = platform::SdlContext::Create(false, error);
    ASSERT_NE(context_, nullptr) << error;
}

void SdlSuite::TearDownTestSuite() { context_.reset(); }

} // namespace testsupport
