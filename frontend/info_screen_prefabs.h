#pragma once

namespace engine {
class Runtime;
}

/// "AboutMenu", "LearnMenu", "OtherGamesMenu", "RatePopup" and "VuzUruPopup".
void RegisterInfoScreenPrefabs(engine::Runtime& runtime);
