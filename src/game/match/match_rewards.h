#pragma once

#include <optional>
#include <string_view>

// What a finished match pays. `won` is always seen from this device.

namespace game::match {

/// What a match is played for.
struct Stakes {
    int prize = 0; ///< the winner's coins
    int winXp = 0;
    int loseXp = 0;
    std::string_view source; ///< the prize's name in the analytics

    int coins(bool won) const { return won ? prize : 0; }
    int xp(bool won) const { return won ? winXp : loseXp; }
};

/// Of the running match. The events have none: they pay in their own way.
std::optional<Stakes> stakes();

/// Settles the trophies, season points, XP and coins, stored and owed to the server at once. Once for each match, as
/// soon as its result is known.
void payOut(bool won);

/// While the season raises the videos' rewards: by how many percent.
std::optional<int> extraRewardPercent();

/// The coins that a video would add to the prize just won, if that is on offer.
std::optional<int> doublePrizeOnOffer();
/// Withdraws that offer for a day.
void markDoublePrizePaid();

} // namespace game::match
