/*
 * Start launches one endless routine that spawns a cloud at a random height and then waits, so the
 * first comes before any wait.
 */
#include "services/cloud_emitter.h"

#include "engine/core/random.h"
#include "engine/core/runtime.h"

engine::Routine CloudEmitter::EmitForever() {
    for (;;) {
        const std::string& cloud = random().Range(0, 2) == 0 ? cloud1 : cloud2;
        const float y = random().Range(kMinY, kMaxY);
        // An empty name skips the cloud but not the wait.
        if (!cloud.empty()) runtime().Instantiate(cloud, {kSpawnX, y, 1.0f});
        co_await engine::WaitSeconds{kSecondsBetweenClouds};
    }
}

void CloudEmitter::Start() { StartRoutine(EmitForever()); }
