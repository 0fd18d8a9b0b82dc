#include "app/dev/bins_dev_screen.h"

#include "app/dev/dev_picture.h"
#include "app/dev/play_dev_screen.h"
#include "bins/bin_ring_layout.h"
#include "bins/bin_row_controller.h"
#include "bins/trash_can.h"
#include "bins/trash_can_swiper.h"
#include "core/const_vars.h"
#include "core/game_manager_prefab.h"
#include "core/game_manager_singleton.h"
#include "core/main_screen_component.h"
#include "core/play_field_controller.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "garbage/garbage_item.h"
#include "hud/hud_controller.h"
#include "hud/hud_prefab.h"
#include "hud/pause_controller.h"
#include "platform/services/platform_services.h"
#include "services/cloud_emitter.h"
#include "services/cloud_prefabs.h"
#include "services/localization_manager.h"
#include "services/localization_manager_prefab.h"
#include "services/sky_controller.h"
#include "services/sound_manager.h"
#include "services/sound_manager_prefab.h"
#include "services/sprite_background_scaler.h"

#include <string>
#include <vector>

namespace app {

namespace {

using namespace engine;

/// Stands in for the main screen's controller: it turns the bins and notes lost games, which on
/// this screen only clear the field.
class BinsDevField : public Component, public PlayFieldController, public BinRowController, public PauseController {
public:
    BinRing ring;

    void TriggerGameOver(bool isObjectiveMode) override {
        Log::Info(std::string("bins dev: game over") + (isObjectiveMode ? " (challenge won)" : ""));
        if (auto* gm = GameManagerSingleton::instance) gm->RemoveGarbageFromList();
    }
    void ShowNormalBackground() override {}
    bool IsPaused() const override { return false; }
    void switchCansButtonPressed(int switchDirection) override {
        for (TrashCan* bin : ring.bins) {
            if (bin) bin->moveTrashCan(switchDirection);
        }
    }
    void setTrashCansShadowForTutorial(int /*stage*/) override {}
    void pauseGamePlay(bool /*isObjectiveMode*/) override { Log::Info("bins dev: pause pressed"); }
};

/// Lays combos on the field and taps them down: first two scripted ones (the second pays coins),
/// then one every few seconds into a front bin, now and then after turning the ring.
class BinsDevDirector : public Component {
public:
    ComponentHandle<BinsDevField> field;

    void Start() override { StartRoutine(Play()); }

private:
    GameManagerSingleton* Manager() const { return GameManagerSingleton::instance; }

    void Lay(int colour, float column, int count, float lowestY) {
        GameManagerSingleton* gm = Manager();
        if (!gm || colour < 1 || colour >= static_cast<int>(gm->garbageTemplates.size())) return;
        for (int i = 0; i < count; ++i) {
            GameObject* object = runtime().Instantiate(gm->garbageTemplates[static_cast<std::size_t>(colour)],
                                                       {column, lowestY + 1.05f * static_cast<float>(i), 0.0f});
            auto* piece = object ? object->GetComponent<GarbageItem>() : nullptr;
            if (!piece) continue;
            piece->SetPicture(gm->GetRandomGarbagePicture(colour));
            piece->createGarbageBubble();
            piece->setGarbageBubbleColor();
            piece->isArcFinished = true;
            piece->column = column;
            gm->garbageItemsHolder.push_back(piece);
            gm->swipeGarbageItems.push_back(piece);
        }
    }

    // A tap in the middle of the field, as a finger makes it: every landed piece hears it.
    Routine Tap() {
        const Vector2 centre{static_cast<float>(runtime().screenWidth()) * 0.5f,
                             static_cast<float>(runtime().screenHeight()) * 0.55f};
        runtime().input().QueueTouch(Input::RawKind::Down, 0, centre);
        co_await NextFrame{};
        runtime().input().QueueTouch(Input::RawKind::Up, 0, centre);
    }

    TrashCan* FrontBin(float slot) const {
        BinsDevField* f = field.get();
        if (!f) return nullptr;
        for (TrashCan* bin : f->ring.bins) {
            if (bin && bin->columnNumber == slot) return bin;
        }
        return nullptr;
    }

