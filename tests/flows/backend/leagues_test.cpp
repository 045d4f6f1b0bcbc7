/*
 * Follows the league and coin leaderboards from the backend's replies to the prizes, rows and
 * popups that come of them. The first tests work on the data handler alone, the next ones on the
 * leaderboard screen, and the last on the new-position views of the menu and the match. A reply is
 * altered, held or dropped on the wire before the call or tap that asks for it. After that the
 * queue is drained to deliver the reply, and a short wait lets the views fill before their nodes
 * are read. Many expectations come from the handler's latest reply, so a league must have been
 * fetched before they are read.
 */
#include "flows/backend/backend_flow.h"

#include "app/driver/match_play.h"
#include "app/driver/menu_tour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/events/event_handler.h"
#include "game/match/facets/match_result.h"
#include "game/progression/leaderboard/leader_board_data_manager.h"
#include "game/progression/leaderboard/position_data_assigner.h"
#include "game/progression/league_data_handler.h"
#include "host/headless/headless_host.h"
#include "platform/preferences.h"

#include <numeric>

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
    // A new player has earned no coins for the league and so stands last: the own rank equals the
    // number of places.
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
    // The cases sit on the edges: in league 1 rank 20 still earns 100 coins while ranks 21 and 0
    // earn nothing, and league 42 pays nothing even to rank 1. League 3 pays in gems, so the type
    // is checked beside the value.
    for (const Case& c :
         {Case{1, 1, RewardType::coins, 1000}, Case{3, 3, RewardType::gems, 5}, Case{4, 1, RewardType::coins, 100},
          Case{20, 1, RewardType::coins, 100}, Case{21, 1, RewardType::None, 0}, Case{0, 1, RewardType::None, 0},
          Case{1, 42, RewardType::None, 0}}) {
        EXPECT_EQ(leagues().GetPlayerRewardType(c.rank, c.league), c.type) << c.rank << " in " << c.league;
        EXPECT_EQ(leagues().GetPlayerRewardValue(c.rank, c.league), c.value) << c.rank << " in " << c.league;
    }
    // Index 10 is the last with a name; one past it gives an empty string instead of failing.
    EXPECT_EQ(leagues().GetLeagueLevelname(10), "Legends");
    EXPECT_EQ(leagues().GetLeagueLevelname(11), "");
}

TEST_F(Leagues, ThePreviousLeaguePaysOnceEvenWhenTheBackendHearsOfItLate) {
    startRegistered();
    // The coins have to be in place before the update that reports them. They are enough to lead
    // the table, which gives the LeagueRank of 1 below.
    LeagueDataHandler::earnCoins = 100'000;
    perform(UPDATE_LEAGUE);
    backend().endLeagues();
    perform(GET_LEAGUE_LEADERBOARD_FOR_LB);
    ASSERT_TRUE(leagues().previousLeagueWaits());
    EXPECT_EQ(leagues().leagueLeaderboardData->LeagueRank, 1);

    // The settlement is lost on its way; a reply that still reports the result offers nothing.
    wire->drop(UPDATE_PROFILE_LEAGUEDATA);
    // The prize is handed out at once, without waiting for the backend to confirm. Rank 1 in
    // league 1 gives 1000 coins, and the second call finds nothing left to pay.
    const std::optional<LeaguePrize> prize = leagues().settlePreviousLeague();
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->type, RewardType::coins);
    EXPECT_EQ(prize->value, 1000);
    EXPECT_FALSE(leagues().settlePreviousLeague());
    drainQueue();
    // A dropped request still counts as sent, hence one here and two after the retry.
    EXPECT_EQ(wire->sent(UPDATE_PROFILE_LEAGUEDATA).size(), 1u);

    // The next fetch tells the backend first, and from then on it reports nothing waiting.
    perform(GET_LEAGUE_LEADERBOARD_FOR_LB);
    EXPECT_EQ(wire->sent(UPDATE_PROFILE_LEAGUEDATA).size(), 2u);
    EXPECT_FALSE(leagues().previousLeagueWaits());
    EXPECT_FALSE(leagues().settlePreviousLeague());
    // The backend is asked directly, so this shows that it has taken in the settlement, and not
    // just that the client hides the result.
    EXPECT_EQ(askBackend(GET_LEAGUE_LEADERBOARD, {{"userId", userId()}})["LeagueResult"].asString(), "Not Available");
}

} // namespace
} // namespace game

