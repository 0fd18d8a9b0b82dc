#pragma once

/// The player's coins, kept in the stored "ownedCoins". Every change reads the stored balance,
/// changes it and writes it back in the same call, so two screens never work from stale copies.
class CoinWallet {
public:
    /// The stored balance.
    static int OwnedCoins();

    /// Adds the amount and returns the new balance. The balance saturates at the largest 32-bit
    /// value instead of wrapping round to a negative one. Only a purchase takes coins away, so a
    /// negative amount changes nothing.
    static int AddCoins(int amount);

    /// Takes the price when the balance is at least the price and returns true; otherwise changes
    /// nothing and returns false. A negative price is refused: it would pay the player.
    static bool SpendCoins(int price);
};
