#pragma once

/// The part of the achievement checker that a won challenge level asks for its costume prize.
class PrizeUnlocker {
public:
    virtual ~PrizeUnlocker() = default;
    /// Unlocks the costume with this number, and announces it, when it is still locked.
    virtual void UnlockPrizeWithID(int prizeId) = 0;
};
