/*
 * Registers the template of the game manager. When the runtime calls the builder, it creates the
 * object, probes the content store for the pictures of each colour and fills in the manager's
 * picture lists and template names.
 */
#include "core/game_manager_prefab.h"

#include "core/game_manager_singleton.h"
#include "engine/core/runtime.h"
#include "garbage/garbage_prefabs.h"
#include "platform/services/platform_services.h"
#include "platform/storage/content_store.h"

#include <string>
#include <vector>

namespace {

/// The pictures of one colour, "Garbage/<colour>_0" upwards, as far as the art goes. Their order
/// is their meaning: the position of a picture decides the waste codes of its piece.
std::vector<std::string> PicturesOf(const std::string& colour) {
    constexpr int kMostPictures = 64;
    std::vector<std::string> pictures;
    const platform::ContentStore* content = platform::PlatformServices::Current().content;
    if (!content) return pictures;
    for (int i = 0; i < kMostPictures; ++i) {
        std::string path = "Garbage/" + colour + "_" + std::to_string(i);
        // Stops at the first missing number: with _0, _1 and _3 present the list has two entries,
        // so the pictures must be numbered without gaps. Either file type counts, and the stored
        // path has no extension.
        if (!content->Exists(path + ".svg") && !content->Exists(path + ".png")) break;
        pictures.push_back(std::move(path));
    }
    return pictures;
}

} // namespace

void RegisterGameManagerPrefab(engine::Runtime& runtime) {
    runtime.RegisterTemplate(kGameManagerPrefab, [](engine::Runtime& rt) -> engine::GameObject* {
        auto& object = rt.CreateObject("GameManager");
        auto* manager = object.AddComponent<GameManagerSingleton>();
        // Blue must stay last: three-colour modes drop it by counting one entry less, which leaves
        // indices 0 to 2.
        manager->garbageItems = {"green", "red", "yellow", "blue"};
        manager->greenGarbage = PicturesOf("green");
        manager->redGarbage = PicturesOf("red");
        manager->yellowGarbage = PicturesOf("yellow");
        manager->blueGarbage = PicturesOf("blue");
        manager->garbageTemplates.assign(std::begin(kGarbageTemplates), std::end(kGarbageTemplates));
        manager->powerUp = "PowerUp";
        manager->slowmoClock = "SlowmoClock";
        manager->recycleChain = "RecycleChain";
        return &object;
    });
}
