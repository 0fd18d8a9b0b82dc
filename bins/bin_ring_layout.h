#pragma once

#include <array>

namespace engine {
class Runtime;
}

class TrashCan;

/// The four live bins of a game, in the order of their templates (green, red, yellow, blue).
struct BinRing {
    std::array<TrashCan*, 4> bins{};
};

/// Builds the bins of a three-colour game: green and red in front, two yellow bins in the hidden
/// slots, linked so that a bin wrapping round copies the colour that has just left the front.
BinRing BuildThreeColourRing(engine::Runtime& runtime);
/// Builds the bins of a four-colour game: green and red in front, yellow and blue hidden; the four
/// colours simply turn.
BinRing BuildFourColourRing(engine::Runtime& runtime);
