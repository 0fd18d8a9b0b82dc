#pragma once

namespace engine {
class Runtime;
}

/// The options screen and the information screens and popups around it, made on demand:
/// "OptionsMenu", "AboutMenu", "LearnMenu", "OtherGamesMenu", "RatePopup" and "VuzUruPopup".
void RegisterOptionsPrefabs(engine::Runtime& runtime);
