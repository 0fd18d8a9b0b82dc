#pragma once

/// The tutorial's pointing hand (the object named "HandTuto"), as the pieces drive it.
class TutorialHand {
public:
    virtual ~TutorialHand() = default;
    /// Shows the player to send the piece down.
    virtual void SwipeAnimationDown() = 0;
};
