#pragma once

#include "platform/sdl/sdl_context.h"
#include "tests/support/content_folder_assets.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace testsupport {

/// A fixture whose tests need SDL started without a display: it starts once for the suite.
class SdlSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

private:
    static std::unique_ptr<platform::SdlContext> context_;
};

/// SdlSuite with SDL's software renderer on a small surface of its own for each test: enough to
/// make textures and read them back, with nothing on screen.
class SoftwareRendererSuite : public SdlSuite {
protected:
    void SetUp() override;
    void TearDown() override;

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace testsupport
