/*
 * Adds kDegreesPerSecond times deltaTime each frame, so the speed does not depend on frame rate.
 */
#include "services/shine_spin.h"

#include "engine/core/game_time.h"

void ShineSpin::Update() { transform().localRotation += kDegreesPerSecond * time().deltaTime; }
