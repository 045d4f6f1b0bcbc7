#pragma once

#include "game/core/stand_in.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

enum class RewardType { coins = 0, gems = 1, None = 2 };

/// One league of the ladder, from `data/leagues.json`. `ID` is its place in the ladder plus one.
struct LeagueStaticData {
    int ID = 0;
    std::string leagueLevelName;
    RewardType prizeValue1stType = RewardType::None;
    std::int64_t prizeValue1st = 0;
    RewardType prizeValue2ndType = RewardType::None;
    std::int64_t prizeValue2nd = 0;
    RewardType prizeValue3rdType = RewardType::None;
    std::int64_t prizeValue3rd = 0;
    /// Each of the ranks 4 to 20.
    RewardType prizeValueOtherRankType = RewardType::None;
    std::int64_t prizeValueOtherRank = 0;
    int minXPLevel = 0;
    int maxXPLevel = 0;
};

struct LeaguePrize {
    RewardType type = RewardType::None;
    std::int64_t value = 0;
};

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

/// The league catalogue and the player's league record, for every league screen.
///
/// The previous league's result is settled once: the claim marks the record settled and tells the backend at once.
/// Until the backend has answered, a reply that still reports the result is taken as settled; if telling it failed,
/// even in an earlier run, it is told again before the next league fetch.
class LeagueDataHandler {
public:
    static inline StandIn<LeagueDataHandler> instance;
    /// What the next league update reports.
    static inline std::int64_t earnCoins = 0;

    std::optional<LeagueLeaderboardData> leagueLeaderboardData;
    bool isCanICallGetLeagueLeaderboard = false;

    const std::vector<LeagueStaticData>& leagueStaticDatas();
    /// The catalogue's league of that index, if there is one.
    const LeagueStaticData* leagueAt(int index);

    /// The name key of the league; empty for an index that is not in the catalogue.
    std::string GetLeagueLevelname(int index);
    RewardType GetPlayerRewardType(int rank, int index) { return prizeOf(rank, index).type; }
    std::int64_t GetPlayerRewardValue(int rank, int index) { return prizeOf(rank, index).value; }
    LeaguePrize prizeOf(int rank, int index);

    /// The current league's time left on the server's clock, in milliseconds; none before the first league reply.
    /// It runs down with the device's clock from the reply on, whatever the device's time zone.
    std::optional<std::int64_t> millisecondsLeft() const;

    /// Whether the previous league's result waits to be shown.
    bool previousLeagueWaits() const;
    /// Settles the previous league: answers with its prize (of type None for a rank without one), or nothing if
    /// it was settled already. The caller pays it.
    std::optional<LeaguePrize> settlePreviousLeague();

    /// A league reply has replaced the record: the server's offset is taken from it now.
    void onLeagueRecord();
    /// The backend has answered the settlement, or could not be reached.
    void onSettlementAnswered(bool succeeded);
    /// Tells the backend again of a settlement that it has not acknowledged.
    void beforeLeagueFetch();

private:
    enum class Settlement { None, Sent, Failed };

    Settlement settlement();
    void setSettlement(Settlement settlement);

    std::optional<std::vector<LeagueStaticData>> catalogue_;
    std::optional<Settlement> settlement_;
    /// The reply's server time minus the device's, in whole seconds.
    std::int64_t serverOffsetSeconds_ = 0;
};

} // namespace game
