// What progression puts into the backend's requests and takes from its replies: the league reports and tables, the
// ranking screens, the league's settlement, the daily reward's offer, and what a reset forgets of the season.
#include "game/backend/cavantor_constants.h"
#include "game/backend/game_data_reset.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/replies/dispatch.h"
#include "game/backend/replies/rankings.h"
#include "game/backend/replies/reading.h"
#include "game/backend/replies/welcome.h"
#include "game/backend/requests/bodies.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/core/save_load.h"
#include "game/items/item_choices.h"
#include "game/progression/leaderboard/leader_board_data_manager.h"
#include "game/progression/league_data_handler.h"
#include "game/progression/leagues/league_ladder.h"
#include "game/progression/leagues/league_position.h"
#include "game/progression/leagues/new_position_handler.h"
#include "game/progression/reward_manager.h"
#include "game/progression/season_handler.h"
#include "platform/preferences.h"
#include "platform/text.h"

#include <algorithm>

namespace game {
namespace {

using platform::Json;
using Key = CavantorConstants;
using enum HTTP_STATE;

// Lowest league index that leagueOf() lets through: a 0 in the reply becomes 1, and 3 stays 3.
constexpr int firstLeague = 1;

LeaderBoardEntry leagueEntryOf(const Json& entry) {
    return {.Name = platform::visibleName(readText(entry, Key::LEAGE_NAME)),
            .avatarId = readInt(entry, "avatarId"),
            .Coins = readLong(entry, Key::LEAGE_COINS),
            .imgUrl = entry[Key::LEAGE_IMAGEURL].asString(),
            .XP = readInt(entry, Key::LEAGE_XP),
            .Rank = readInt(entry, "Rank")};
}

LeagueLeaderboardData leagueOf(const Json& reply) {
    LeagueLeaderboardData league{.MyRank = readInt(reply, "MyRank"),
                                 .NewLeagueIndex = std::max(readInt(reply, "NewLeagueIndex"), firstLeague),
                                 .EnrolledInNewLeague = readFlag(reply, "EnrolledInNewLeague"),
                                 .UserPromoted = readFlag(reply, "UserPromoted"),
                                 .MaxUsersAllowed = readInt(reply, "MaxUsersAllowed"),
                                 .promotionZone = reply["promotionZone"].asInts(),
                                 .LeagueResult = reply["LeagueResult"].asString(),
                                 .LeagueEndTime = readLong(reply, "LeagueEndTime"),
                                 .CurrentTime = readLong(reply, "CurrentTime")};
    for (const Json& entry : reply["Leaderboard"].items())
        league.leaderBoardEntries.push_back(leagueEntryOf(entry));
    // The three settlement fields are read only when the reply says that a result is available;
    // otherwise they keep the defaults of LeagueLeaderboardData.
    if (league.LeagueResult == Key::leagueResultAvailable) {
        league.LeagueRank = readInt(reply, "LeagueRank");
        league.LeagueMaxUsers = readInt(reply, "LeagueMaxUsers");
        league.OldLeagueIndex = std::max(readInt(reply, "OldLeagueIndex"), firstLeague);
    }
    return league;
}

void onLeagueUpdated(const Json& reply) {
    const bool enrolled = readFlag(reply, "EnrolledInNewLeague");
    const bool promoted = readFlag(reply, "UserPromoted");
    LeagueDataHandler::instance->isCanICallGetLeagueLeaderboard = enrolled || promoted;

    platform::Preferences& preferences = platform::preferences();
    // A new enrolment sets the stored rank to the number of users allowed. Otherwise it only moves
    // to a larger number: with 7 stored, a MyRank of 9 is stored and a MyRank of 4 is not.
    if (enrolled)
        preferences.setInt(Key::leagueLastRankKey, readInt(reply, "MaxUsersAllowed"));
    else if (const int rank = readInt(reply, "MyRank"); rank > preferences.getInt(Key::leagueLastRankKey))
        preferences.setInt(Key::leagueLastRankKey, rank);
}

// A reply handler receives only the JSON, so the request it belongs to is a template argument, and
// each of the three fetches gets its own function.
template <HTTP_STATE operation>
void onLeagueTable(const Json& reply) {
    // The new table is stored before onLeagueRecord() runs. The reference points into it and is
    // good only until the next emplace.
    const LeagueLeaderboardData& league = LeagueDataHandler::instance->leagueLeaderboardData.emplace(leagueOf(reply));
    LeagueDataHandler::instance->onLeagueRecord();
    if (league.EnrolledInNewLeague)
        platform::preferences().setInt(Key::leagueLastRankKey, league.MaxUsersAllowed);

    const auto& screen = LeaderBoardDataManager::instance;
    // The plain fetch leads to the position display, and the in-game one always refreshes its
    // screen. The table fetched for the rankings is redrawn only while the MyLeague tab is open,
    // so a late reply does not disturb another tab.
    if (operation == GET_LEAGUE_LEADERBOARD)
        showLeaguePosition();
    else if (operation == GET_LEAGUE_LEADERBOARD_FOR_INGAME ||
             (screen && screen->currentTabSelected == LeaderBoardDataManager::MyLeague))
        refreshRankingScreen(operation);
}

// The tab is a template argument because the registered function receives only the fault. Without
// a ranking screen the call does nothing.
template <LeaderBoardDataManager::Tab tab>
void refreshTab(FetchFault fault) {
    if (LeaderBoardDataManager::instance)
        LeaderBoardDataManager::instance->ActiveLeaderBoard(tab, fault);
}

// Calling the lambda as the initialiser registers the handlers during static initialisation; the
// bool itself is not read. The order between translation units is not fixed there, so nothing
// called here may depend on another file's dynamically initialised object. The handlers use
// LeagueDataHandler::instance only when they run, so it need not exist yet.
[[maybe_unused]] const bool keepsTheLeagues = [] {
    receiveReplies(UPDATE_LEAGUE, {.answered = &onLeagueUpdated});
    receiveReplies(GET_LEAGUE_LEADERBOARD, {.answered = &onLeagueTable<GET_LEAGUE_LEADERBOARD>});
    receiveReplies(GET_LEAGUE_LEADERBOARD_FOR_LB, {.answered = &onLeagueTable<GET_LEAGUE_LEADERBOARD_FOR_LB>});
    receiveReplies(GET_LEAGUE_LEADERBOARD_FOR_INGAME, {.answered = &onLeagueTable<GET_LEAGUE_LEADERBOARD_FOR_INGAME>});
    // A league's fetch first sends again the settlement of the last one, if it failed.
    for (const HTTP_STATE fetch :
         {GET_LEAGUE_LEADERBOARD, GET_LEAGUE_LEADERBOARD_FOR_LB, GET_LEAGUE_LEADERBOARD_FOR_INGAME})
        HttpRequestHandler::beforeQueuing(fetch, [] { LeagueDataHandler::instance->beforeLeagueFetch(); });
    // A refusal and a lost connection both report false, so a later league fetch can send the
    // settlement again.
    receiveReplies(UPDATE_PROFILE_LEAGUEDATA,
                   {.answered = [](const Json&) { LeagueDataHandler::instance->onSettlementAnswered(true); },
                    .refused = [] { LeagueDataHandler::instance->onSettlementAnswered(false); },
                    .unreachable = [] { LeagueDataHandler::instance->onSettlementAnswered(false); }});
    // The lambda reads earnCoins when a request body is written, not at registration.
    writePart(BodyPart::leagueCoins, [] { return Json(LeagueDataHandler::earnCoins); });
    return true;
}();

[[maybe_unused]] const bool showsTheRankings = [] {
    showRankingIn(UPDATE_WORLD_LEADERBOARD, &refreshTab<LeaderBoardDataManager::World>);
    showRankingIn(UPDATE_TODAY_LEADERBOARD, &refreshTab<LeaderBoardDataManager::Today>);
    showRankingIn(UPDATE_COUNTRY_LEADERBOARD, &refreshTab<LeaderBoardDataManager::MyLeague>);
    showRankingIn(GET_LEAGUE_LEADERBOARD_FOR_LB, &refreshTab<LeaderBoardDataManager::MyLeague>);
    // The in-game screen is told only whether the fetch failed: FetchFault::none gives false, any
    // other fault true.
    showRankingIn(GET_LEAGUE_LEADERBOARD_FOR_INGAME, [](FetchFault fault) {
        if (NewPositionInGameHandler::instance)
            NewPositionInGameHandler::instance->AssignData(fault != FetchFault::none);
    });
    return true;
}();

// The comma operator makes the registration call and then yields true for the bool. getTime is
// handed over as a pointer, not called.
[[maybe_unused]] const bool offersTheDailyReward = (offerDailyRewardBy(&RewardManager::getTime), true);

// Season progress is kept both in the saved game and in the preferences, so both are cleared here.
void forgetSeasonProgress() {
    platform::Preferences& prefs = platform::preferences();
    SaveLoad::savedGames.setSeasonRewardPoint(0);
    SaveLoad::savedGames.setSeasonCurrentStage(0);
    SeasonHandler::forgetTakenBack();
    for (const char* key : {SeasonHandler::storageKey, "panel_scroll"})
        if (prefs.hasKey(key))
            prefs.deleteKey(key);
    if (MenuSeasonPanels::instance && MenuSeasonPanels::instance->seasonAsPopup)
        MenuSeasonPanels::instance->handleSeasonAsPopup(false);
}

// A board below firstSeasonBoard is kept. Otherwise board 0 goes into both the current choice and
// the saved game, so that the two agree.
void leaveSeasonBoard() {
    if (ItemChoices::current().selectedBoards() < SeasonHandler::firstSeasonBoard)
        return;
    ItemChoices::current().setSelectedBoards(0);
    SaveLoad::savedGames.setSelectedBoard(0);
}

// Registers at start-up like the blocks above. SeasonHandler::instance is not touched until the
// reset step runs, and currentSeasonIndex is read afresh for each body.
[[maybe_unused]] const bool keepsTheSeason = [] {
    writePart(BodyPart::seasonIndex, [] { return Json(SeasonHandler::currentSeasonIndex); });
    resetInStep(ResetStep::seasonProgress, &forgetSeasonProgress);
    resetInStep(ResetStep::seasonBoard, &leaveSeasonBoard);
    resetInStep(ResetStep::seasonData, [] {
        SeasonHandler::instance->ResetSeasonData();
        SeasonHandler::instance->ResetValuesasDefault();
    });
    return true;
}();

} // namespace
} // namespace game
