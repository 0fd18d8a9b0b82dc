#include "progression/objective_icon.h"

#include <array>

namespace {

// By kind, 0 to 40, in the order of the kinds.
constexpr std::array<const char*, 41> kIcons{{
    "Objectives/icon_score",
    // Waste categories: organic, paper, cardboard, glass, plastic, metal.
    "Garbage/red_0", "Garbage/blue_0", "Garbage/blue_2", "Garbage/green_0", "Garbage/yellow_10", "Garbage/yellow_3",
    // Combos of 2, 3, 4 and 5.
    "Objectives/icon_combo", "Objectives/icon_combo", "Objectives/icon_combo", "Objectives/icon_combo",
    // Combos by colour, sizes 2, 3 and 4, each green, red, yellow, blue.
    "Bins/green_closed", "Bins/red_closed", "Bins/yellow_closed", "Bins/blue_closed",
    "Bins/green_closed", "Bins/red_closed", "Bins/yellow_closed", "Bins/blue_closed",
    "Bins/green_closed", "Bins/red_closed", "Bins/yellow_closed", "Bins/blue_closed",
    // Pieces by name: fruit, egg, pizza, newspaper, paper ball, box, glass bottle, glass jar,
    // plastic bottle, soda can, tin can.
    "Garbage/red_0", "Garbage/red_7", "Garbage/red_10", "Garbage/blue_0", "Garbage/blue_1", "Garbage/blue_2",
    "Garbage/green_0", "Garbage/green_5", "Garbage/yellow_10", "Garbage/yellow_3", "Garbage/yellow_7",
    "Objectives/icon_timer",
    "Garbage/yellow_0",
    "PowerupPreview/bomb", "PowerupPreview/chain", "PowerupPreview/heart", "PowerupPreview/multiplier",
    "PowerupPreview/slowmo",
}};

} // namespace

std::string ObjectiveIcon(int kind) {
    if (kind < 0 || kind >= static_cast<int>(kIcons.size())) return {};
    return kIcons[static_cast<std::size_t>(kind)];
}
