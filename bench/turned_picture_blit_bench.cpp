// What the software renderer's turned draws cost, away from the rest of a frame, for the two kinds
// a game in play draws every frame: the thrower's parts (cartoon pictures of flat colours with soft
// outlines, tilted a quarter of a degree and stretched a little as it breathes) and puffs of smoke
// (soft all over, turned steeply, fading). The pictures are made here at the sizes a 1080 x 1920
// screen draws them.
#include "platform/sdl/picture_row_spans.h"
#include "platform/sdl/turned_picture_blit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; ///< premultiplied, alpha in the top byte
    std::vector<platform::RowSpan> spans;

    platform::PixelPlane plane() const {
        return {const_cast<std::uint32_t*>(pixels.data()), width, height, width * 4, spans.data()};
    }
};

std::uint32_t Premultiplied(std::uint32_t rgb, double cover) {
    const auto alpha = static_cast<std::uint32_t>(std::lround(std::clamp(cover, 0.0, 1.0) * 255.0));
    std::uint32_t pixel = alpha << 24;
    for (int k = 0; k < 3; ++k) pixel |= ((((rgb >> (8 * k)) & 0xFFu) * alpha + 127) / 255) << (8 * k);
    return pixel;
}

/// An upright oval of three flat colours, one above the other, with an outline a pixel soft.
Picture Cartoon(int width, int height) {
    Picture p{width, height, {}, {}};
    const double rx = width * 0.45;
    const double ry = height * 0.48;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = (x + 0.5 - width * 0.5) / rx;
            const double dy = (y + 0.5 - height * 0.5) / ry;
            // Distance from the outline in pixels, roughly.
            const double inside = (1.0 - std::sqrt(dx * dx + dy * dy)) * std::min(rx, ry);
            const std::uint32_t colour = y < height / 3 ? 0xF0C8A0u : y < height * 2 / 3 ? 0x3060C0u : 0x204020u;
            p.pixels.push_back(Premultiplied(colour, inside + 0.5));
        }
    }
    p.spans = platform::RowSpansOf(p.pixels.data(), width, height, width * 4);
    return p;
}

/// A round puff whose cover falls off from its middle, every pixel a little different.
Picture Puff(int width, int height) {
    Picture p{width, height, {}, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = (x + 0.5 - width * 0.5) / (width * 0.5);
            const double dy = (y + 0.5 - height * 0.5) / (height * 0.5);
            const double d = std::sqrt(dx * dx + dy * dy);
            p.pixels.push_back(Premultiplied(0xE8E8F0u - static_cast<std::uint32_t>(x % 7), (1.0 - d) * 1.6));
        }
    }
    p.spans = platform::RowSpansOf(p.pixels.data(), width, height, width * 4);
    return p;
}

struct Draw {
    Picture picture;
    platform::TurnedPlacement placement;
    std::uint8_t alpha;
};

void DrawAll(benchmark::State& state, const std::vector<Draw>& draws) {
    constexpr int kScreenW = 1080;
    constexpr int kScreenH = 1920;
    std::vector<std::uint32_t> screen(static_cast<std::size_t>(kScreenW) * kScreenH, 0xFF6080A0u);
    const platform::PixelPlane target{screen.data(), kScreenW, kScreenH, kScreenW * 4};
    const platform::PixelBox all{0, 0, kScreenW, kScreenH};
    long long reach = 0;
    for (auto _ : state) {
        for (const Draw& draw : draws) {
            platform::ByteTint tint;
            tint.byte[3] = draw.alpha;
            platform::BlitTurnedPicture(draw.picture.plane(), target, draw.placement, tint, all);
            reach += platform::TurnedReach(draw.placement, draw.picture.width, draw.picture.height).area();
        }
        benchmark::ClobberMemory();
    }
    state.counters["reach_px_per_s"] = benchmark::Counter(static_cast<double>(reach), benchmark::Counter::kIsRate);
}

// The sizes and placements the window drew in a game in play at 1080 x 1920.
void TurnedThrowerParts(benchmark::State& state) {
    DrawAll(state, {{Cartoon(324, 331), {280.0f, 402.0f, 324.0f, 331.284f, 0.5f, 1.0f, 0.25f}, 255},
                    {Cartoon(324, 331), {280.0f, 402.0f, 324.0f, 331.284f, 0.5f, 1.0f, 0.25f}, 255},
                    {Cartoon(216, 220), {334.0f, 457.0f, 216.0f, 220.856f, 0.5f, 1.0f, 0.25f}, 255}});
}

void TurnedSmokePuffs(benchmark::State& state) {
    DrawAll(state, {{Puff(127, 106), {500.0f, 900.0f, 127.0f, 106.0f, 0.5f, 0.5f, 37.5f}, 200},
                    {Puff(91, 75), {560.0f, 820.0f, 91.0f, 75.0f, 0.5f, 0.5f, -71.25f}, 140},
                    {Puff(64, 53), {610.0f, 760.0f, 64.0f, 53.0f, 0.5f, 0.5f, 122.0f}, 90}});
}

} // namespace

BENCHMARK(TurnedThrowerParts)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(TurnedSmokePuffs)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
