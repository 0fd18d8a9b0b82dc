// A start that takes a wrong answer without waiting for the probe draws the whole run with the
// wrong renderer, so the guess is made only where the probe cannot answer otherwise.
#include "platform/sdl/starting_gl_answer.h"
#include "platform/sdl/sdl_render_backend.h"
#include "tests/support/game_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Start { TakesTheKeptAnswer, PresumesSoftware, WaitsForTheProbe };

TEST(StartingGlAnswer, IsTakenWithoutTheProbeOnlyWhereTheProbeCouldOnlyAnswerSoftware) {
    const std::string llvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
    struct Case {
        const char* what;
        std::optional<std::string> kept;
        std::vector<std::string> devices; ///< nodes made in the device folder; a trailing '/' makes a folder
        Start start;
    };
    const Case cases[] = {
        {"a kept software answer", llvmpipe, {"null", "dri/", "dri/renderD128"}, Start::TakesTheKeptAnswer},
        {"a kept hardware answer, though no GPU device is seen", std::string("Mesa Intel(R) UHD Graphics 620"), {"null"},
         Start::WaitsForTheProbe},
        {"a kept answer of no accelerated renderer", std::string(), {"null"}, Start::WaitsForTheProbe},
        {"nothing kept, no GPU device", std::nullopt, {"null", "tty0", "input/"}, Start::PresumesSoftware},
        {"nothing kept, a DRM node", std::nullopt, {"null", "dri/", "dri/card0"}, Start::WaitsForTheProbe},
        {"nothing kept, an empty dri folder", std::nullopt, {"dri/"}, Start::WaitsForTheProbe},
        {"nothing kept, NVIDIA's own driver", std::nullopt, {"null", "nvidiactl", "nvidia0"}, Start::WaitsForTheProbe},
        {"nothing kept, WSL's GPU", std::nullopt, {"dxg"}, Start::WaitsForTheProbe},
    };
    for (const Case& c : cases) {
        testsupport::TemporaryFolder folder;
        for (const std::string& node : c.devices) {
            if (node.back() == '/') {
                std::filesystem::create_directories(folder.path() / node);
            } else {
                std::ofstream(folder.path() / node) << "";
            }
        }
        const std::optional<std::string> answer = platform::StartingGlAnswer(c.kept, folder.path());
        switch (c.start) {
        case Start::TakesTheKeptAnswer: EXPECT_EQ(answer, c.kept) << c.what; break;
        case Start::PresumesSoftware:
            ASSERT_TRUE(answer.has_value()) << c.what;
            // The window's renderer choice reads it as a GL that draws on the CPU.
            EXPECT_TRUE(platform::IsSoftwareGl(*answer)) << c.what << ": " << *answer;
            break;
        case Start::WaitsForTheProbe: EXPECT_EQ(answer, std::nullopt) << c.what; break;
        }
    }
}

TEST(StartingGlAnswer, ADeviceFolderThatCannotBeReadMayHoldAGpu) {
    testsupport::TemporaryFolder folder;
    EXPECT_TRUE(platform::HasGpuDevice(folder.path() / "missing"));
    EXPECT_EQ(platform::StartingGlAnswer(std::nullopt, folder.path() / "missing"), std::nullopt);
}

} // namespace
