#include "platform/sdl/sdl_gl_probe.h"

#include "platform/sdl/sdl_render_backend.h"

#include <SDL.h>

#ifndef __EMSCRIPTEN__
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace platform {

#ifndef __EMSCRIPTEN__
namespace {

// Marks a reply the child finished: a child that died on the way leaves none.
constexpr char kAnswered = '=';

/// What the window's renderer choice would see, worked out the same way: the accelerated renderer
/// SDL opens for a window like the game's, and its GL_RENDERER when it is an OpenGL one.
std::string RendererOfAWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return {};
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) return {};
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    return renderer ? GlRendererString(renderer) : std::string{};
}

[[noreturn]] void AnswerAndExit(int reply, bool unhurried) {
    if (unhurried) static_cast<void>(nice(19));
    // Nothing of the child's reaches the program's output: a state dump on stdout must stay one object.
    const int quiet = open("/dev/null", O_RDWR);
    if (quiet >= 0) {
        dup2(quiet, STDIN_FILENO);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
    }
    const std::string answer = kAnswered + RendererOfAWindow();
    std::size_t written = 0;
    while (written < answer.size()) {
        const ssize_t n = write(reply, answer.data() + written, answer.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // No destructors, no atexit handlers, no SDL_Quit: they belong to the parent's copy of the program.
    _exit(0);
}

} // namespace

SdlGlProbe SdlGlProbe::Start(bool unhurried) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return SdlGlProbe(-1, -1);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        AnswerAndExit(fds[1], unhurried);
    }
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        return SdlGlProbe(-1, -1);
    }
    return SdlGlProbe(child, fds[0]);
}

std::optional<std::string> SdlGlProbe::Answer(int timeoutMs) {
    if (child_ <= 0) return std::nullopt;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string reply;
    bool ended = false;
    while (!ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd ready{reply_, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(left > 0 ? left : 0));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) break;
        char buffer[256];
        const ssize_t n = read(reply_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ended = true;
        } else {
            reply.append(buffer, static_cast<std::size_t>(n));
        }
    }
    Finish(!ended);
    if (!ended || reply.empty() || reply[0] != kAnswered) return std::nullopt;
    return reply.substr(1);
}

void SdlGlProbe::Finish(bool kill) {
    if (reply_ >= 0) close(reply_);
    reply_ = -1;
    if (child_ > 0) {
        if (kill) ::kill(child_, SIGKILL);
        int status = 0;
        while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {}
    }
    child_ = -1;
}

#else

// A page has no processes to ask in; the browser's GL is the one there is.
SdlGlProbe SdlGlProbe::Start(bool) { return SdlGlProbe(-1, -1); }
std::optional<std::string> SdlGlProbe::Answer(int) { return std::nullopt; }
void SdlGlProbe::Finish(bool) {}

#endif

SdlGlProbe::SdlGlProbe(SdlGlProbe&& other) noexcept : child_(other.child_), reply_(other.reply_) {
    other.child_ = -1;
    other.reply_ = -1;
}

SdlGlProbe::~SdlGlProbe() { Finish(true); }

} // namespace platform