    Routine Play() {
        GameManagerSingleton* gm = Manager();
        if (!gm) co_return;
        Lay(1, ConstVars::klvl2Position1, 3, -2.2f);
        Lay(2, ConstVars::klvl2Position2, 3, -1.6f);
        // Two pieces drift down the centre column meanwhile, above the stacks, as the thrower left them.
        Lay(3, 0.0f, 1, 1.6f);
        Lay(4, 0.0f, 1, 3.4f);
        co_await WaitSeconds{0.9f};
        StartRoutine(Tap());
        co_await WaitSeconds{1.4f};
        // The red combo is this game's fifth three-combo: it pays coins.
        gm->totalThreeCombo = 4;
        StartRoutine(Tap());
        co_await WaitSeconds{3.0f};
        // Clear the centre column, or its pieces, the lowest in play, would keep taps from the stacks.
        std::vector<GarbageItem*> centre;
        for (const auto& handle : gm->garbageItemsHolder) {
            if (GarbageItem* piece = handle.get(); piece && piece->column == 0.0f) centre.push_back(piece);
        }
        for (GarbageItem* piece : centre) piece->removeGarbageFromScene();

        for (int round = 0;; ++round) {
            // Now and then the power-ups that show on the bins: shields, then the doubled points.
            if (field && (round == 0 || round == 3)) {
                for (TrashCan* bin : field->ring.bins) {
                    if (!bin) continue;
                    if (round == 0) bin->ActivateShield();
                    if (round == 3) bin->ActivateMultiplier(true);
                }
            }
            if (field && round == 6) {
                for (TrashCan* bin : field->ring.bins) {
                    if (bin) bin->ActivateMultiplier(false);
                }
            }
            if (round % 3 == 2 && field) {
                field->switchCansButtonPressed(random().Range(0, 2));
                co_await WaitSeconds{0.6f};
            }
            const bool left = random().Range(0, 2) == 0;
            const float slot = left ? ConstVars::klvl2Position1 : ConstVars::klvl2Position2;
            if (TrashCan* bin = FrontBin(slot)) Lay(bin->trashCanType, slot, random().Range(1, 5), -1.8f);
            co_await WaitSeconds{1.0f};
            StartRoutine(Tap());
            co_await WaitSeconds{2.6f};
        }
    }
};

void BuildBinsDev(Runtime& rt) {
    if (!SoundManager::instance) rt.Instantiate(kSoundManagerPrefab);
    if (!LocalizationManager::instance && rt.Instantiate(kLocalizationManagerPrefab) && LocalizationManager::instance) {
        LocalizationManager::instance->LoadLocalizedText(
            LocalizationManager::TableFileName(platform::PlatformServices::Current().languageName));
    }

    auto& cameraObject = rt.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.AddComponent<Camera>()->orthographicSize = kPlayDevCameraSize;

    auto& sky = DevPicture(rt, "skyBackground", "Skies/sky1", {0.0f, 0.0f, 0.0f}, 100.0f, "Background", -20);
    sky.tag = "SkyBackground";
    sky.AddComponent<SkyController>()->scrollBackground = true;
    auto& emitter = rt.CreateObject("CloudEmitter");
    auto* clouds = emitter.AddComponent<CloudEmitter>();
    clouds->cloud1 = kCloud1Prefab;
    clouds->cloud2 = kCloud2Prefab;

    auto& background = DevPicture(rt, kMainScreenObject, "Worlds/world1", {}, 100.0f, "Background", -10);
    background.tag = "MainScreen";
    background.AddComponent<SpriteBackgroundScaler>();
    auto* field = background.AddComponent<BinsDevField>();

    if (!GameManagerSingleton::instance) rt.Instantiate(kGameManagerPrefab);
    // The swipe strip comes before the bins, so that a turn of the ring reaches them in the same frame.
    rt.CreateObject("TrashCanSwiper").AddComponent<TrashCanSwiper>();
    rt.Instantiate(kHudPrefab);
    rt.WakePending();

    if (GameManagerSingleton* gm = GameManagerSingleton::instance) {
        gm->isTuto = false;
        gm->ResetGameStateProperties(false);
        gm->SetDifficultyConfig(2);
        gm->gameSpeed = -0.35f;
    }
    field->ring = BuildFourColourRing(rt);

    auto* director = rt.CreateObject("BinsDevDirector").AddComponent<BinsDevDirector>();
    director->field = field;
}

} // namespace

void RegisterBinsDevScreen(Runtime& runtime) { runtime.RegisterScreen(kBinsDevScreen, kBinsDevScreenNumber, BuildBinsDev); }

} // namespace app
