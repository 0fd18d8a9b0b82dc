// One headless frame with the wardrobe open over the menu and a strip of 100 costumes, while a
// finger drags the strip to and fro and swipes commit: the overlay's easing, its placement of every
// picture and the rest of the menu's frame.
#include "app/session/game_session.h"
#include "bench/headless_game.h"
#include "catalogue/create_profile.h"
#include "catalogue/store_menu_prefab.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "platform/services/platform_services.h"
#include "platform/storage/content_store.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace engine;

constexpr int kRecords = 99;  // with the default costume, 100 pictures

/// A content folder whose costume document lists 99 costumes; the pictures still come from the
/// shipped content through the session's picture reader.
std::filesystem::path CostumeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "binwhirl-bench-costumes-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    static const char* kPreviews[] = {"sprout", "ninja", "viking", "chef", "pirate", "robot", "bee", "dragon"};
    nlohmann::json records = nlohmann::json::array();
    for (int i = 0; i < kRecords; ++i) {
        records.push_back({{"id", 100 + i},
                           {"name", "costume_sprout"},
                           {"description", "cond_gift"},
                           {"tag", i % 3 == 0 ? "daily" : "maxScoreKey1"},
                           {"preview", std::string("CostumePreview/") + kPreviews[i % 8]}});
    }
    std::ofstream(std::filesystem::path(pattern) / "Costumes.json") << records.dump();
    return pattern;
}

void WardrobeFrameWith100Items(benchmark::State& state) {
    std::string error;
    auto game = HeadlessGame::Boot(1080, 1920, error);
    if (!game) {
        state.SkipWithError(error.c_str());
        return;
    }
    Runtime& rt = game->runtime();
    game->session().Boot();
    for (int i = 0; i < 120 && rt.currentScreen() != "MenuScreen"; ++i) rt.Frame(1.0f / 60.0f);

    const std::filesystem::path folder = CostumeFolder();
    platform::ContentStore costumes(folder, [](std::function<void()> callback) { callback(); });
    platform::ContentStore* shipped = platform::PlatformServices::Current().content;
    platform::PlatformServices::Current().content = &costumes;
    GameObject* overlay = rt.Instantiate(kStoreMenuPrefab);
    platform::PlatformServices::Current().content = shipped;
    CreateProfile* profile = overlay ? overlay->GetComponent<CreateProfile>() : nullptr;
    if (!profile || profile->images.size() != kRecords + 1) {
        state.SkipWithError("the wardrobe did not open with 100 pictures");
        return;
    }
    for (int i = 0; i < 30; ++i) rt.Frame(1.0f / 60.0f);

    // Down, a slow drag of 40 px (a swipe), up; then the same the other way, over and over, so the
    // strip is always easing somewhere in the middle of its 100 pictures.
    const Vector2 at{540.0f, 1200.0f};
    long frame = 0;
    for (auto _ : state) {
        const long step = frame % 24;
        const float direction = (frame / 24) % 8 < 4 ? -1.0f : 1.0f;
        if (step == 0) rt.input().QueueTouch(Input::RawKind::Down, 0, at);
        if (step > 0 && step < 6) {
            rt.input().QueueTouch(Input::RawKind::Move, 0, {at.x + direction * 8.0f * static_cast<float>(step), at.y});
        }
        if (step == 6) rt.input().QueueTouch(Input::RawKind::Up, 0, {at.x + direction * 40.0f, at.y});
        rt.Frame(1.0f / 60.0f);
        ++frame;
        benchmark::ClobberMemory();
    }
    state.counters["pictures"] = static_cast<double>(profile->images.size());
    state.counters["index"] = static_cast<double>(profile->index);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    Log::SetMinimumLevel(LogLevel::Info);
}

} // namespace

BENCHMARK(WardrobeFrameWith100Items)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
