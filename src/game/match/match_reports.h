// What a match tells the achievements, the daily tasks, the season pass and the leagues, which stand above it.
#pragma once

#include <cstddef>

namespace game {

/// What a finished match earns on the season track: nothing, a loss, a win in a friend room, or a ranked win (by arena
/// online, by difficulty against the computer).
enum class SeasonWin { None, Loss, FriendRoom, Ranked };

/// The receivers are registered by progression before the first scene loads; while none is, nothing is counted.
struct MatchReports {
    static inline void (*onAimBoosterUsed)() = nullptr;
    static inline void (*onOwnShotScored)(int ownPieces, bool queenCovered) = nullptr;
    static inline void (*onOwnFoul)() = nullptr;
    static inline void (*onOnlineTurnClosed)(bool ownTurn) = nullptr;
    static inline void (*onResult)(bool won) = nullptr;
    static inline void (*onSeasonWin)(SeasonWin kind, std::size_t level) = nullptr;
    static inline void (*onLeagueOpened)() = nullptr;

    /// The aim line was shown, from a booster or one bought.
    static void aimBoosterUsed() {
        if (onAimBoosterUsed)
            onAimBoosterUsed();
    }
    /// A shot of the player's own online turn potted `ownPieces` of his colour, and covered the queen or not.
    static void ownShotScored(int ownPieces, bool queenCovered) {
        if (onOwnShotScored)
            onOwnShotScored(ownPieces, queenCovered);
    }
    /// The player's own online turn ended in a foul.
    static void ownFoul() {
        if (onOwnFoul)
            onOwnFoul();
    }
    /// An online turn was handed over; `ownTurn` says whether it was the player's.
    static void onlineTurnClosed(bool ownTurn) {
        if (onOnlineTurnClosed)
            onOnlineTurnClosed(ownTurn);
    }
    /// The match was won or lost, before the result screen shows.
    static void result(bool won) {
        if (onResult)
            onResult(won);
    }
    /// A match ended outside the events; `level` is the arena or the difficulty of a ranked win.
    static void seasonWin(SeasonWin kind, std::size_t level = 0) {
        if (onSeasonWin)
            onSeasonWin(kind, level);
    }
    /// The result's league panel was opened.
    static void leagueOpened() {
        if (onLeagueOpened)
            onLeagueOpened();
    }
};

} // namespace game