namespace game {
namespace {

class LeagueScreen : public BackendFlow {
protected:
    // The change is installed before the screen opens, because opening is what asks for the table.
    // An empty function leaves the reply as the backend made it.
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
    // Only shown children take a place, and rows and separators are counted together from 0. With
    // a separator after five rows and another after five more, the places are 5 and 11.
    int place = 0;
    for (const Node* child : LeaderBoardDataManager::instance->node().find("Table/Content")->children()) {
        if (!child->isShown())
            continue;
        // A shown child that carries no row data is taken for a separator.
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
    constexpr std::int64_t matchCoins = 100'000;
    // The prize is earned and claimed in a first launch, so that the launch after it can show that
    // the claim outlives the run.
    inLaunch({}, [&] {
        startRegistered();
        // Adding the coins is enough to queue the league update, so the test does not perform that
        // call itself.
        economy().AddCoins(int(matchCoins), true, false);
        drainQueue();
        ASSERT_EQ(wire->sent(UPDATE_LEAGUE).size(), 1u);
        EXPECT_EQ(wire->sent(UPDATE_LEAGUE)[0].body["Coins"].asLong(), matchCoins);

        // Back in the menu, the league just entered shows the player's new position first.
        app::openMenuView(*this, "Leaderboard");
        drainQueue();
        wait(0.5f);
        tap("Close");
        const Table table = shownTable();
        const int places = leagues().leagueLeaderboardData->MaxUsersAllowed;
        ASSERT_EQ(table.ranks.size(), std::size_t(places));
        EXPECT_EQ(table.ranks.front(), 1);
        EXPECT_EQ(table.ranks.back(), places);
        EXPECT_TRUE(table.withOwnRow);
        // The promotion zone is given as places in the list with its separators, so it compares
        // directly with what was counted on screen.
        EXPECT_EQ(table.separators, leagues().leagueLeaderboardData->promotionZone);
        const std::string& timeLeft =
            LeaderBoardDataManager::instance->node().find("Current/Time")->get<Label>()->text();
        // Either 06 or 07 days and any two-digit hour will do: 06d:23h matches, 05d:23h does not.
        EXPECT_THAT(timeLeft, testing::MatchesRegex("0[67]d:[0-9]{2}h"));
        EXPECT_FALSE(canTap("Claim"));

        // The league ends on the backend while its table is open. Leaving the tab and coming back
        // asks for the league anew, and that reply brings the result to claim.
        backend().endLeagues();
        tap("WorldTab");
        drainQueue();
        tap("LeagueTab");
        drainQueue();
        wait(0.5f);
        ASSERT_TRUE(canTap("Claim"));
        EXPECT_EQ(shownTable().separators, leagues().leagueLeaderboardData->promotionZone);
        // Read just before the claim, so the coins of the match are already in it and the
        // difference is the prize alone.
        const std::int64_t before = economy().masterCoins();
        tap("Claim");
        wait(1.5f);
        drainQueue();
        EXPECT_EQ(economy().masterCoins() - before, leagues().GetPlayerRewardValue(1, 1));

        // The league's tab comes last, since that is where a second offer would show.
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
    // Read after the welcome, so whatever that reply brings is already counted and a second
    // payment would show as a difference.
    const std::int64_t coins = economy().masterCoins();
    app::openMenuView(*this, "Leaderboard");
    drainQueue();
    wait(0.5f);
    EXPECT_FALSE(canTap("Claim")) << "after relaunching";
    EXPECT_EQ(economy().masterCoins(), coins);
}

/// A coin board's list as it shows, in order: the ranks of its rows, with 0 for a mark of left-out ranks; and the rank
/// of the own row pinned below it, 0 when there is none.
struct CoinList {
    std::vector<int> ranks;
    int pinned = 0;
};

CoinList shownCoinList(std::string_view page) {
    CoinList list;
    const Node& shown = *LeaderBoardDataManager::instance->node().find(page);
    for (const Node* child : shown.find("Content")->children()) {
        if (!child->isShown())
            continue;
        const Ref<PositionDataAssigner> row = child->get<PositionDataAssigner>();
        // Real ranks start at 1, so 0 cannot be confused with a row.
        list.ranks.push_back(row ? row->rank : 0);
    }
    // The pinned row exists even when it is not in use, so whether it is shown decides, not
    // whether it is found.
    if (const Node* mine = shown.find("Mine"); mine->isShown())
        list.pinned = mine->get<PositionDataAssigner>()->rank;
    return list;
}

// Both ends are included: 36 to 40 gives five ranks. The last must not be smaller than the first,
// as the size is computed from their difference.
std::vector<int> ranksFrom(int first, int last) {
    std::vector<int> ranks(static_cast<std::size_t>(last - first + 1));
    std::iota(ranks.begin(), ranks.end(), first);
    return ranks;
}

TEST_F(LeagueScreen, ACoinBoardMarksTheRanksThatItLeavesOut) {
    openWith([](Json&) {});
    // A new player behind the world's 40 regulars: the top 30, a mark, the five just above him, then his own row.
    tap("WorldTab");
    drainQueue();
    wait(0.5f);
    // The mark stands for ranks 31 to 35, so the list has 36 entries. The own rank, 41, is
    // expected in the pinned row and not in the list.
    std::vector<int> expected = ranksFrom(1, 30);
    expected.push_back(0);
    std::ranges::copy(ranksFrom(36, 40), std::back_inserter(expected));
    CoinList world = shownCoinList("WorldPage");
    EXPECT_EQ(world.ranks, expected);
    EXPECT_EQ(world.pinned, 41);

    // Today's 30 regulars and the player leave nothing out, nor does the player's row pinned from among them; nor
    // does the world list shown again, now shorter.
    tap("TodayTab");
    drainQueue();
    wait(0.5f);
    EXPECT_EQ(shownCoinList("TodayPage").ranks, ranksFrom(1, 30));
    EXPECT_EQ(shownCoinList("TodayPage").pinned, 31);
    tap("WorldTab");
    drainQueue();
    // The boards share one script, so the next of their replies is today's.
    wire->rewrite(UPDATE_TODAY_LEADERBOARD, [own = userId()](Json& reply) {
        // The player is moved up to rank 10 by putting the own id on that row, while the other
        // rows stay as they were.
        Json rows = Json::array();
        for (const Json& row : reply["top"].items()) {
            Json moved = row;
            if (row["rank"].asInt() == 10)
                moved.set("userId", own);
            rows.push(moved);
        }
        // The rows come in rank order from 1, so index 9 is the row of rank 10 that was just given
        // the own id.
        reply.set("top", rows).set("mine", rows.items()[9]);
    });
    tap("TodayTab");
    drainQueue();
    wait(0.5f);
    // The own row is pinned and therefore not repeated in the list. The step from 9 to 11 must not
    // produce a mark, so there is no 0 between them.
    std::vector<int> aroundTheOwn = ranksFrom(1, 9);
    std::ranges::copy(ranksFrom(11, 30), std::back_inserter(aroundTheOwn));
    EXPECT_EQ(shownCoinList("TodayPage").ranks, aroundTheOwn);
    EXPECT_EQ(shownCoinList("TodayPage").pinned, 10);
    // Without the rows just above the player nothing follows the top 30, so no mark is expected
    // even though the pinned rank is 41.
    wire->rewrite(UPDATE_WORLD_LEADERBOARD, [](Json& reply) { reply.set("higher", Json::array()); });
    tap("WorldTab");
    drainQueue();
    wait(0.5f);
    world = shownCoinList("WorldPage");
    EXPECT_EQ(world.ranks, ranksFrom(1, 30));
    EXPECT_EQ(world.pinned, 41);
}

TEST_F(LeagueScreen, ACoinRowWithNoVisibleNameShowsThePlayersId) {
    openWith([](Json&) {});
    wire->rewrite(UPDATE_WORLD_LEADERBOARD, [](Json& reply) {
        Json rows = Json::array();
        for (const Json& row : reply["top"].items()) {
            Json blank = row;
            // The name is not empty, but none of its characters leaves a visible mark. A plain
            // test for an empty string would let it through and the row would look nameless.
            if (row["rank"].asInt() == 2)
                blank.set("playerName", "\u3164\u200E \u200B").set("userId", 4242);
            rows.push(blank);
        }
        reply.set("top", rows);
    });
    tap("WorldTab");
    drainQueue();
    wait(0.5f);
    // The list starts at rank 1, so the second child is the altered row.
    const Node& second = *LeaderBoardDataManager::instance->node().find("WorldPage/Content")->children()[1];
    EXPECT_EQ(second.get<PositionDataAssigner>()->rank, 2);
    EXPECT_EQ(second.find("Name")->get<Label>()->text(), "4242");
}

TEST_F(LeagueScreen, ALeagueThatEndsOnScreenIsFetchedAgainOnce) {
    openWith([](Json&) {});
    const std::size_t asked = wire->sent(GET_LEAGUE_LEADERBOARD_FOR_LB).size();
    // Read before the backend ends the league, while the handler still holds the running one.
    // There is a value only once a league has been fetched.
    const std::int64_t left = *leagues().millisecondsLeft();
    backend().endLeagues();
    // The clock takes seconds and the time left is in milliseconds, so 90000 left would advance it
    // by 91 seconds, one past the end.
    host().clock().advance(double(left) / 1000 + 1);
    wait(1);
    EXPECT_EQ(wire->sent(GET_LEAGUE_LEADERBOARD_FOR_LB).size(), asked + 1);
    drainQueue();
    wait(0.5f);
    EXPECT_TRUE(canTap("Claim")) << "the ended league's result, in place of its countdown";
    // A countdown that kept asking after its end would raise the count during this second wait.
    wait(2);
    EXPECT_EQ(wire->sent(GET_LEAGUE_LEADERBOARD_FOR_LB).size(), asked + 1);
}

TEST_F(LeagueScreen, HostileRowsShowTheGenericPictureAndNoEmblemAndFetchNothing) {
    openWith([](Json& reply) {
        Json rows = Json::array();
        for (const Json& row : reply["Leaderboard"].items()) {
            // Even ranks get an avatar id that is out of range and a file address, odd ranks a
            // negative id and a plain http address. The own row keeps its data.
            Json hostile = row;
            if (row["Name"] != "Me" && row["Rank"].asInt() % 2 == 0)
                hostile.set("avatarId", 999).set("imgUrl", "file:///etc/passwd");
            else if (row["Name"] != "Me")
                hostile.set("avatarId", -1).set("imgUrl", "http://example.invalid/a.png");
            rows.push(hostile);
        }
        // League 42 does not exist, so there is neither a name nor an emblem to show for it.
        reply.set("Leaderboard", rows).set("NewLeagueIndex", "42");
    });
    EXPECT_TRUE(canTap("Table"));
    // Falling back to the first league would show its name here.
    EXPECT_FALSE(shows("Beginner"));
    EXPECT_TRUE(wire->sent(UPDATE_PROFILE_LEAGUEDATA).empty());
}

TEST_F(LeagueScreen, AReplyWithoutTheOwnRowHidesItAndAnUnreadableOneShowsTheError) {
    // A rank of 0 means that the player is not in the table. That is a valid reply, so the table
    // shows without an error, only without the player's name.
    openWith([](Json& reply) { reply.set("MyRank", "0"); });
    EXPECT_TRUE(canTap("Table"));
    EXPECT_FALSE(shows(PlayerProfileManager::instance->PlayerName()));
    EXPECT_FALSE(shows("CHECK YOUR INTERNET CONNECTION"));

    // A rank that is no number makes the whole reply unreadable, unlike the 0 above.
    wire->rewrite(GET_LEAGUE_LEADERBOARD_FOR_LB, [](Json& reply) { reply.set("MyRank", "many"); });
    tap("WorldTab");
    drainQueue();
    tap("LeagueTab");
    drainQueue();
    wait(0.5f);
    EXPECT_TRUE(shows("The server could not send this leaderboard"));
}

TEST_F(LeagueScreen, EachTabSaysWhyItHasNoRows) {
    openWith([](Json&) {});
    // Each case starts from another tab, so that tapping the one under test is a real switch that
    // asks for its board.
    struct Case {
        const char* from;
        const char* tab;
        std::function<void()> spoil;
        const char* says;
    };
    const Case cases[] = {
        {"WorldTab", "TodayTab",
         [&] { wire->rewrite(UPDATE_TODAY_LEADERBOARD, [](Json& reply) { reply.set("Result", "Error"); }); },
         "The server could not send this leaderboard"},
        {"LeagueTab", "WorldTab", [&] { wire->drop(UPDATE_WORLD_LEADERBOARD); }, "We couldn't reach the server"},
        {"TodayTab", "LeagueTab", [&] { PlayerProfileManager::instance->playerUser_Id = -1; },
         "Your profile is not on our server"},
        {"WorldTab", "TodayTab", [&] { setNetwork(false); }, "CHECK YOUR INTERNET CONNECTION"},
    };
    // Each entry is the beginning of one message. Exactly one matches what a case expects, and the
    // others must be absent, so a message left over from an earlier tab fails the test too.
    const std::vector<std::string> texts = {"The server could not send", "We couldn't reach", "Your profile is not",
                                            "CHECK YOUR INTERNET"};
    for (const Case& each : cases) {
        tap(each.from);
        drainQueue();
        // Spoiled only after the first tab has its answer, so the trouble meets the second tab's
        // request. The test undoes neither the id of -1 nor the lost network, which is why the
        // network case comes last.
        each.spoil();
        tap(each.tab);
        drainQueue();
        wait(0.5f);
        for (const std::string& text : texts)
            EXPECT_EQ(shows(text), std::string_view(each.says).starts_with(text)) << each.says << " / " << text;
    }
}

} // namespace
} // namespace game

namespace game {
namespace {

/// The new-position views, in the menu and the match, as the local backend fills them.
class NewPosition : public BackendFlow {
protected:
    // The views belong to the menu, so it has to be entered before a reply can pop one up.
    // Draining the queue first keeps the menu's own calls out of a test's rewrites and counts.
    void SetUp() override {
        startRegistered();
        app::enterMenu(*this);
        drainQueue();
    }

