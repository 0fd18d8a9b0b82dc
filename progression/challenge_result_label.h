#pragma once

#include "engine/core/component.h"

class GameOverMenu;

/// The words on the challenge result's button, which claims a prize, moves on or retries: it
/// follows the result, so that the player reads what a tap will do.
class ChallengeResultLabel : public engine::Component {
public:
    engine::ComponentHandle<GameOverMenu> screen;

    void Update() override;
};
