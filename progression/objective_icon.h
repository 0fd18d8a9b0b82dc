#pragma once

#include <string>

/// The picture beside an objective's sentence: the piece, the colour, the power-up or the clock it
/// asks for. Kinds no objective has get no picture.
std::string ObjectiveIcon(int kind);
