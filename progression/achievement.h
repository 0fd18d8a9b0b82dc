#pragma once

#include "catalogue/costume_model.h"
#include "engine/resources/sprite.h"

#include <string>

/// What one reward popup announces about a costume just won: its name, its picture, the condition
/// that won it, and the record itself so that the popup can dress the thrower in it or share it.
class Achievement {
public:
    Achievement(std::string title, engine::Sprite dinoAsset, std::string condition, CostumeModel costume);

    /// Text key of the costume's name.
    std::string title;
    /// The costume's preview picture.
    engine::Sprite dinoAsset;
    /// Text key of the unlock condition.
    std::string condition;
    /// Spare text; nothing fills it.
    std::string description;
    CostumeModel costume;
};
