/*
 * Plays complete online matches on one to four simulated devices and checks the reports they
 * leave. Each test hands run() a script that every device executes: it searches for a match or
 * meets in a friend room, then enters and finishes one match or two. The devices differ by their
 * number, which selects link delays, roles and settings. Afterwards expectSound compares the
 * devices with each other and checks each balance against the stakes that the test names.
 */
#include "flows/online/online_test.h"

#include "game/core/friend_invitation.h"
#include "game/core/match_kind.h"
#include "game/match/match_stakes.h"
#include "game/online/bots_helper.h"
#include "game/online/photon_launcher.h"
#include "game/social/custom_prefs.h"
#include "game/social/social_network_handler.h"
#include "platform/data_folder.h"
#include "services/realtime/faulty_link.h"

#include <fstream>

namespace game {
namespace {

using platform::Json;

// The defaults describe an unranked match: a winner ends 400 - 200 = 200 coins up and a loser 200
// down. Tests name only the fields that differ.
struct Stakes {
    int fee = 200;
    int prize = 400;
    bool ranked = false;
};

class WholeMatches : public OnlineTest {
protected:
    // Needs a match that is already being searched for or a room that has been joined. The rematch
    // is asked for before going home, so the report holds two matches and the caller passes 2 to
    // expectSound.
    static void playTwice(Device& device) {
        device.enterMatch();
        device.finishMatch();
        device.askForRematch();
        device.enterMatch();
        device.finishMatch();
        device.goHome();
    }

    // The number of matches has to equal what the script played, because each index reads that
    // entry of every report.
    static void expectSound(const Reports& reports, int matches, Stakes stakes) {
        for (int index = 0; index < matches; ++index) {
            // A single device has no partner to compare boards or winners with, so only its
            // accounts are checked.
            if (reports.size() > 1) {
                EXPECT_GT(expectSameBoards(reports, index), 5);
                expectOneWinningSide(reports, index);
            }
            expectAccounts(reports, index, stakes);
        }
    }

    /// In the first arena both stake 3 shields and a tenth of their trophies; the winner gets 8 shields and both
    /// tenths.
    static void expectAccounts(const Reports& reports, int index, Stakes stakes) {
        std::int64_t trophiesMade = 0;
        for (const Json& report : reports) {
            const Json& match = report["matches"][index];
            // Gains are measured from the balances just before this match. For the rematch that is
            // the settled state of the first, so the first result isn't counted twice.
            const Json& before = index == 0 ? report["home"] : report["matches"][index - 1]["settled"];
            const auto gain = [&](const char* moment, const char* what) {
                return match[moment][what].asInt() - before[what].asInt();
            };
            const bool won = match["won"].asBool();
            EXPECT_EQ(gain("paid", "coins"), -stakes.fee);
            // Settling is measured from the same start as paying, so the fee is still included:
            // with the defaults +200 for a winner and -200 for a loser.
            EXPECT_EQ(gain("settled", "coins"), (won ? stakes.prize : 0) - stakes.fee);
            EXPECT_EQ(gain("settled", "shields"), !stakes.ranked ? 0 : won ? 8 - 3 : -3);
            // The trophy amount depends on what the players own, so each device only has to show
            // some change. The sum below proves that one side's gain is the other's loss.
            EXPECT_EQ(gain("settled", "trophies") != 0, stakes.ranked);
            trophiesMade += gain("settled", "trophies");
        }
        EXPECT_EQ(trophiesMade, 0);
    }

