/*
 * Works out what a finished match is worth and pays it. payOut settles the trophies, then the
 * season points, then the coins and XP that stakes() names for the running mode; a mode without
 * stakes skips only that last step. The offer to double a prize also rests on stakes(), and on a
 * stored time that holds it back for a day. The kind of match is read from global state at each
 * step, so that state must still describe the finished match.
 */
#include "game/match/match_rewards.h"

#include "game/ads_analytics/reports.h"
#include "game/core/arenas.h"
#include "game/core/economy_manager.h"
#include "game/core/match_choices.h"
#include "game/core/match_kind.h"
#include "game/core/player_profile_manager.h"
#include "game/core/server_clock.h"
#include "game/match/game_manager.h"
#include "game/match/match_reports.h"
#include "game/match/match_set_up.h"
#include "game/match/match_stakes.h"
#include "game/match/online_room.h"
#include "game/match/social_links.h"
#include "platform/preferences.h"
#include "platform/text.h"

#include <cstdlib>
#include <utility>

namespace game::match {
namespace {

constexpr const char* doublePrizePaidKey = "doubleCoinReward"; // milliseconds on the device's clock

bool isFriendRoom() {
    return isOnline() && MatchKind::current().isPlayWithFriendMode;
}

std::size_t difficultyIndex() {
    return static_cast<std::size_t>(MatchChoices::current().DifficultyMode);
}

/// The launch has already charged a ranked match as lost.
void settleTrophies(bool won) {
    PlayerProfileManager& profile = *PlayerProfileManager::instance;
    // std::exchange clears the flag as it reads it, so a second call for the same charge changes
    // nothing. Offline the test stops earlier and leaves the flag alone.
    if (!isOnline() || !std::exchange(profile.isTrophieReduce, false))
        return;
    std::int64_t& opponentTrophies = OnlineRoom::opponentTrophies();
    if (won) {
        const std::int64_t opponentStake = profile.opponentReduceableTrophies(opponentTrophies);
        opponentTrophies -= opponentStake;
        // The charge comes back together with the opponent's stake: with 8 charged and a stake of
        // 6, AddTrophies gets 14, a net gain of 6.
        profile.AddTrophies(opponentStake + profile.reduceTrophiesofPlayer);
    } else {
        opponentTrophies += profile.reduceTrophiesofPlayer;
    }
}

/// Only matches against people or the computer earn season points.
void addSeasonPoints(bool won) {
    if (!isOnline() && !isAgainstComputer(mode()))
        MatchReports::seasonWin(SeasonWin::None);
    else if (!won)
        MatchReports::seasonWin(SeasonWin::Loss);
    else if (isFriendRoom())
        MatchReports::seasonWin(SeasonWin::FriendRoom);
    else
        MatchReports::seasonWin(SeasonWin::Ranked, isOnline() ? OnlineRoom::arena() : difficultyIndex());
}

void payStakes(const Stakes& played, bool won) {
    EconomyManager& economy = *EconomyManager::instance;
    // The XP goes up at once, lost or won: a copy that another device uploads meanwhile would be restored over it.
    economy.AddXp(played.xp(won), true);
    // coins() is 0 for a loss, so only a win with a prize is paid and reported.
    if (const int coins = played.coins(won); coins > 0) {
        if (isOnline() && !isFriendRoom())
            economy.AddCoins_For_WorldLB(coins, true, true);
        else
            economy.AddCoins(coins, true, false);
        reportCoinsSource(coins, played.source);
    }
    // Stands outside the coin test so that a loss, which pays no coins, still moves the score with
    // that friend.
    if (isFriendRoom()) {
        constexpr int fee = MatchStakes::playwithFriendEntryFee;
        SocialLinks::addFriendScore(GameManager::getOpponentUserID(), won ? fee : -fee);
    }
}

void storeDoublePrizeTime(std::int64_t milliseconds) {
    platform::preferences().setString(doublePrizePaidKey, std::to_string(milliseconds));
    platform::preferences().save();
}

/// One that has never been paid is put down as paid a day ago.
bool wasDoublePrizePaidWithinADay() {
    constexpr std::int64_t day = 86'400'000;
    const std::int64_t now = ServerClock::deviceMillis();
    const std::int64_t paidAt = platform::parseLong(platform::preferences().getString(doublePrizePaidKey)).value_or(0);
    if (paidAt == 0)
        storeDoublePrizeTime(now - day);
    // On a first call paidAt is still 0 here, so the answer is false. Otherwise the distance
    // counts in both directions: a time 50,000,000 ms away is within the day, one exactly
    // 86,400,000 ms away is not.
    return paidAt > 0 && std::abs(now - paidAt) < day;
}

} // namespace

std::optional<Stakes> stakes() {
    using Info = MatchStakes;
    if (isAgainstComputer(mode())) {
        const Arenas::ComputerModeWinRewards& row = Arenas::current().computerModeWinRewards.at(difficultyIndex());
        return Stakes{row.coinReward, row.winXp, row.loseXp, "GAME_WIN_COMPUTER"};
    }
    // With a prize of 0, payStakes adds only XP and does not read the empty source.
    if (isOnSameDevice(mode()))
        return Stakes{0, Info::winXpForSameDeviceGamePlay, Info::loseXpForSameDeviceGamePlay, ""};
    // The event mode has to be dropped before the cases below, which would otherwise give it the
    // stakes of a friend room or an arena.
    if (!isOnline() || mode() == MatchMode::MODE_EVENT_CIRCULAR_MULTIPLAYER)
        return std::nullopt;
    if (isFriendRoom()) {
        return Stakes{Info::playwithFriendPrizeValue, Info::winXpForPlaywithFriendsGamePlay,
                      Info::loseXpForPlaywithFriendsGamePlay, "GAME_WIN_FRIEND"};
    }
    const MatchStakes& played = MatchStakes::current();
    return Stakes{played.selectedPrizeValue, played.selectedWinXps, played.selectedLoseXps, "GAME_WIN_ONLINE"};
}

void payOut(bool won) {
    settleTrophies(won);
    addSeasonPoints(won);
    if (const auto played = stakes())
        payStakes(*played, won);
}

std::optional<int> extraRewardPercent() {
    const platform::Preferences& preferences = platform::preferences();
    if (preferences.getInt("isExtraRewardCollected") != 1)
        return std::nullopt;
    return preferences.getInt("extraRewardInPercentanage");
}

std::optional<int> doublePrizeOnOffer() {
    constexpr int highestArena = 1;
    if (!isOnline() || wasDoublePrizePaidWithinADay() || isFriendRoom() || OnlineRoom::arena() > highestArena)
        return std::nullopt;
    // Only a prize that this match paid is doubled: the online event's pays none, whatever arena was chosen before.
    const int prize = stakes().value_or(Stakes{}).prize;
    if (prize <= 0)
        return std::nullopt;
    // Whole numbers, multiplied before dividing: 250 coins at 15 percent give 250 + 3750 / 100 =
    // 287, with the fraction dropped. Without a raise the offer is the prize itself.
    return prize + prize * extraRewardPercent().value_or(0) / 100;
}

void markDoublePrizePaid() {
    storeDoublePrizeTime(ServerClock::deviceMillis());
}

} // namespace game::match
