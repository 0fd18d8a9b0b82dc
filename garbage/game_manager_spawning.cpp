// The game manager's making of pieces: the thrower's, the recycle chain's and tutorial's, the rain's.
#include "core/game_manager_singleton.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "garbage/garbage_item.h"
#include "garbage/garbage_types.h"
#include "garbage/waste_codes.h"
#include "thrower/dino_controller.h"

namespace {

constexpr const char* kThrowerName = "Dino";
constexpr float kRainMass = 100.0f;
constexpr float kRainRadius = 0.3f;
constexpr const char* kRainTag = "garbageRain";
constexpr const char* kRainLayer = "handTuto";

/// A uniformly drawn position in the list, or -1 for an empty list.
int DrawIndex(engine::Random& random, const std::vector<std::string>& pictures) {
    // PictureAt turns the -1 into an empty picture name.
    if (pictures.empty()) return -1;
    // The upper bound is exclusive: three pictures give 0, 1 or 2.
    return random.Range(0, static_cast<int>(pictures.size()));
}

// Returns a reference, so the empty name has to be a static that outlives the call.
const std::string& PictureAt(const std::vector<std::string>& pictures, int index) {
    static const std::string none;
    return index >= 0 && index < static_cast<int>(pictures.size()) ? pictures[static_cast<std::size_t>(index)] : none;
}

DinoController* FindThrower(engine::Runtime& runtime) {
    engine::GameObject* object = runtime.Find(kThrowerName);
    return object ? object->GetComponent<DinoController>() : nullptr;
}

/// The throw starts only with a piece in the hand: its release throws whatever the thrower holds,
/// which after a piece that could not be made would be the last one, landed long ago.
void HandToThrower(DinoController& dino, GarbageItem& piece) {
    dino.garbage = &piece;
    dino.PlayThrowAmnimation();
}

} // namespace

// Makes a piece from the template at the colour's position in garbageTemplates. Returns null when
// the index is out of range, the template makes nothing or its object has no GarbageItem, so
// callers must check before they touch the piece.
GarbageItem* GameManagerSingleton::InstantiatePiece(int colourIndex, engine::Vector3 position) {
    if (colourIndex < 0 || colourIndex >= static_cast<int>(garbageTemplates.size())) {
        engine::Log::Warning("no garbage template for colour " + std::to_string(colourIndex));
        return nullptr;
    }
    engine::GameObject* object = runtime().Instantiate(garbageTemplates[static_cast<std::size_t>(colourIndex)], position);
    if (!object) return nullptr;
    object->transform.localRotation = 0.0f;
    auto* piece = object->GetComponent<GarbageItem>();
    if (!piece) {
        engine::Log::Warning("garbage template " + garbageTemplates[static_cast<std::size_t>(colourIndex)] +
                             " makes no garbage piece");
        // An object without a GarbageItem would stay in the scene with nobody holding it.
        object->Destroy();
    }
    return piece;
}

void GameManagerSingleton::CreateGarbageItems() {
    if (isRecycleChainActive) {
        // randomGarbageType counts from 0 and the templates' colours from 1, hence the + 1.
        CreateGarbageItemAtIndex(randomGarbageType + 1, 1);
        return;
    }
    DinoController* dino = FindThrower(runtime());
    if (!dino) {
        engine::Log::Warning("no thrower to throw garbage");
        return;
    }
    createGarbageAtPosition(dino->getDinoGarbagePosition(), dino);
}

// Makes a piece of a random colour, then a random picture for it. The position in the picture list
// also decides category and name, so reordering a list or inserting into it changes what the
// pieces count as.
void GameManagerSingleton::createGarbageAtPosition(engine::Vector3 position, DinoController* dino) {
    const int templates = static_cast<int>(garbageTemplates.size());
    // Entry 0 is never drawn and the upper bound is exclusive: five templates give colours 1 to 4,
    // or 1 to 3 in three-colour mode, which drops the last one.
    const int colours = IsThreeColourMode() ? templates - 1 : templates;
    const int colour = random().Range(1, colours);
    GarbageItem* piece = InstantiatePiece(colour, position);
    if (!piece) return;

    switch (colour) {
    case GarbageTypes::typeGreen: {
        const int index = DrawIndex(random(), greenGarbage);
        piece->SetPicture(PictureAt(greenGarbage, index));
        piece->wasteCategory = WasteCategory::glass;
        // Positions 0 to 4 are bottles, 5 and up are pots.
        piece->wasteName = index <= 4 ? WasteName::glassbottle : WasteName::glasspot;
        break;
    }
    case GarbageTypes::typeRed: {
        const int index = DrawIndex(random(), redGarbage);
        piece->SetPicture(PictureAt(redGarbage, index));
        piece->wasteCategory = WasteCategory::organic;
        SetGarbageName(colour, index, *piece);
        break;
    }
    case GarbageTypes::typeYellow: {
        const int index = DrawIndex(random(), yellowGarbage);
        piece->SetPicture(PictureAt(yellowGarbage, index));
        // Positions 0 to 7 are metal, 8 and up are plastic. SetGarbageName has to agree with this
        // split: its cans are at 3, 6 and 7, its plastic bottles from 10 on.
        piece->wasteCategory = index < 8 ? WasteCategory::metal : WasteCategory::plastic;
        SetGarbageName(colour, index, *piece);
        break;
    }
    case GarbageTypes::typeBlue: {
        const int index = DrawIndex(random(), blueGarbage);
        piece->SetPicture(PictureAt(blueGarbage, index));
        piece->wasteCategory = index < 4 ? WasteCategory::cardboard : WasteCategory::paper;
        SetGarbageName(colour, index, *piece);
        break;
    }
    default: break;
    }

    piece->column = 0.0f;
    piece->isAccelerated = false;
    piece->setCoinTag();
    piece->createGarbageBubble();
    // Without a thrower the piece stays where it was made, but is still listed.
    if (dino) HandToThrower(*dino, *piece);
    AddToLists(*piece);
}

