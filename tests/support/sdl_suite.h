#pragma once

#include "platform/sdl/sdl_context.h"
#include "tests/support/content_folder_assets.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace testsupport {

/// A fixture whose tests need SDL started without a display: it starts once for the suite.
class SdlSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

private:
    static std::unique_ptr<platform::SdlContext> context_;
};

} // namespace testsupport
