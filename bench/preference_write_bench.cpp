// What a stored-preference change costs the game thread: coins are written at every combo, in the
// middle of play, so a change must not wait for the disk.
#include "platform/storage/file_preference_store.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

/// A folder beside the working directory rather than under /tmp, which is often in memory and
/// would make a disk sync look free.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (fs::current_path() / "binwhirl-bench-prefs-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

/// A store holding what a player of some weeks has: unlocks, records, the costume and the dates.
void FillLikeAPlayer(platform::FilePreferenceStore& store) {
    for (int n = 1; n <= 40; ++n) store.SetInt("achievementKey" + std::to_string(n), n % 3 == 0 ? 1 : 0);
    for (int n = 1; n <= 30; ++n) store.SetInt("objective1_" + std::to_string(n), 1);
    for (int n = 1; n <= 4; ++n) store.SetInt("maxScoreKey" + std::to_string(n), 1000 * n);
    store.SetString("costume1", "Costumes/costume12_idle");
    store.SetString("dailyRewardDate", "2024-05-01 10:20:30");
    store.SetFloat("GiftTimerKey", 120.5f);
}

void BM_CoinWriteOnGameThread(benchmark::State& state) {
    BenchFolder folder;
    platform::FilePreferenceStore store(folder.Path());
    FillLikeAPlayer(store);
    int coins = 0;
    for (auto _ : state) {
        store.SetInt("ownedCoins", ++coins);
        benchmark::DoNotOptimize(coins);
    }
    state.SetLabel("one changed coin balance, as a combo pays it");
}
BENCHMARK(BM_CoinWriteOnGameThread)->Unit(benchmark::kMicrosecond);

/// One combo at a time, as in play: each write finds the writer thread idle and has to wake it.
/// The flush between writes (the disk's time) is left out of the measure.
void BM_CoinWriteOnGameThreadOneComboAtATime(benchmark::State& state) {
    BenchFolder folder;
    platform::FilePreferenceStore store(folder.Path());
    FillLikeAPlayer(store);
    store.Flush();
    int coins = 0;
    for (auto _ : state) {
        store.SetInt("ownedCoins", ++coins);
        state.PauseTiming();
        store.Flush();
        state.ResumeTiming();
    }
}
// A fixed count: the untimed flushes would otherwise run until the timed part adds up.
BENCHMARK(BM_CoinWriteOnGameThreadOneComboAtATime)->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace

