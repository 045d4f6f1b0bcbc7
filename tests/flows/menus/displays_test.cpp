/*
 * Drives the real menus by taps and compares what they show with what the game's state says they
 * should. Each test launches its own game, changes shared state such as the coins or the room list
 * directly, and then reads back shown texts, node positions or child counts. Taps go through
 * `tapThrough`, which waits for a control to come and settle, so the order of the names is the way
 * through the screens.
 */
#include "app/driver/match_play.h"
#include "engine/world/camera.h"
#include "flows/menus/menu_test.h"
#include "game/menus/lobby_data.h"
#include "game/online/bots_helper.h"
#include "game/online/room_choice.h"

namespace game {
namespace {

using testing::Contains;
using testing::Not;
using Displays = MenuTest;

TEST_F(Displays, PinnedDiscsLieInTheirCornersOnAWideScreen) {
    launch({.size = host::PixelSize{720, 960}, .offline = true});
    wait(0.5f);
    const auto placeOf = [](const char* disc) {
        // Dividing by the launched size turns pixels into shares of the screen, so 0.08 across is
        // about 58 of 720 pixels. The two sizes must stay equal, or each share comes out wrong.
        return Vec2(engine::Camera::main()->worldToScreen(findNode(disc)->position())) / Vec2(720, 960);
    };
    EXPECT_NEAR(placeOf("WhiteDisc").x, 0.08f, 0.01f);
    EXPECT_NEAR(placeOf("WhiteDisc").y, 0.935f, 0.01f);
    EXPECT_NEAR(placeOf("StrikerDisc").x, 0.91f, 0.01f);
    EXPECT_NEAR(placeOf("StrikerDisc").y, 0.074f, 0.01f);
}

TEST_F(Displays, TheTopBarCatchesUpWithWhatChangedWhileItWasHidden) {
    launchAtHome();
    economy().setMasterCoins(4321);
    EXPECT_TRUE(shows("4321"));
    tapThrough({"PlayComputer", "Pool"});
    economy().setMasterCoins(8765);
    back();
    EXPECT_TRUE(shows("8765"));
}

TEST_F(Displays, OnlyOneOnOneInTheFirstArenasIsAShortGame) {
    launchAtHome();
    tapThrough({"PlayOnline", "TwoOnTwo", "Carrom"});
    EXPECT_THAT(texts(), Contains("Rules : 9 Pieces Carrom").Times(2));
    back();
    tapThrough({"OneOnOne", "Pool"});
    // Exactly two shown texts must carry the rule, while the check after `NextArena` accepts one
    // or more.
    EXPECT_THAT(texts(), Contains("Rules : 6 Disc Pool").Times(2));
    tapThrough({"NextArena"});
    wait(1);
    EXPECT_THAT(texts(), Contains("Rules : 9 Disc Pool"));
}

TEST_F(Displays, AnArenaCountsOnlyThePlayersOfItsOwnKindOfGame) {
    const auto room = [](MatchRoomProperties kind, int players) {
        return platform::RoomListing{.properties = kind.toOptions().properties, .playerCount = players};
    };
    launchAtHome();
    tapThrough({"PlayOnline", "Pool"});
    BotsHelper::maxLobbiesOpenedForBots = 0;
    // Only the first two rooms match the open lobby, and their 1 + 2 players give the 3 expected
    // below. The others each differ in one thing: play type, mode, an arena number of 99, or no
    // properties at all.
    LobbyData::instance->RoomPlayerCount({room({.arena = 1}, 1),
                                          room({.arena = 1}, 2),
                                          room({.arena = 1, .type = PlayType::CARROM_TYPE}, 1),
                                          room({.mode = MatchMode::FOUR_PLAYER_WITH_ONLINE, .arena = 1}, 4),
                                          room({.arena = 99}, 1),
                                          {.playerCount = 1}});
    EXPECT_THAT(texts(), Contains("Player Online : 3"));
    EXPECT_THAT(texts(), Not(Contains("Player Online : 0"))) << "the bots' arena never looks empty";
}

TEST_F(Displays, TheLevelUpPopupFillsItsRowsInPairs) {
    struct Case {
        int entries, top, bottom, gemsOwed;
    };
    launchAtHome();
    // Entries go to the rows in alternating pairs: of six, the first and third pair make 4 on top
    // and the second makes 2 below. The third case still owes 1, so the debt does not grow from
    // case to case.
    for (const Case& each : {Case{2, 2, 0, 0}, {3, 2, 1, 1}, {6, 4, 2, 1}}) {
        app::startMatch(*this, MatchMode::TWO_PLAYER_WITH_AI, PlayType::POOL_TYPE, Difficulty::EAZY_DIFFICULTY_MODE);
        economy().itemsUnlocked.assign(each.entries, {});
        show("LevelUp");
        wait(2);
        const Node& rows = *findNode("LevelUp/Content");
        EXPECT_EQ(rows.child(0).childCount(), each.top);
        EXPECT_EQ(rows.child(2).childCount(), each.bottom);
        EXPECT_EQ(preferences().getInt(menu_keys::levelUpGemsOwed), each.gemsOwed);
    }
}

} // namespace
} // namespace game
