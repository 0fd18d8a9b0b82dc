/*
 * Shares one SDL context among the tests of a suite, and gives each renderer test its own software
 * renderer on a small surface in memory.
 */
#include "tests/support/sdl_suite.h"

#include <SDL.h>

namespace testsupport {

std::unique_ptr<platform::SdlContext> SdlSuite::context_;

void SdlSuite::SetUpTestSuite() {
    std::string error;
    context_ = platform::SdlContext::Create(false, error);
    ASSERT_NE(context_, nullptr) << error;
}

void SdlSuite::TearDownTestSuite() { context_.reset(); }

void SoftwareRendererSuite::SetUp() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
}

void SoftwareRendererSuite::TearDown() {
    // The renderer draws into the surface, so it must be destroyed first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

} // namespace testsupport
