/*
 * Starts a private X server, points DISPLAY at it and expects the probe to report a software
 * OpenGL. It then searches this process's memory map to confirm that no GL library was loaded
 * here, and asks the probe again, which must yield nothing. DISPLAY has to be set before the probe
 * starts.
 */
#include "platform/sdl/sdl_gl_probe.h"

#include "platform/sdl/sdl_render_backend.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// An X server of the test's own (Xvfb draws OpenGL only on the CPU), gone with the object.
class OwnDisplay {
public:
    OwnDisplay() {
        if (access("/usr/bin/Xvfb", X_OK) != 0) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        server_ = fork();
        if (server_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            // With -displayfd the server picks a free display number and writes it, ended by a
            // newline, to the inherited pipe once it is ready.
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
                  static_cast<char*>(nullptr));
            // Reached only if execl fails; _exit keeps the forked copy from running the test
            // program's exit handlers.
            _exit(127);
        }
        // With the parent's write end closed, a server that dies makes read return 0 and ends the
        // loop without waiting out the timeout.
        close(fds[1]);
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&ready, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        // The digits "99" become ":99"; no digits leave the name empty, and the test is skipped.
        if (!number.empty()) name_ = ":" + number;
    }
    ~OwnDisplay() {
        // Also covers a failed fork: kill with -1 would signal every process this user may signal.
        if (server_ <= 0) return;
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
    const std::string& name() const { return name_; }

private:
    pid_t server_ = -1;
    std::string name_;
};

bool MapsAnyOf(std::initializer_list<const char*> parts) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        for (const char* part : parts) {
            if (line.find(part) != std::string::npos) return true;
        }
    }
    return false;
}

} // namespace

TEST(SdlGlProbeTest, TellsASoftwareOpenGlWithoutLoadingADriverIntoThisProcess) {
    OwnDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "Xvfb did not start (Debian package xvfb)";
    setenv("DISPLAY", display.name().c_str(), 1);
    platform::SdlGlProbe probe = platform::SdlGlProbe::Start();
    const auto gl = probe.Answer(20000);
    ASSERT_TRUE(gl.has_value()) << "the child gave no answer";
    EXPECT_TRUE(platform::IsSoftwareGl(*gl)) << "'" << *gl << "' under Xvfb";
    EXPECT_FALSE(MapsAnyOf({"libLLVM", "/dri/", "libGLX", "libGL.so"})) << "a GL library is mapped in this process";
    EXPECT_FALSE(probe.Answer(1000).has_value()) << "asked a second time";
}
