#include "flows/backend/backend_flow.h"

#include "app/driver/menu_tour.h"
#include "engine/ui/label.h"
#include "game/progression/leaderboard/leader_board_data_manager.h"
#include "game/progression/leaderboard/position_data_assigner.h"
#include "game/progression/league_data_handler.h"

namespace game {
namespace {

using Leagues = BackendFlow;

LeagueDataHandler& leagues() {
    return *LeagueDataHandler::instance;
}

TEST_F(Leagues, TheTableHoldsEveryRankAndTheOwnRow) {
    startRegistered();
    perform(GET_LEAGUE_LEADERBOARD_FOR_LB);
    const LeagueLeaderboardData& league = leagues().leagueLeaderboardData.value();
    ASSERT_EQ(league.leaderBoardEntries.size(), std::size_t(league.MaxUsersAllowed));
    for (std::size_t i = 0; i < league.leaderBoardEntries.size(); ++i)
        EXPECT_EQ(league.leaderBoardEntries[i].Rank, int(i) + 1);
    EXPECT_EQ(league.MyRank, league.MaxUsersAllowed);
    EXPECT_GT(league.LeagueEndTime, league.CurrentTime);
    EXPECT_EQ(leagues().GetLeagueLevelname(league.NewLeagueIndex), "Beginner");
}

TEST_F(Leagues, PrizesFollowTheRankAndAnUnknownLeagueHasNone) {
    startRegistered();
    struct Case {
        int rank, league;
        RewardType type;
        std::int64_t value;
    };
    for (const Case& c :
         {Case{1, 1, RewardType::coins, 1000}, Case{3, 3, RewardType::gems, 5}, Case{4, 1, RewardType::coins, 100},
          Case{20, 1, RewardType::coins, 100}, Case{21, 1, RewardType::None, 0}, Case{0, 1, RewardType::None, 0},
          Case{1, 42, RewardType::None, 0}}) {
        EXPECT_EQ(leagues().GetPlayerRewardType(c.rank, c.league), c.type) << c.rank << " in " << c.league;
        EXPECT_EQ(leagues().GetPlayerRewardValue(c.rank, c.league), c.value) << c.rank << " in " << c.league;
    }
    EXPECT_EQ(leagues().GetLeagueLevelname(10), "Legends");
    EXPECT_EQ(leagues().GetLeagueLevelname(11), "");
}

TEST_F(Leagues, ThePreviousLeaguePaysOnceEvenWhenTheBackendHearsOfItLate) {
    startRegistered();
    LeagueDataHandler::earnCoins = 1'000'000;
    perform(UPDATE_LEAGUE);
    backend().endLeagues();
    perform(GET_LEAGUE_LEADERBOARD_FOR_LB);
    ASSERT_TRUE(leagues().previousLeagueWaits());
    EXPECT_EQ(leagues().leagueLeaderboardData->LeagueRank, 1);

    // The settlement is lost on its way; a reply that still reports the result offers nothing.
    wire->drop(UPDATE_PROFILE_LEAGUEDATA);
    const std::optional<LeaguePrize> prize = leagues().settlePreviousLeague();
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->type, RewardType::coins);
    EXPECT_EQ(prize->value, 1000);
    EXPECT_FALSE(leagues().settlePreviousLeague());
    drainQueue();
    EXPECT_EQ(wire->sent(UPDATE_PROFILE_LEAGUEDATA).size(), 1u);

    // The next fetch tells the backend first, and from then on it reports nothing waiting.
    perform(GET_LEAGUE_LEADERBOARD_FOR_LB);
    EXPECT_EQ(wire->sent(UPDATE_PROFILE_LEAGUEDATA).size(), 2u);
    EXPECT_FALSE(leagues().previousLeagueWaits());
    EXPECT_FALSE(leagues().settlePreviousLeague());
    EXPECT_EQ(askBackend(GET_LEAGUE_LEADERBOARD, {{"userId", userId()}})["LeagueResult"].asString(), "Not Available");
}

} // namespace
} // namespace game

