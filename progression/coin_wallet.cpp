/*
 * Reads and writes the coin balance straight in the preference store, with no copy held between
 * calls.
 */
#include "progression/coin_wallet.h"

#include "core/const_vars.h"
#include "platform/storage/preference_store.h"
#include "progression/saturating_add.h"
#include "progression/stored_preferences.h"

int CoinWallet::OwnedCoins() { return StoredPreferences::Store().GetInt(ConstVars::ownedCoinsKey); }

int CoinWallet::AddCoins(int amount) {
    auto& store = StoredPreferences::Store();
    const int balance = store.GetInt(ConstVars::ownedCoinsKey);
    if (amount <= 0) return balance;
    // A balance of 2147483600 plus 100 stops at 2147483647.
    const int updated = SaturatingAdd(balance, amount);
    store.SetInt(ConstVars::ownedCoinsKey, updated);
    return updated;
}

bool CoinWallet::SpendCoins(int price) {
    if (price < 0) return false;
    auto& store = StoredPreferences::Store();
    const int balance = store.GetInt(ConstVars::ownedCoinsKey);
    // A price equal to the balance is allowed: 50 coins pay a price of 50 and leave 0.
    if (balance < price) return false;
    store.SetInt(ConstVars::ownedCoinsKey, balance - price);
    return true;
}
