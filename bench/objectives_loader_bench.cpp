// Reading the challenge levels document: it is read once per run, but a long or hostile document
// must not stall the first frames. The cost should grow in step with the number of levels.
#include "progression/objectives_reader.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string Document(int levels) {
    std::string text = "[";
    for (int n = 1; n <= levels; ++n) {
        if (n > 1) text += ",";
        text += R"({"level":)" + std::to_string(n) + R"(,"prizeId":-1,"coinPrize":30,"difficulty":)" +
                std::to_string(n % 4 + 1) + R"(,"objective1":"obj_score","objective1Tag":0,"count1":)" +
                std::to_string(10 * n) + R"(,"objective2":"obj_combo2","objective2Tag":7,"count2":3,)" +
                R"("objective3":"obj_glass","objective3Tag":4,"count3":5,"icon3":""})";
    }
    return text + "]";
}

void BM_ReadObjectivesDocument(benchmark::State& state) {
    const std::string text = Document(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto levels = ObjectivesReader::Parse(text, "Objectives.json");
        for (ObjectiveModel& level : *levels) level.SetArrayControllers();
        benchmark::DoNotOptimize(levels);
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_ReadObjectivesDocument)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
