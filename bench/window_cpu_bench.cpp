// The desktop program measured from outside, as a player's machine carries it: the share of one
// core the window takes under Xvfb at 1080 x 1920 (SDL's software renderer, chosen there because
// OpenGL draws on the CPU) over 10 s at the idle menu and with the bot playing a game, with the
// window's peak memory; and the peak memory of headless runs to the menu and through a game.
#include "bench/child_process.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double kSettleSeconds = 3.0;
constexpr double kMeasuredSeconds = 10.0;

/// A fresh preference folder, gone with the object.
class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "binwhirl-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~DataFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::vector<std::string> ReturningPlayer(const DataFolder& data, std::vector<std::string> more) {
    std::vector<std::string> arguments{"--screen", "1080x1920", "--seed", "3", "--data-dir", data.path(), "--no-intro",
                                       "--tutorial-done"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

void WindowCpu(benchmark::State& state, std::vector<std::string> more) {
    for (auto _ : state) {
        VirtualDisplay display(1080, 1920);
        if (display.name().empty()) {
            state.SkipWithError("Xvfb did not start (Debian package xvfb)");
            return;
        }
        DataFolder data;
        ChildProcess game(BINWHIRL_PROGRAM, ReturningPlayer(data, more), {"DISPLAY=" + display.name()});
        std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
        const double cpuBefore = game.CpuSeconds();
        const double start = ChildProcess::Now();
        std::this_thread::sleep_for(std::chrono::duration<double>(kMeasuredSeconds));
        const double cpuAfter = game.CpuSeconds();
        const double elapsed = ChildProcess::Now() - start;
        const double peak = game.PeakMegabytes();
        if (cpuBefore < 0.0 || cpuAfter < 0.0 || !game.running()) {
            state.SkipWithError("the window closed before the measurement ended");
            return;
        }
        state.counters["cpu_percent"] = 100.0 * (cpuAfter - cpuBefore) / elapsed;
        state.counters["peak_mb"] = peak;
        game.Stop();
    }
}

void HeadlessPeakMemory(benchmark::State& state, std::vector<std::string> more) {
    for (auto _ : state) {
        DataFolder data;
        std::vector<std::string> arguments = ReturningPlayer(data, more);
        arguments.insert(arguments.begin(), "--headless");
        ChildProcess game(BINWHIRL_PROGRAM, arguments);
        double peak = 0.0;
        if (game.Wait(&peak) != 0) {
            state.SkipWithError("the headless run failed");
            return;
        }
        state.counters["peak_mb"] = peak;
    }
}

} // namespace

// Seconds, not microseconds: each run is the program's whole life.
BENCHMARK_CAPTURE(WindowCpu, IdleMenuCpu, std::vector<std::string>{})
    ->Name("IdleMenuCpu")->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowCpu, GameInPlayCpu, std::vector<std::string>{"--bot", "--bot-mode", "basic"})
    ->Name("GameInPlayCpu")->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kSecond);
// Five seconds at the menu; a minute of the bot's play.
BENCHMARK_CAPTURE(HeadlessPeakMemory, PeakMemoryHeadlessMenu, std::vector<std::string>{"--frames", "300"})
    ->Name("PeakMemoryHeadlessMenu")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(HeadlessPeakMemory, PeakMemoryHeadlessGame,
                  std::vector<std::string>{"--bot", "--bot-mode", "basic", "--frames", "3600"})
    ->Name("PeakMemoryHeadlessGame")->Iterations(1)->Unit(benchmark::kSecond);
