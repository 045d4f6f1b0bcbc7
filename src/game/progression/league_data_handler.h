#pragma once

#include "game/core/stand_in.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// One row of a league's table.
struct LeaderBoardEntry {
    std::string Name;
    int avatarId = 0;
    std::int64_t Coins = 0;
    std::string imgUrl;
    int XP = 0;
    int Rank = 0;
};

/// The player's league, as the backend last reported it.
struct LeagueLeaderboardData {
    int MyRank = 0;
    int NewLeagueIndex = 0;
    bool EnrolledInNewLeague = false;
    bool UserPromoted = false;
    int MaxUsersAllowed = 0;
    std::vector<int> promotionZone;
    std::vector<LeaderBoardEntry> leaderBoardEntries;

    /// "Available" while the previous league's result, in the next three fields, waits to be shown.
    std::string LeagueResult;
    int LeagueRank = 0;
    int LeagueMaxUsers = 0;
    int OldLeagueIndex = 0;

    /// In milliseconds from `EpochBase`.
    std::int64_t LeagueEndTime = 0;
    std::int64_t CurrentTime = 0;
};

// TODO(progression): the leagues. What the backend reports is kept, but nothing shows it.
class LeagueDataHandler {
public:
    static inline StandIn<LeagueDataHandler> instance;
    /// What the next league update reports.
    static inline std::int64_t earnCoins = 0;

    std::optional<LeagueLeaderboardData> leagueLeaderboardData;
    bool isCanICallGetLeagueLeaderboard = false;
};

} // namespace game