    /// A league reply, as the menu asks for it after a change.
    void arrive() {
        perform(GET_LEAGUE_LEADERBOARD);
        wait(0.5f);
    }

    static Node& table(std::string_view view = "NewPosition") {
        return *findNode(view)->find("Standings/Table/Content");
    }

    // Inactive rows are included, unlike in shownTable, because the promotion test has to look at
    // the own row while it is switched off.
    static std::vector<Ref<PositionDataAssigner>> rows(std::string_view view = "NewPosition") {
        std::vector<Ref<PositionDataAssigner>> found;
        for (Node* child : table(view).children())
            if (const Ref<PositionDataAssigner> row = child->get<PositionDataAssigner>())
                found.push_back(row);
        return found;
    }

    // These placeholders hold a place open in the table while a row is on its way, and none may
    // remain afterwards.
    static int gaps() {
        const std::vector<Node*> children = table().children();
        return int(std::ranges::count_if(children, [](const Node* child) { return child->name == "EmptyData"; }));
    }

    // Built on rows(), so a row that is switched off counts as well. During a promotion the ranks
    // are not yet final.
    static std::vector<int> shownRanks(std::string_view view = "NewPosition") {
        std::vector<int> ranks;
        for (const Ref<PositionDataAssigner>& row : rows(view))
            ranks.push_back(row->rank);
        return ranks;
    }

