/*
 * Follows the search for an opponent through its outcomes: a match, a timeout, backing out, a lost
 * network and a room opened by code. The scripts drive the screens by control names and then look
 * at the menu's state, the link to the rooms and the wallet. Where devices depend on each other,
 * waits and a file in the shared folder keep them in order.
 */
#include "flows/online/online_test.h"

#include "game/core/friend_invitation.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/save_load.h"
#include "game/localisation/string_constants.h"
#include "game/online/bots_helper.h"
#include "platform/data_folder.h"
#include "platform/rooms.h"
#include "services/client_config.h"
#include "services/realtime/enet_transport.h"
#include "support/silent_crowd.h"

#include <fstream>
#include <thread>

namespace game {
namespace {

using Search = OnlineTest;

void expectScreen(Device& device, GameState screen, float seconds = 10) {
    // Polls the menu's state, so a screen that comes and goes between two looks can be missed.
    device.expectSoon("another screen", [&] { return MenuNavigation::instance->currentState == screen; }, seconds);
}

TEST_F(Search, PeersThatHoldEverySlotWithoutAWordGiveWayToARealDevice) {
    constexpr int slots = 1024;
    constexpr int perAddress = services::EnetListener::defaultPeersPerAddress;
    // Declared outside the callback, so that the crowd outlives it and holds its slots while the
    // device plays.
    std::optional<support::SilentCrowd> crowd;
    beforeDevices = [&](const std::filesystem::path& clientFile) {
        // The peers are split so that an address stays within the listener's limit. The division
        // has to come out even, or fewer than 1024 peers would come and the assertion below would
        // fail.
        crowd.emplace(services::ClientConfig::load(clientFile).roomPort, 2, slots / perAddress, perAddress);
        const auto start = std::chrono::steady_clock::now();
        while (crowd->serve() < slots && std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(crowd->serve(), slots) << "the server is full before the device comes";
        // They stay connected, and silent, until the end of the test.
    };
    run(1, [](Device& device) {
        device.search(2);
        device.enterMatch();
        device.finishMatch();
        EXPECT_EQ(device.report["matches"].size(), 1u);
    });
}

TEST_F(Search, PlayersFarApartInRankMeetAtTheSecondLook) {
    run(2, [](Device& device) {
        // The two ranks lie 1100 shields apart.
        SaveLoad::savedGames.setPlayerShields(device.number == 0 ? 100 : 1200);
        device.becomeVeteran();
        device.search(2);
        if (device.number == 1) {
            device.wait(2);
            // Two seconds in, this device still counts one active player, so the first look has
            // not paired the two.
            EXPECT_EQ(platform::rooms().activePlayerCount(), 1);
        }
        device.enterMatch();
        EXPECT_FALSE(BotsHelper::isBotPresent());
    });
}

TEST_F(Search, WithoutBotsItEndsAfterThirtySecondsAndCostsNothing) {
    run(1, [](Device& device) {
        device.becomeVeteran();
        device.search(2);
        BotsHelper::useBots = false;
        device.look("searching");
        // Of the thirty seconds 1.5 are left, shown as 00:01; the two seconds after that pass the
        // end.
        device.wait(28.5f);
        EXPECT_TRUE(device.shows("00:01"));
        device.wait(2);
        EXPECT_TRUE(device.shows(StringConstants::Players_not_found_msg));
        device.look("nobody");
        EXPECT_EQ(platform::rooms().state(), platform::LinkState::InLobby);
        // The stake must be back, or never taken: the wallet equals the one reported at home.
        EXPECT_EQ(wallet(), device.report["home"]);
    });
}

TEST_F(Search, ItSurvivesBackingOutAndALostNetwork) {
    run(1, [](Device& device) {
        device.search(2);
        device.wait(3.5f);
        device.back();
        device.wait(5);
        expectScreen(device, GameState::lobbySelectionPanel);

        device.tap("PlayArena0");
        // The network goes right after the tap, while the new search is starting.
        device.setNetwork(false);
        expectScreen(device, GameState::NetworkErrorPanel);
        device.look("network_error");
        device.setNetwork(true);
        expectScreen(device, GameState::lobbySelectionPanel);
        EXPECT_EQ(wallet(), device.report["home"]);

        // After two broken searches a third has to reach a match, so neither may leave anything
        // behind that blocks it.
        device.wait(1);
        device.tap("PlayArena0");
        device.enterMatch();
    });
}

TEST_F(Search, AFriendRoomTurnsAwayItsOwnCodeAndAThirdPlayerAndCanBeOpenedAgain) {
    run(3, [&](Device& device) {
        const std::string ownCode = std::to_string(FriendInvitation::myPlayWithFriendRoomCode);
        // The temporary stream closes at the end of the statement, so the code is on disk well
        // before the others read it five seconds later.
        if (device.number == 0)
            std::ofstream(folder() / "code") << ownCode;
        device.wait(5);
        const std::string code = platform::readFile(folder() / "code").value();

        if (device.number == 2) {
            device.joinFriendRoom(ownCode);
            expectScreen(device, GameState::InvalidCodePanel);
            device.look("own_code");
            expectScreen(device, GameState::playWithFriendsPanel);
            device.back();
            // Gives the other two time to fill the room, so that this device comes as the third.
            device.wait(10);
            device.joinFriendRoom(code);
            device.wait(5);
            device.look("waiting");
            device.tap("CancelJoin");
            expectScreen(device, GameState::playWithFriendsPanel);
            return;
        }
        // The second round uses the same code again, after both players have left the first match.
        for (int round = 0; round < 2; ++round) {
            device.number == 0 ? device.createFriendRoom(PlayType::POOL_TYPE) : device.joinFriendRoom(code);
            device.enterMatch();
            device.finishMatch();
            device.goHome();
        }
    });
}

} // namespace
} // namespace game