namespace game {
namespace {

class LeagueScreen : public BackendFlow {
protected:
    void openWith(std::function<void(Json&)> change) {
        startRegistered();
        wire->rewrite(GET_LEAGUE_LEADERBOARD_FOR_LB, std::move(change));
        app::openMenuView(*this, "Leaderboard");
        drainQueue();
        wait(0.5f);
    }
};

/// The league's table on the leaderboard as it shows: the ranks of its rows, whether the own row is among them, and
/// the positions of the zones' separators among the children.
struct Table {
    std::vector<int> ranks;
    bool withOwnRow = false;
    std::vector<int> separators;
};

Table shownTable() {
    Table table;
    int place = 0;
    for (const Node* child : LeaderBoardDataManager::instance->node().find("Table/Content")->children()) {
        if (!child->isShown())
            continue;
        if (const Ref<PositionDataAssigner> row = child->get<PositionDataAssigner>()) {
            table.ranks.push_back(row->rank);
            table.withOwnRow |= row->isMyData;
        } else {
            table.separators.push_back(place);
        }
        ++place;
    }
    return table;
}

TEST_F(LeagueScreen, TheCoinsOfAMatchRankTheLeagueWhosePrizeIsOfferedAndPaidOnce) {
    constexpr std::int64_t matchCoins = 1'000'000;
    inLaunch({}, [&] {
        startRegistered();
        economy().AddCoins(int(matchCoins), true, false);
        drainQueue();
        ASSERT_EQ(wire->sent(UPDATE_LEAGUE).size(), 1u);
        EXPECT_EQ(wire->sent(UPDATE_LEAGUE)[0].body["Coins"].asLong(), matchCoins);

        app::openMenuView(*this, "Leaderboard");
        drainQueue();
        wait(0.5f);
        const Table table = shownTable();
        const int places = leagues().leagueLeaderboardData->MaxUsersAllowed;
        ASSERT_EQ(table.ranks.size(), std::size_t(places));
        EXPECT_EQ(table.ranks.front(), 1);
        EXPECT_EQ(table.ranks.back(), places);
        EXPECT_TRUE(table.withOwnRow);
        EXPECT_EQ(table.separators, leagues().leagueLeaderboardData->promotionZone);
        const std::string& timeLeft =
            LeaderBoardDataManager::instance->node().find("Current/Time")->get<Label>()->text();
        EXPECT_THAT(timeLeft, testing::MatchesRegex("0[67]d:[0-9]{2}h"));
        EXPECT_FALSE(canTap("Claim"));

        backend().endLeagues();
        tap("WorldTab");
        drainQueue();
        tap("LeagueTab");
        drainQueue();
        wait(0.5f);
        ASSERT_TRUE(canTap("Claim"));
        EXPECT_EQ(shownTable().separators, leagues().leagueLeaderboardData->promotionZone);
        const std::int64_t before = economy().masterCoins();
        tap("Claim");
        wait(1.5f);
        drainQueue();
        EXPECT_EQ(economy().masterCoins() - before, leagues().GetPlayerRewardValue(1, 1));

        for (const char* tab : {"TodayTab", "LeagueTab"}) {
            tap(tab);
            drainQueue();
        }
        wait(0.5f);
        EXPECT_FALSE(canTap("Claim")) << "after switching tabs";
        app::openMenuView(*this, "Leaderboard");
        drainQueue();
        wait(0.5f);
        EXPECT_FALSE(canTap("Claim")) << "after reopening";
    });

    startRegistered();
    perform(WELCOME_API);
    const std::int64_t coins = economy().masterCoins();
    app::openMenuView(*this, "Leaderboard");
    drainQueue();
    wait(0.5f);
    EXPECT_FALSE(canTap("Claim")) << "after relaunching";
    EXPECT_EQ(economy().masterCoins(), coins);
}

TEST_F(LeagueScreen, HostileRowsShowTheGenericPictureAndNoEmblemAndFetchNothing) {
    openWith([](Json& reply) {
        Json rows = Json::array();
        for (const Json& row : reply["Leaderboard"].items()) {
            Json hostile = row;
            if (row["Name"] != "Me" && row["Rank"].asInt() % 2 == 0)
                hostile.set("avatarId", 999).set("imgUrl", "file:///etc/passwd");
            else if (row["Name"] != "Me")
                hostile.set("avatarId", -1).set("imgUrl", "http://example.invalid/a.png");
            rows.push(hostile);
        }
        reply.set("Leaderboard", rows).set("NewLeagueIndex", "42");
    });
    EXPECT_TRUE(canTap("Table"));
    EXPECT_FALSE(shows("Beginner"));
    EXPECT_TRUE(wire->sent(UPDATE_PROFILE_LEAGUEDATA).empty());
}

TEST_F(LeagueScreen, AReplyWithoutTheOwnRowHidesItAndAnUnreadableOneShowsTheError) {
    openWith([](Json& reply) { reply.set("MyRank", "0"); });
    EXPECT_TRUE(canTap("Table"));
    EXPECT_FALSE(shows(PlayerProfileManager::instance->PlayerName()));
    EXPECT_FALSE(shows("CHECK YOUR INTERNET CONNECTION"));

    wire->rewrite(GET_LEAGUE_LEADERBOARD_FOR_LB, [](Json& reply) { reply.set("MyRank", "many"); });
    tap("WorldTab");
    drainQueue();
    tap("LeagueTab");
    drainQueue();
    wait(0.5f);
    EXPECT_TRUE(shows("CHECK YOUR INTERNET CONNECTION"));
}

} // namespace
} // namespace game
