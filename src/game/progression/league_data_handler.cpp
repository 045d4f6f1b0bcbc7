#include "game/progression/league_data_handler.h"

#include "game/backend/cavantor_constants.h"
#include "game/backend/http_request_handler.h"
#include "game/core/data_table.h"
#include "game/progression/reward_engine.h"
#include "platform/clock.h"
#include "platform/preferences.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

using Key = CavantorConstants;

/// Set while the backend has not acknowledged a settled result; it outlasts a relaunch.
constexpr const char* unacknowledgedKey = "LeagueResultUnacknowledged";
constexpr int lastPrizeRank = 20;

RewardType rewardTypeOf(const platform::Json& prize) {
    const std::string type = prize["type"].asString();
    return type == "coins" ? RewardType::coins : type == "gems" ? RewardType::gems : RewardType::None;
}

/// Prizes are paid as 32-bit amounts.
std::int64_t prizeValueOf(const platform::Json& prize) {
    return std::clamp<std::int64_t>(prize["value"].asLong(), 0, std::numeric_limits<std::int32_t>::max());
}

LeagueStaticData leagueOf(const platform::Json& row) {
    const platform::Json& prizes = row["prizes"];
    return {.ID = row["ID"].asInt(),
            .leagueLevelName = row["leagueLevelName"].asString(),
            .prizeValue1stType = rewardTypeOf(prizes[0]),
            .prizeValue1st = prizeValueOf(prizes[0]),
            .prizeValue2ndType = rewardTypeOf(prizes[1]),
            .prizeValue2nd = prizeValueOf(prizes[1]),
            .prizeValue3rdType = rewardTypeOf(prizes[2]),
            .prizeValue3rd = prizeValueOf(prizes[2]),
            .prizeValueOtherRankType = rewardTypeOf(prizes[3]),
            .prizeValueOtherRank = prizeValueOf(prizes[3]),
            .minXPLevel = row["minXPLevel"].asInt(),
            .maxXPLevel = row["maxXPLevel"].asInt()};
}

} // namespace

const std::vector<LeagueStaticData>& LeagueDataHandler::leagueStaticDatas() {
    if (!catalogue_)
        catalogue_ = readRows(loadDataTable("leagues")["leagues"], leagueOf);
    return *catalogue_;
}

const LeagueStaticData* LeagueDataHandler::leagueAt(int index) {
    const auto& leagues = leagueStaticDatas();
    const auto found = std::ranges::find(leagues, index, &LeagueStaticData::ID);
    return found == leagues.end() ? nullptr : &*found;
}

std::string LeagueDataHandler::GetLeagueLevelname(int index) {
    const LeagueStaticData* league = leagueAt(index);
    return league ? league->leagueLevelName : std::string();
}

LeaguePrize LeagueDataHandler::prizeOf(int rank, int index) {
    const LeagueStaticData* league = leagueAt(index);
    if (!league || rank < 1 || rank > lastPrizeRank)
        return {};
    switch (rank) {
    case 1: return {league->prizeValue1stType, league->prizeValue1st};
    case 2: return {league->prizeValue2ndType, league->prizeValue2nd};
    case 3: return {league->prizeValue3rdType, league->prizeValue3rd};
    default: return {league->prizeValueOtherRankType, league->prizeValueOtherRank};
    }
}

/// Both ends are true UTC readings, so the device's time zone cancels out.
std::optional<std::int64_t> LeagueDataHandler::millisecondsLeft() const {
    if (!leagueLeaderboardData)
        return std::nullopt;
    return leagueLeaderboardData->LeagueEndTime -
           (RewardEngine::getSystemCurrentSeconds() + serverOffsetSeconds_ * platform::millisecondsPerSecond);
}

bool LeagueDataHandler::previousLeagueWaits() const {
    return leagueLeaderboardData && leagueLeaderboardData->LeagueResult == Key::leagueResultAvailable;
}

std::optional<LeaguePrize> LeagueDataHandler::settlePreviousLeague() {
    if (!previousLeagueWaits())
        return std::nullopt;
    LeagueLeaderboardData& league = *leagueLeaderboardData;
    league.LeagueResult = Key::leagueResultNotAvailable;
    setSettlement(Settlement::Sent);
    HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::UPDATE_PROFILE_LEAGUEDATA);
    LeaguePrize prize = prizeOf(league.LeagueRank, league.OldLeagueIndex);
    if (prize.type == RewardType::None || prize.value <= 0)
        return LeaguePrize{};
    return prize;
}

/// The server's offset is kept in whole seconds, as the reward clocks keep it.
void LeagueDataHandler::onLeagueRecord() {
    if (leagueLeaderboardData)
        serverOffsetSeconds_ = RewardEngine::getDiffernceFromServerTime(leagueLeaderboardData->CurrentTime / 1000);
    if (leagueLeaderboardData && settlement() != Settlement::None)
        leagueLeaderboardData->LeagueResult = Key::leagueResultNotAvailable;
}

void LeagueDataHandler::onSettlementAnswered(bool succeeded) {
    if (settlement() == Settlement::Sent)
        setSettlement(succeeded ? Settlement::None : Settlement::Failed);
}

void LeagueDataHandler::beforeLeagueFetch() {
    if (settlement() != Settlement::Failed)
        return;
    setSettlement(Settlement::Sent);
    HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::UPDATE_PROFILE_LEAGUEDATA);
}

/// A settlement left unacknowledged by an earlier run counts as failed: nothing of it is in flight.
LeagueDataHandler::Settlement LeagueDataHandler::settlement() {
    if (!settlement_)
        settlement_ = platform::preferences().getInt(unacknowledgedKey) != 0 ? Settlement::Failed : Settlement::None;
    return *settlement_;
}

void LeagueDataHandler::setSettlement(Settlement settlement) {
    settlement_ = settlement;
    platform::preferences().setInt(unacknowledgedKey, settlement == Settlement::None ? 0 : 1);
    platform::preferences().save();
}

} // namespace game