    // Device 0 runs with the newer layer in both variants and device 1 only when asked. With false
    // the two differ, and both have to report the older layer for their rematch.
    void playOneAgainstOne(bool newerLayer, PlayType type) {
        const Reports reports = run(2, [&](Device& device) {
            PhotonLauncher::USE_NEW_MULTIPLAYER = newerLayer || device.number == 0;
            // The links are unequal: device 0 gets a delay of 0.04 and device 1 one of 0.14.
            device.link().setDelay(0.04 + 0.1 * device.number, 0.05);
            device.dawdles = [](int turn) { return turn == 3; };
            device.becomeVeteran();
            device.search(2, type);
            playTwice(device);
        });
        expectSound(reports, 2, {.ranked = true});
        for (const Json& report : reports)
            EXPECT_EQ(report["matches"][1]["newerLayer"].asBool(), newerLayer);
    }
};

TEST_F(WholeMatches, OneAgainstOneInTheNewerLayer) {
    playOneAgainstOne(true, PlayType::CARROM_TYPE);
}

TEST_F(WholeMatches, OneAgainstOneInTheOlderLayer) {
    playOneAgainstOne(false, PlayType::POOL_TYPE);
}

TEST_F(WholeMatches, TwoAgainstTwoOnFourDevices) {
    const Reports reports = run(4, [](Device& device) {
        device.link().setDelay(0.03 * device.number, 0.05);
        device.dawdles = [](int turn) { return turn == 3; };
        device.becomeVeteran();
        device.search(4);
        playTwice(device);
    });
    // Default stakes are unranked, so shields and trophies must not move even though the players
    // are veterans.
    expectSound(reports, 2, {});
}

TEST_F(WholeMatches, TwoPeopleAndTwoBots) {
    const Reports reports = run(2, [](Device& device) {
        device.link().setDelay(0.05, 0.05);
        device.becomeVeteran();
        device.search(4, PlayType::FREESTYLE_TYPE);
        device.enterMatch();
        // The search is for four players but only two devices run, so the other two seats have to
        // be filled by bots.
        EXPECT_EQ(BotsHelper::getTotalRealUsersCount(), 2);
        device.finishMatch();
    });
    expectSound(reports, 1, {});
}

TEST_F(WholeMatches, FreshInstallsMeetInAFriendRoom) {
    const Reports reports = run(2, [&](Device& device) {
        if (device.number == 0) {
            const std::string code = std::to_string(FriendInvitation::myPlayWithFriendRoomCode);
            // The temporary stream closes at the end of this statement, so the whole code is on
            // disk before the room is created.
            std::ofstream(folder() / "code") << code;
            device.createFriendRoom(PlayType::FREESTYLE_TYPE);
            device.look("code");
            EXPECT_TRUE(device.shows(code));
        } else {
            // Gives device 0 time to write the code, because value() below needs the file to be
            // there.
            device.wait(10);
            device.joinFriendRoom(platform::readFile(folder() / "code").value());
        }
        playTwice(device);
        // The joining device never named a play type, so it must have taken over the one of the
        // room.
        EXPECT_EQ(MatchKind::playTypeChanged, PlayType::FREESTYLE_TYPE);
        const std::vector<ScoreInfo> scores =
            SocialNetworkHandler::getFriendsScoreList(CustomPrefs::FINAL_FIRENDS_SCORE_LIST);
        // Stops here unless there is exactly one row, since the lines below read scores[0]. Two
        // wins must show twice the entry fee, one win and one loss zero.
        ASSERT_EQ(scores.size(), 1u) << "both matches count against the one friend";
        EXPECT_EQ(scores[0].myWonMatches + scores[0].myLostMatches, 2);
        EXPECT_EQ(scores[0].winAmount,
                  (scores[0].myWonMatches - scores[0].myLostMatches) * MatchStakes::playwithFriendEntryFee);
    });
    expectSound(reports, 2, {.fee = 50, .prize = 100});
}

TEST_F(WholeMatches, TheFirstSearchMeetsABotWithNothingSetUp) {
    const Reports reports = run(1, [](Device& device) {
        device.search(2);
        // Measured in game time from the search on, so the limit of 8 covers both finding the bot
        // and entering the match.
        const float began = frameTime().now;
        device.enterMatch();
        EXPECT_LT(frameTime().now - began, 8);
        EXPECT_TRUE(BotsHelper::isItBotsGame());
        device.finishMatch();
        EXPECT_TRUE(BotsHelper::isBotFTUEOver());
        device.goHome();
    });
    expectSound(reports, 1, {});
}

} // namespace
} // namespace game
