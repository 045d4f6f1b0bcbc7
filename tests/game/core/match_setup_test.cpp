/*
 * Checks what is settled before a match begins: the seats of each mode, the strikers shown at
 * them, and the items chosen for it. Setting the game mode builds the seats from the mode and from
 * the seat the launcher gave this player, so that seat has to be set first. The seats, room data
 * and choices are shared objects, so each test sets the ones it relies on after its own launch.
 */
#include "game/core/arenas.h"
#include "game/core/managers_test.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/items/item_choices.h"
#include "game/online/photon_launcher.h"
#include "game/online/room_actors.h"

#include <fmt/core.h>

namespace game {
namespace {

using enum MatchMode;
using MatchSetup = ManagersTest;

/// Each seat as its side, its target's number, and "c" for the computer.
std::string describeSeats() {
    // One text for all seats lets a single comparison show a wrong count, side, target or bot at
    // once.
    std::string text;
    for (const UsersInfo& seat : MatchSeats::current().usersInfo)
        text += fmt::format("[{} {}{}]", seat.sideOfUserId, seat.targetPieceId, seat.isBot ? " c" : "");
    return text;
}

TEST_F(MatchSetup, EachModeBuildsItsSeats) {
    struct Case {
        MatchMode mode;
        // The seat given by the online launcher. The computer and same-device modes must ignore
        // it, which is why they are given 1 and still expect seat 0.
        int launcherSeat;
        const char* seats;
        int ownSeat;
        // The board turns by -90 degrees for each side, so that the own side is in front: seat 1
        // of two sits at side 2 and gets -180, seat 3 of four gets -270.
        float rotation;
    };
    launchManagers();
    for (const Case& each : std::initializer_list<Case>{
             {TWO_PLAYER_WITH_AI, 1, "[0 0][2 1 c]", 0, 0},
             {FOUR_PLAYER_WITH_AI, 1, "[0 0][1 1 c][2 0 c][3 1 c]", 0, 0},
             {TWO_PLAYER_WITH_ONLINE, 1, "[0 0][2 1]", 1, -180},
             {FOUR_PLAYER_WITH_ONLINE, 3, "[0 0][1 1][2 0][3 1]", 3, -270},
             {TWO_PLAYER_WITH_SAME_DEVICE, 1, "[0 0][2 1]", 0, 0},
             {FOUR_PLAYER_WITH_SAME_DEVICE, 1, "[0 0][1 1][2 0][3 1]", 0, 0},
             {FTUEMODE, 1, "[0 0]", 0, 0},
             {MODE_EVENT_CHALLANGES, 1, "[0 4]", 0, 0},
             {MODE_EVENT_CIRCULAR_MULTIPLAYER, 0, "[0 0][2 1]", 0, 0},
         }) {
        SCOPED_TRACE(static_cast<int>(each.mode));
        // Set before the mode, because building the seats reads it.
        PhotonLauncher::myUserId = each.launcherSeat;
        MatchSeats::current().setGameMode(each.mode);
        EXPECT_EQ(describeSeats(), each.seats);
        EXPECT_EQ(MatchSeats::current().userId, each.ownSeat);
        EXPECT_EQ(MatchSeats::current().gameRoation, each.rotation);
    }
    EXPECT_EQ(MatchKind::current().getPlayType(), PlayType::CARROM_TYPE);
}

TEST_F(MatchSetup, OnlyAnOpposingSeatCountsAsAnOpposingBot) {
    launchManagers();
    PhotonLauncher::myUserId = 2;
    MatchSeats::current().setGameMode(FOUR_PLAYER_WITH_ONLINE);
    // This list holds everyone but the player himself, so the partner at seat 0 is in it as well.
    EXPECT_EQ(MatchSeats::current().getOpponentsUserID(), (std::vector{0, 1, 3}));
    MatchSeats::current().getUserInfo(1)->isBotNew = true;
    // With four players, seats 0 and 2 play together against 1 and 3. The bot at seat 1 therefore
    // opposes seat 2, but for seat 3 it is the partner, and -1 says that there is no opposing bot.
    EXPECT_EQ(MatchSeats::current().getOpponenetBotId(2), 1);
    EXPECT_EQ(MatchSeats::current().getOpponenetBotId(3), -1);
}

TEST_F(MatchSetup, EachOnlineSeatShowsItsOwnStrikerAndAnUnknownOneTheFirst) {
    launchManagers();
    ItemChoices::current().setDefaultStriker(3);
    // Strikers come over the network by name. Seat 1 names a known one and gets it, while seat 2
    // names one that this game does not have and falls back to striker 0.
    RoomActors::current().onlineStrikerData = {{.name = ItemChoices::getStrikerName(7), .userId = 1},
                                               {.name = "No such striker", .userId = 2}};
    // Seat 0 has no entry in the room's data and shows the striker chosen on this device, number
    // 3.
    for (const auto& [seat, striker] : {std::pair{0, 3}, {1, 7}, {2, 0}})
        EXPECT_TRUE(RoomActors::current().getOnlineStrikerPrefeb(seat) == ItemChoices::getStrikerObject(striker))
            << seat;
    // A seat with no entry that is not the player's own gets no striker at all, so callers have to
    // check the result.
    EXPECT_FALSE(RoomActors::current().getOnlineStrikerPrefeb(3));
}

TEST_F(MatchSetup, OneTimeItemsLastOneMatchThatUsedThem) {
    launchManagers();
    ItemChoices::current().setDefaultStriker(3);
    ItemChoices::addOneTimeSelectedStriker(7);
    ItemChoices::current().setOneTimeSelectedStriker(7);
    ItemChoices::current().setOneTimeSelectedBoard(4);
    // The one-time striker goes before the chosen one, which is kept beneath it and returns after
    // the match.
    EXPECT_EQ(ItemChoices::current().defaultStriker(), 7);

    MatchSeats::current().setGameMode(TWO_PLAYER_WITH_ONLINE);
    // An online match is played on its arena's board, whatever board was picked for one time.
    EXPECT_EQ(ItemChoices::current().getSelectedBoard(), Arenas::current().lobbyData[0].boardNumber);
    // Ends the match: the one-time striker was used, so both the selection and its unlocking go.
    ItemChoices::current().resetOneTimSelections(true);
    EXPECT_EQ(ItemChoices::current().defaultStriker(), 3);
    EXPECT_FALSE(ItemChoices::isStrikerUnlockedForOneTime(7));

    // Outside the arenas the picked board counts again, which shows that the reset left it in
    // place.
    MatchSeats::current().setGameMode(TWO_PLAYER_WITH_AI);
    EXPECT_EQ(ItemChoices::current().getSelectedBoard(), 4)
        << "the arena's board was played, so this one is still unused";
}

} // namespace
} // namespace game
