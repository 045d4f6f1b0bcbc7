#include "game/core/global_info.h"
#include "game/core/managers_test.h"
#include "game/online/photon_launcher.h"

#include <fmt/core.h>

namespace game {
namespace {

using enum MatchMode;
using MatchSetup = ManagersTest;

GlobalInfo& global() {
    return *GlobalInfo::inst;
}

/// Each seat as its side, its target's number, and "c" for the computer.
std::string describeSeats() {
    std::string text;
    for (const UsersInfo& seat : global().usersInfo)
        text += fmt::format("[{} {}{}]", seat.sideOfUserId, seat.targetPieceId, seat.isBot ? " c" : "");
    return text;
}

TEST_F(MatchSetup, EachModeBuildsItsSeats) {
    struct Case {
        MatchMode mode;
        int launcherSeat;
        const char* seats;
        int ownSeat;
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
        PhotonLauncher::myUserId = each.launcherSeat;
        global().setGameMode(each.mode);
        EXPECT_EQ(describeSeats(), each.seats);
        EXPECT_EQ(global().userId, each.ownSeat);
        EXPECT_EQ(global().gameRoation, each.rotation);
    }
    EXPECT_EQ(global().getPlayType(), PlayType::CARROM_TYPE);
}

TEST_F(MatchSetup, OnlyAnOpposingSeatCountsAsAnOpposingBot) {
    launchManagers();
    PhotonLauncher::myUserId = 2;
    global().setGameMode(FOUR_PLAYER_WITH_ONLINE);
    EXPECT_EQ(global().getOpponentsUserID(), (std::vector{0, 1, 3}));
    global().getUserInfo(1)->isBotNew = true;
    EXPECT_EQ(global().getOpponenetBotId(2), 1);
    EXPECT_EQ(global().getOpponenetBotId(3), -1);
}

TEST_F(MatchSetup, EachOnlineSeatShowsItsOwnStrikerAndAnUnknownOneTheFirst) {
    launchManagers();
    global().setDefaultStriker(3);
    global().onlineStrikerData = {{.name = GlobalInfo::getStrikerName(7), .userId = 1},
                                  {.name = "No such striker", .userId = 2}};
    for (const auto& [seat, striker] : {std::pair{0, 3}, {1, 7}, {2, 0}})
        EXPECT_TRUE(global().getOnlineStrikerPrefeb(seat) == GlobalInfo::getStrikerObject(striker)) << seat;
    EXPECT_FALSE(global().getOnlineStrikerPrefeb(3));
}

TEST_F(MatchSetup, OneTimeItemsLastOneMatchThatUsedThem) {
    launchManagers();
    global().setDefaultStriker(3);
    GlobalInfo::addOneTimeSelectedStriker(7);
    global().setOneTimeSelectedStriker(7);
    global().setOneTimeSelectedBoard(4);
    EXPECT_EQ(global().defaultStriker(), 7);

    global().setGameMode(TWO_PLAYER_WITH_ONLINE);
    EXPECT_EQ(global().getSelectedBoard(), global().lobbyData[0].boardNumber);
    global().resetOneTimSelections(true);
    EXPECT_EQ(global().defaultStriker(), 3);
    EXPECT_FALSE(GlobalInfo::isStrikerUnlockedForOneTime(7));

    global().setGameMode(TWO_PLAYER_WITH_AI);
    EXPECT_EQ(global().getSelectedBoard(), 4) << "the arena's board was played, so this one is still unused";
}

} // namespace
} // namespace game