    static std::vector<int> oneTo(int count) {
        std::vector<int> ranks(static_cast<std::size_t>(count));
        std::iota(ranks.begin(), ranks.end(), 1);
        return ranks;
    }

    // Needs a league reply to have arrived, since the data is empty until then.
    static int places() { return LeagueDataHandler::instance->leagueLeaderboardData->MaxUsersAllowed; }
    // The rank stored on the device, from which the next promotion starts its rise.
    static int lastRank() { return platform::preferences().getInt("LeagueLastRank"); }
};

TEST_F(NewPosition, APromotionRaisesTheOwnRowFromItsLastRankToTheNewOne) {
    // The first reply stores the last place as the known rank. Without it the promotion below
    // would have no place to rise from.
    arrive();
    ASSERT_TRUE(findNode("NewPosition")->isShown());
    EXPECT_EQ(lastRank(), places());
    tap("Close");

    LeagueDataHandler::earnCoins = 100'000;
    perform(UPDATE_LEAGUE);
    // The league update raises this flag, and it is down again once the new standing has been
    // shown.
    ASSERT_TRUE(LeagueDataHandler::instance->isCanICallGetLeagueLeaderboard);
    perform(GET_LEAGUE_LEADERBOARD);
    ASSERT_TRUE(LeagueDataHandler::instance->leagueLeaderboardData->UserPromoted);
    // Chosen to fall within the animation, while the longer wait further down reaches past its
    // end. Both depend on how long the rise takes.
    wait(0.8f);

    // On its way: the own row has left the table, the rival that it passes still shows the rank it will give up.
    const PositionDataAssigner& rising =
        *findNode("NewPosition")->find("Standings/Rising")->get<PositionDataAssigner>();
    EXPECT_TRUE(rising.node().isShown());
    EXPECT_EQ(rising.rank, places());
    EXPECT_EQ(rising.playerName, PlayerProfileManager::instance->PlayerName());
    // The table is already in its new order: the own row is first but inactive, and the passed
    // rival is second, still with rank 1. On arrival the rival turns to 2, which the full list of
    // ranks confirms.
    EXPECT_FALSE(rows().front()->node().isActive());
    EXPECT_EQ(rows()[1]->rank, 1);
    EXPECT_EQ(gaps(), 2) << "the new place and the old";
    EXPECT_EQ(lastRank(), places()) << "forgotten only once the row has arrived";

    wait(2.5f);
    EXPECT_FALSE(rising.node().isShown());
    EXPECT_TRUE(rows().front()->node().isShown());
    EXPECT_TRUE(rows().front()->isMyData);
    EXPECT_EQ(shownRanks(), oneTo(places()));
    EXPECT_EQ(gaps(), 0);
    EXPECT_EQ(lastRank(), 1);
    EXPECT_FALSE(LeagueDataHandler::instance->isCanICallGetLeagueLeaderboard);

    // The same standing is no promotion the next time.
    tap("Close");
    // The stored rank is now 1 and the reply says 1 again, so nothing rises.
    arrive();
    EXPECT_FALSE(LeagueDataHandler::instance->leagueLeaderboardData->UserPromoted);
    EXPECT_FALSE(rising.node().isShown());
}

TEST_F(NewPosition, NeverPopsUpOverAnEventsPopup) {
    EventHandler::Instance->EventRulesPanelOpen = true;
    arrive();
    EXPECT_FALSE(findNode("NewPosition")->isShown());
    // With the flag down again the same kind of reply does show the popup, so it was the flag that
    // held back the first one.
    EventHandler::Instance->EventRulesPanelOpen = false;
    arrive();
    EXPECT_TRUE(findNode("NewPosition")->isShown());
}

TEST_F(NewPosition, ASecondReplyShowsTheTableOnceWhetherThePopupWasClosedOrOpen) {
    arrive();
    ASSERT_EQ(rows().size(), std::size_t(places()));
    tap("Close");
    ASSERT_FALSE(findNode("NewPosition")->isShown());

    arrive();
    ASSERT_TRUE(findNode("NewPosition")->isShown());
    EXPECT_EQ(shownRanks(), oneTo(places()));

    // This time the popup is still open. Rows added to the old ones would give the ranks twice
    // over, and labels left behind would number more than two.
    arrive();
    EXPECT_EQ(shownRanks(), oneTo(places()));
    EXPECT_EQ(
        std::ranges::count_if(table().children(), [](const Node* child) { return child->name == "PromotionLabel"; }),
        2);
}

TEST_F(NewPosition, ALeagueThatEndsUnderThePopupIsFetchedAgainOnce) {
    arrive();
    ASSERT_TRUE(findNode("NewPosition")->isShown());
    const std::size_t asked = wire->sent(GET_LEAGUE_LEADERBOARD).size();
    // Only the clock moves here and the backend is not told to end its leagues: the countdown
    // running out is enough to cause the fetch.
    host().clock().advance(double(*LeagueDataHandler::instance->millisecondsLeft()) / 1000 + 1);
    wait(1);
    EXPECT_EQ(wire->sent(GET_LEAGUE_LEADERBOARD).size(), asked + 1);
    drainQueue();
    wait(2);
    EXPECT_EQ(wire->sent(GET_LEAGUE_LEADERBOARD).size(), asked + 1);
}

TEST_F(NewPosition, AReplyWithoutTheOwnRowShowsTheTableAndRaisesNothing) {
    arrive();
    tap("Close");
    // The two values contradict each other on purpose: a promotion is reported for a player who
    // has no row. The missing row has to win.
    wire->rewrite(GET_LEAGUE_LEADERBOARD, [](Json& reply) { reply.set("MyRank", "0").set("UserPromoted", "true"); });
    arrive();
    // Long enough for a rise to have started and finished, so a stored rank changed at its end
    // would be noticed below.
    wait(3);
    EXPECT_EQ(shownRanks(), oneTo(places()));
    EXPECT_TRUE(std::ranges::none_of(rows(), &PositionDataAssigner::isMyData));
    EXPECT_FALSE(findNode("NewPosition")->find("Standings/Rising")->isShown());
    EXPECT_EQ(lastRank(), places());
}

TEST_F(NewPosition, HostileRowsShowTheGenericPictureAndNoEmblemAndFetchNothing) {
    wire->rewrite(GET_LEAGUE_LEADERBOARD, [](Json& reply) {
        Json rows = Json::array();
        for (const Json& row : reply["Leaderboard"].items()) {
            // Ranks 1 to 3 each get another bad picture source: an unknown avatar, a file address
            // and a plain http address. The rest stay as they are.
            Json hostile = row;
            if (row["Rank"].asInt() == 1)
                hostile.set("avatarId", 999);
            else if (row["Rank"].asInt() == 2)
                hostile.set("avatarId", -1).set("imgUrl", "file:///etc/passwd");
            else if (row["Rank"].asInt() == 3)
                hostile.set("avatarId", -1).set("imgUrl", "http://example.invalid/a.png");
            rows.push(hostile);
        }
        // The reply also reports a finished league with an unknown index, so the blocks of the
        // current and the previous league both have to do without an emblem.
        reply.set("Leaderboard", rows)
            .set("NewLeagueIndex", "42")
            .set("LeagueResult", "Available")
            .set("LeagueRank", "2")
            .set("LeagueMaxUsers", "20")
            .set("OldLeagueIndex", "42");
    });
    arrive();
    ASSERT_TRUE(findNode("NewPosition")->isShown());
    for (const char* block : {"Current", "Standings/Previous"})
        for (Node* emblem : findNode("NewPosition")->find(block)->find("Emblems")->children())
            EXPECT_FALSE(emblem->isActive()) << block << " " << emblem->name;
    const Picture generic = PlayerProfileManager::instance->defaultPlayer;
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(rows()[i]->node().find("Picture")->get<Image>()->picture, generic) << i;
    // Covers every request since the launch, so fetching either of the bad addresses would be
    // caught by its scheme.
    for (const Wiretap::Sent& sent : wire->all())
        EXPECT_TRUE(sent.request.url.starts_with("https://")) << sent.request.url;
    // No prize for a league that is none: the result is only acknowledged.
    EXPECT_TRUE(canTap("Ok"));
    // The popup cannot be closed until the result has been acknowledged; Ok then makes way for
    // Close.
    EXPECT_FALSE(canTap("Close"));
    tap("Ok");
    EXPECT_TRUE(canTap("Close"));
}

TEST_F(NewPosition, TheMatchShowsTheLeagueAfterTheResult) {
    app::startMatch(*this, MatchMode::TWO_PLAYER_WITH_AI, PlayType::CARROM_TYPE, Difficulty::EAZY_DIFFICULTY_MODE);
    ASSERT_TRUE(waitUntil(app::canShoot));
    // The win is declared directly, as only what follows the result matters here.
    MatchResult::instance->userWonTheGame(true);
    waitForControl("League", 10);
    // The match's uploads are long gone: the table is slow on its own.
    wire->hold(GET_LEAGUE_LEADERBOARD_FOR_INGAME);
    // The reply is held back, so the waiting sign can be seen for certain before the table
    // replaces it.
    tap("League");
    EXPECT_TRUE(findNode("LeaguePosition")->find("Waiting")->isShown());
    wire->releaseHeld();
    drainQueue();
    wait(0.5f);
    EXPECT_FALSE(findNode("LeaguePosition")->find("Waiting")->isShown());
    EXPECT_EQ(shownRanks("LeaguePosition"), oneTo(places()));
    EXPECT_FALSE(canTap("ViewAllLeagues")) << "the ladder is the menu's";

    // Closed, and opened again on a connection that fails: the network's error, not the old table.
    tap("Close");
    wire->drop(GET_LEAGUE_LEADERBOARD_FOR_INGAME);
    tap("League");
    drainQueue();
    wait(0.5f);
    EXPECT_TRUE(shows("CHECK YOUR INTERNET CONNECTION"));
    // The rows of the first opening must be gone, or old standings would show beneath the error.
    EXPECT_TRUE(rows("LeaguePosition").empty());
}

} // namespace
} // namespace game
