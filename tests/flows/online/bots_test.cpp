/*
 * Checks the bots that fill empty seats: when and where they come, how often they answer chat and
 * how their strength follows the results. A single device plays each test, as bots take the other
 * seats. The first and last tests feed BotsHelper with chosen values, while the middle one also
 * watches a search fill up and a chat run its course.
 */
#include "flows/online/online_test.h"

#include "game/core/match_status.h"
#include "game/match/facets/online_turns.h"
#include "game/online/bots_helper.h"
#include "game/online/photon_launcher.h"
#include "platform/preferences.h"

#include <set>

namespace game {
namespace {

using Bots = OnlineTest;

TEST_F(Bots, ComeAfterTheWaitAndOnlyToTheLowArenas) {
    run(1, [](Device& device) {
        device.becomeVeteran();
        device.search(2);
        device.wait(1);
        BotsHelper::setConfig(platform::Json::object({{"insertBotsAfterTimer", 17}, {"maxLobbiesOpenedForBots", 1}}));
        const auto firstSecond = [] {
            BotsHelper::resetBots();
            int second = 1;
            // Asks second by second, as a search would, and ends at 31 if no bot came, which is
            // why the arena check below expects more than 30.
            while (second <= 30 && !BotsHelper::insertBot(second))
                ++second;
            return second;
        };
        std::set<int> seconds;
        // Each of the six seconds must turn up and no other. If they are equally likely, the
        // chance of missing one in 100 searches is about 7 in 100 million.
        for (int search = 0; search < 100; ++search)
            seconds.insert(firstSecond());
        EXPECT_THAT(seconds, testing::ElementsAre(18, 19, 20, 21, 22, 23));

        PhotonLauncher::gameArena = 2;
        EXPECT_GT(firstSecond(), 30);
        platform::preferences().deleteKey(BotsHelper::tutorialOverKey);
        EXPECT_EQ(firstSecond(), 3) << "the first search gets one in any arena";
    });
}

TEST_F(Bots, FillThreeSeatsOneByOneAndAnswerChatOnlySoOften) {
    run(1, [](Device& device) {
        device.search(4);
        device.expectSoon("the first bot", [] { return PhotonLauncher::instance->getStrikerData(2) != nullptr; });
        device.look("filling");
        EXPECT_EQ(wallet(), device.report["home"]);
        device.expectSoon("the fee", [&] { return wallet() != device.report["home"]; });
        device.look("found");
        device.enterMatch();
        EXPECT_EQ(BotsHelper::getTotalRealUsersCount(), 1);

        BotsHelper::replyToUsersChat = true;
        BotsHelper::replyToUsersChatCouner = 2;
        // Static, so the handler can count without a capture and the counter still exists if a
        // call arrives after the script has ended. Three remarks meet an allowance of two answers.
        static int answers = 0;
        roomSignals().callReceived.connect(MatchStatus::instance->taskOwner(), [](const platform::RemoteCall& call) {
            const auto* text = platform::valueAt<std::string>(call.arguments, 2);
            answers += text && (*text == "Thanks!" || *text == "Smile Thumb UP");
        });
        for (int remark = 0; remark < 3; ++remark)
            MatchOnlineTurns::sendChatMessage(0, "GOOD luck");
        device.wait(7);
        EXPECT_EQ(answers, 2);
    });
}

TEST_F(Bots, GrowStrongerAfterAWinAndWeakerAfterALossWithinBounds) {
    run(1, [](Device& device) {
        device.search(2);
        device.expectSoon("the fee", [&] { return wallet() != device.report["home"]; });
        device.look("found");
        device.enterMatch();
        device.wait(8);
        BotsHelper& bots = MatchOnlineTurns::instance->getBotsHelper();
        EXPECT_EQ(bots.aiDifficuilityLevel, 0) << "the first bot is the weakest";

        std::string levels;
        // The two losses stay at the lower bound 0, six wins climb to 5 and stay there once, and
        // the last loss goes down to 4.
        for (const char result : std::string_view("LLWWWWWWL")) {
            bots.gameOver(result == 'W');
            bots.resetTurnSpecifcData(0);
            levels += std::to_string(bots.aiDifficuilityLevel);
        }
        EXPECT_EQ(levels, "001234554");
    });
}

} // namespace
} // namespace game
