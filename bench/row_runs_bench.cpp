// What measuring the sky's runs of equal rows costs, once per sky raster, at the first frame that
// draws it on a kept canvas (a browser without a GPU): the raster of a phone of 1170 x 2532 device
// pixels is 1425 x 5065, a vertical gradient with a sun and stars in it.
#include "platform/sdl/vertical_shift_changes.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 1425;
constexpr int kHeight = 5065;
constexpr int kBand = 64;

void MeasureSkyRowRuns(benchmark::State& state) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            // A step of the gradient every 20 rows, and a disc of changing rows in one corner.
            const int dx = x - 1100;
            const int dy = y - 3100;
            const bool sun = dx * dx + dy * dy < 220 * 220;
            p[0] = static_cast<std::uint8_t>(sun ? y : y / 20);
            p[1] = static_cast<std::uint8_t>(sun ? x : 200);
            p[2] = 240;
            p[3] = 255;
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::MeasureRowRuns(pixels.data(), kWidth, kHeight, kWidth * 4, kBand));
    }
}
BENCHMARK(MeasureSkyRowRuns)->Unit(benchmark::kMillisecond);

} // namespace
