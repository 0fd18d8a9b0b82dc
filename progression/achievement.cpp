/*
 * Moves the four by-value arguments into their members and leaves description empty.
 */
#include "progression/achievement.h"

#include <utility>

Achievement::Achievement(std::string title_, engine::Sprite dinoAsset_, std::string condition_, CostumeModel costume_)
    : title(std::move(title_)), dinoAsset(std::move(dinoAsset_)), condition(std::move(condition_)), costume(std::move(costume_)) {}
