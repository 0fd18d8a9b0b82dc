#pragma once

/// The five power-ups. The store numbers them from 1, so the stored flag "powerupkey" + n owns
/// kind n - 1.
struct PowerUpType {
    static constexpr int bomb = 0;
    static constexpr int chain = 1;
    /// Shields on the bins.
    static constexpr int heart = 2;
    static constexpr int multiplier = 3;
    static constexpr int slowmo = 4;

    static constexpr int kKinds = 5;

    static constexpr bool IsKind(int kind) { return kind >= 0 && kind < kKinds; }
};
