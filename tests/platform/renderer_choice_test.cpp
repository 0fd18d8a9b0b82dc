/*
 * Checks two decisions made from text alone, with no window or renderer opened: whether an OpenGL
 * renderer name means drawing on the processor, and which renderer an override word selects.
 */
#include "platform/sdl/sdl_render_backend.h"

#include <gtest/gtest.h>

TEST(RendererChoiceTest, SoftwareOpenGlDriversAreRecognisedAndRealGpusAreNot) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    // "LLVM" and "Mesa" appear on both sides, so neither word may decide by itself.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::IsSoftwareGl(c.glRenderer), c.software) << c.glRenderer;
}

TEST(RendererChoiceTest, TheOverrideNamesTwoRenderersAndAnythingElseIsAutomatic) {
    using platform::RendererChoice;
    EXPECT_EQ(platform::ParseRendererChoice("software"), RendererChoice::Software);
    EXPECT_EQ(platform::ParseRendererChoice("gpu"), RendererChoice::Gpu);
    // "GPU" falls to automatic, so matching is case-sensitive.
    for (const char* other : {"", "auto", "GPU", "opengl"}) {
        EXPECT_EQ(platform::ParseRendererChoice(other), RendererChoice::Automatic) << other;
    }
}