// Makes a piece of a given colour for the recycle chain or the tutorial. The thrower is looked up
// first, so that no piece is made that nobody can throw.
void GameManagerSingleton::CreateGarbageItemAtIndex(int index, int garbageState) {
    DinoController* dino = FindThrower(runtime());
    if (!dino) {
        engine::Log::Warning("no thrower to throw garbage");
        return;
    }
    GarbageItem* piece = InstantiatePiece(index, dino->getDinoGarbagePosition());
    if (!piece) return;
    piece->SetPicture(GetRandomGarbagePicture(index));
    piece->column = 0.0f;
    piece->isAccelerated = false;
    piece->tutoSwipe = false;
    piece->createGarbageBubble();

    // State 3 only turns off canCreateShadowDown; state 2 turns off canCreateShadow and marks the
    // second red piece. Other values, such as the 1 of the recycle chain, change nothing.
    if (garbageState == 3) {
        piece->canCreateShadowDown = false;
    } else if (garbageState == 2) {
        piece->canCreateShadow = false;
        piece->isSecondRedTutoGarbage = true;
    }
    // Only green gets a category here; the others keep the template's codes.
    if (index == GarbageTypes::typeGreen) piece->wasteCategory = WasteCategory::glass;

    HandToThrower(*dino, *piece);
    AddToLists(*piece);
}

// Rain pieces are neither handed to the thrower nor added to the lists here; the caller gets the
// only pointer this method gives out, or null.
GarbageItem* GameManagerSingleton::createGarbageForRainAtposition(engine::Vector3 position) {
    const int colourCount = static_cast<int>(garbageItems.size());
    // Counts from garbageItems and not from the templates: with four entries the draw is 1 to 4,
    // or 1 to 3 in three-colour mode.
    const int colour = random().Range(1, IsThreeColourMode() ? colourCount : colourCount + 1);
    GarbageItem* piece = InstantiatePiece(colour, position);
    if (!piece) return nullptr;
    piece->SetPicture(GetRandomGarbagePicture(colour));
    piece->column = 0.0f;
    piece->isRain = true;
    if (piece->rigidBody) {
        // A dynamic body is moved by physics, and a collider that is no trigger bumps into others
        // instead of only reporting the overlap.
        piece->rigidBody->bodyType = engine::RigidbodyType::Dynamic;
        piece->rigidBody->mass = kRainMass;
    }
    if (piece->collider) {
        piece->collider->isTrigger = false;
        piece->collider->radius = kRainRadius;
    }
    // This replaces the tag the template gave, so from here on the tag no longer tells the piece's
    // colour.
    piece->gameObject().tag = kRainTag;
    if (piece->spriteRenderer) piece->spriteRenderer->sortingLayerName = kRainLayer;
    return piece;
}

// Works on positions in the picture lists. A blue piece from position 4 on, or a colour without a
// case, keeps the name it already has.
void GameManagerSingleton::SetGarbageName(int garbageType, int garbageIndex, GarbageItem& garbage) {
    switch (garbageType) {
    case GarbageTypes::typeRed:
        if (garbageIndex == 7) {
            garbage.wasteName = WasteName::egg;
        } else if (garbageIndex == 10) {
            garbage.wasteName = WasteName::pizza;
        } else if (garbageIndex == 3) {
            garbage.wasteName = WasteName::none; // a fruit core
        } else {
            garbage.wasteName = WasteName::fruit;
        }
        break;
    case GarbageTypes::typeYellow:
        if (garbageIndex == 3 || garbageIndex == 6) {
            garbage.wasteName = WasteName::sodacan;
        } else if (garbageIndex == 7) {
            garbage.wasteName = WasteName::tincan;
        } else if (garbageIndex >= 10) {
            garbage.wasteName = WasteName::plasticbottle;
        } else {
            // Reached by 0 to 2, 4 and 5 among the metal pieces and by 8 and 9 among the plastic
            // ones.
            garbage.wasteName = WasteName::none;
        }
        break;
    case GarbageTypes::typeBlue:
        if (garbageIndex == 0) {
            garbage.wasteName = WasteName::newspaper;
        } else if (garbageIndex == 1) {
            garbage.wasteName = WasteName::paperball;
        } else if (garbageIndex == 2 || garbageIndex == 3) {
            garbage.wasteName = WasteName::box;
        }
        break;
    default: break;
    }
}

// An unknown colour or an empty list gives an empty name.
std::string GameManagerSingleton::GetRandomGarbagePicture(int garbageRandomIndex) {
    const std::vector<std::string>* pictures = nullptr;
    switch (garbageRandomIndex) {
    case GarbageTypes::typeGreen: pictures = &greenGarbage; break;
    case GarbageTypes::typeRed: pictures = &redGarbage; break;
    case GarbageTypes::typeYellow: pictures = &yellowGarbage; break;
    case GarbageTypes::typeBlue: pictures = &blueGarbage; break;
    default: return {};
    }
    return PictureAt(*pictures, DrawIndex(random(), *pictures));
}

void GameManagerSingleton::ChangeActiveGarbage() {
    const int colourCount = static_cast<int>(garbageItems.size());
    // Drawn from 0, unlike the other colour draws: with four entries 0 to 3, or 0 to 2 in
    // three-colour mode. CreateGarbageItems adds the 1.
    randomGarbageType = random().Range(0, IsThreeColourMode() ? colourCount - 1 : colourCount);
}
