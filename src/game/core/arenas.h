#pragma once

#include "game/core/match_types.h"
#include "game/prelude.h"

#include <string>
#include <vector>

namespace game {

/// The arenas of online play and the rewards against the computer, from assets/data/arenas.
class Arenas {
public:
    /// One arena.
    struct LobbyInfo {
        std::string name; // in English, for getLocalisedName
        int entryFees = 0;
        int prizeValue = 0;
        int loseXPs = 0;
        int winXPs = 0;
        Difficulty difficultyMode = Difficulty::EAZY_DIFFICULTY_MODE;
        int boardNumber = 0;
    };

    struct ComputerModeWinRewards {
        int coinReward = 0;
        int winXp = 0;
        int loseXp = 0;
    };

    /// Empty until the shared state's start-up loads them.
    static Arenas& current() {
        static Arenas arenas;
        return arenas;
    }

    /// The number of the arena of the online match, which the online room registers.
    static inline int (*playedArena)() = nullptr;

    void load();
    /// The row of an arena number; the first row for a number that names none.
    const LobbyInfo& arena(int number) const;
    const LobbyInfo& played() const { return arena(playedArena ? playedArena() : 0); }

    std::vector<LobbyInfo> lobbyData;
    std::vector<Picture> lobbyImagesSprites;
    int ratioOfLobbySelection = 0; // the suggested arena costs less than the player's coins divided by this
    std::vector<ComputerModeWinRewards> computerModeWinRewards; // by difficulty
};

} // namespace game
