#pragma once

#include "engine/resources/asset_reader.h"
#include "platform/sdl/sdl_context.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace testsupport {

/// The game's own content folder as the tests' build staged it.
class ContentFolderAssets : public engine::AssetReader {
public:
    std::optional<std::string> ReadAsset(const std::string& path, std::string* error) const override;
};

/// A fixture whose tests need SDL started without a display: it starts once for the suite.
class SdlSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

private:
    static std::unique_ptr<platform::SdlContext> context_;
};

} // namespace testsupport
