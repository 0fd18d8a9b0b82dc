// The GL probe's answer kept between runs decides how a window draws before the probe has spoken,
// so it must only ever be read back under the settings it was learnt under, and never half.
#include "platform/sdl/kept_gl_answer.h"
#include "tests/support/game_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

/// A variable of the environment set for a test and put back after it.
class SetVariable {
public:
    SetVariable(const char* name, const char* value) : name_(name) {
        if (const char* before = std::getenv(name)) before_ = before;
        ::setenv(name, value, 1);
    }
    ~SetVariable() {
        if (before_) {
            ::setenv(name_, before_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> before_;
};

TEST(KeptGlAnswer, IsReadBackOnlyUnderTheDisplayAndDriverSettingsItWasKeptUnder) {
    testsupport::TemporaryFolder folder;
    const platform::KeptGlAnswer kept(folder.path() / "binwhirl" / "gl_renderer");
    EXPECT_EQ(kept.Read(), std::nullopt) << "nothing kept yet";
    {
        SetVariable display("DISPLAY", ":7");
        kept.Store("llvmpipe (LLVM 15.0.6, 256 bits)");
        EXPECT_EQ(kept.Read(), "llvmpipe (LLVM 15.0.6, 256 bits)");
        kept.Store("");  // no accelerated renderer: an answer too
        EXPECT_EQ(kept.Read(), "");
        kept.Store("llvmpipe (LLVM 15.0.6, 256 bits)");
    }
    const struct {
        const char* name;
        const char* value;
    } others[] = {{"DISPLAY", ":8"}, {"LIBGL_ALWAYS_SOFTWARE", "1"}, {"SDL_VIDEODRIVER", "wayland"}};
    for (const auto& other : others) {
        SCOPED_TRACE(other.name);
        SetVariable display("DISPLAY", ":7");
        SetVariable changed(other.name, other.value);
        EXPECT_EQ(kept.Read(), std::nullopt);
    }
    SetVariable display("DISPLAY", ":7");
    EXPECT_EQ(kept.Read(), "llvmpipe (LLVM 15.0.6, 256 bits)");
}

TEST(KeptGlAnswer, AFileNotOfItsWritingIsNoAnswer) {
    testsupport::TemporaryFolder folder;
    const auto file = folder.path() / "gl_renderer";
    const platform::KeptGlAnswer kept(file);
    kept.Store("Mesa Intel(R) UHD Graphics 620");
    std::string whole;
    {
        std::ifstream in(file, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string heading = whole.substr(0, whole.find('\n') + 1);
    const std::string cases[] = {
        "",                                                 // empty
        whole.substr(0, whole.size() / 2),                  // cut short: no answer line
        "some other program 1\n" + whole.substr(heading.size()), // another heading
        whole + "llvmpipe\n",                               // more than one answer
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << text;
        }
        EXPECT_EQ(kept.Read(), std::nullopt);
    }
    // A name that would break its line is not kept at all.
    kept.Store("two\nlines");
    EXPECT_EQ(kept.Read(), std::nullopt);
    // Without a cache folder nothing is kept or read.
    const platform::KeptGlAnswer nowhere{std::filesystem::path{}};
    nowhere.Store("llvmpipe");
    EXPECT_EQ(nowhere.Read(), std::nullopt);
}

} // namespace
