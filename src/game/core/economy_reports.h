// What the coins, the gems and the XP tell the achievements, the daily tasks and the league, which stand above core.
#pragma once

#include <cstdint>

namespace game {

enum class Currency { Coins, Gems };

/// The receivers are registered by progression before the first scene loads; while none is, nothing is counted.
struct EconomyReports {
    static inline void (*onEarned)(Currency currency, int amount) = nullptr;
    static inline void (*onSpent)(Currency currency, std::int64_t amount) = nullptr;
    static inline void (*onXpChecked)() = nullptr;
    static inline void (*onLeagueCoins)(int coins) = nullptr;

    /// A gain of more than nothing.
    static void earned(Currency currency, int amount) {
        if (onEarned && amount > 0)
            onEarned(currency, amount);
    }
    /// A spending that the balance covered.
    static void spent(Currency currency, std::int64_t amount) {
        if (onSpent)
            onSpent(currency, amount);
    }
    /// The XP was added or loaded, and its levels counted.
    static void xpChecked() {
        if (onXpChecked)
            onXpChecked();
    }
    /// Coins won in a match, which the league adds with its next update.
    static void leagueCoins(int coins) {
        if (onLeagueCoins)
            onLeagueCoins(coins);
    }
};

} // namespace game
