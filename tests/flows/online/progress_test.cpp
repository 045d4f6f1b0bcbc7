/*
 * Plays matches online and checks what they add to the achievements and to the tasks of the day. A
 * test first puts its own three tasks into the live set, then plays, and copies the counters into
 * the device's report as a flat snapshot. The devices run in processes of their own, so the
 * numbers are judged in the test's process, from the reports that `run` answers. The tasks have to
 * be replaced before the search and the snapshot taken after the match is finished.
 */
#include "flows/online/online_test.h"

#include "game/core/match_kind.h"
#include "game/core/menu_facets/quest_panels.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/tasks/task_designer.h"
#include "platform/preferences.h"

namespace game {
namespace {

using OnlineProgress = OnlineTest;
using platform::Json;

constexpr int gamesPlayed = 39; // the achievement of the first game
constexpr int pucksPocketed = 46;

/// A task set in which the first task counts games, the second pucks and the third the best turn's pucks.
void countGamesAndPucks() {
    // A reference, so the writes below reach the live set; `at` throws if it holds fewer than
    // three tasks, which fails the test.
    std::vector<DailyTask>& set = TaskDesigner::Instance->dailyQuests.Tasks;
    // One game completes this task, which gives the task banner something to show; the limits of
    // 100 leave the other two room to count on.
    set.at(0) = {.QuestId = QUEST_ID::PLAY_X_GAMES_IN_ANY_LOBBY, .MaxCount = 1};
    set.at(1) = {.QuestId = QUEST_ID::POCKET_X_PUCKS_IN_ANY_LOBBY, .MaxCount = 100};
    set.at(2) = {.QuestId = QUEST_ID::POT_X_PUCKS_IN_SINGLE_TURN, .MaxCount = 100};
}

Json progressReport() {
    const std::vector<Achievement>& list = DataHandler::Instance->getAchievements();
    const std::vector<DailyTask>& set = TaskDesigner::Instance->dailyQuests.Tasks;
    // The streak is read from the preferences, not from memory, so the snapshot also proves that
    // it was saved.
    const Json stored = Json::parse(platform::preferences().getString(DataHandler::storageKey));
    return Json::object({{"won", MatchKind::didYouWonTheGame},
                         {"storedStreak", stored["WinStreakCount"].asInt()},
                         {"games", list.at(gamesPlayed).currentValue},
                         {"pucks", list.at(pucksPocketed).currentValue},
                         {"gameTask", set.at(0).CurrentCount},
                         {"puckTask", set.at(1).CurrentCount},
                         {"turnTask", set.at(2).CurrentCount}});
}

TEST_F(OnlineProgress, BothPlayersOfACountedMatchAdvanceAndTheLoserLosesTheStreakAtOnce) {
    const Reports reports = run(2, [](Device& device) {
        device.becomeVeteran();
        // Starting from 2 tells the outcomes apart: a win makes it 3, a loss 0, and an untouched
        // streak would still be 2.
        DataHandler::Instance->achievementdata.WinStreakCount = 2;
        countGamesAndPucks();
        device.search(2, PlayType::CARROM_TYPE);
        device.enterMatch();
        device.finishMatch();
        // Taken before going home, so a streak that was stored later than the end of the match
        // would fail.
        device.report.set("progress", progressReport());
        // Home again, the tasks that the match reached show first, one after the other, then the achievements.
        device.goHome();
        const MenuQuestPanels& menu = *MenuQuestPanels::instance;
        device.expectSoon("the task banner", [&] { return menu.QuestProgressMenu->isShown(); }, 5);
        EXPECT_FALSE(menu.AchievementUnlockMenu->isShown());
        device.expectSoon("the achievement banner", [&] { return menu.AchievementUnlockMenu->isShown(); }, 20);
    });
    int winners = 0;
    for (const Json& report : reports) {
        const Json& progress = report["progress"];
        const bool won = progress["won"].asBool();
        // A bool adds 0 or 1, so the sum ends at 1 just when the two devices disagree about who
        // won.
        winners += won;
        EXPECT_EQ(progress["storedStreak"].asInt(), won ? 3 : 0);
        EXPECT_EQ(progress["games"].asInt(), 1);
        EXPECT_EQ(progress["gameTask"].asInt(), 1);
        EXPECT_EQ(progress["puckTask"].asInt(), progress["pucks"].asInt());
        // Each hand-over closes a turn: no single turn of this match potted all of a player's pucks.
        EXPECT_GT(progress["turnTask"].asInt(), 0);
        // With pockets of 3 and 2 in two turns the best turn is 3 and the total 5, and 3 < 5
        // holds.
        EXPECT_LT(progress["turnTask"].asInt(), progress["pucks"].asInt());
        if (won)
            EXPECT_GT(progress["pucks"].asInt(), 0);
    }
    EXPECT_EQ(winners, 1);
}

TEST_F(OnlineProgress, AMatchWithABotAdvancesNothing) {
    const Reports reports = run(1, [](Device& device) {
        countGamesAndPucks();
        device.search(2);
        device.enterMatch();
        device.finishMatch();
        device.report.set("progress", progressReport());
        // These two look at the live objects on the device, beside the counters that go into the
        // report.
        EXPECT_FALSE(TaskDesigner::Instance->fowlDone);
        EXPECT_EQ(DataHandler::Instance->achievementdata.PuckPocketedCount, 0);
    });
    const Json& progress = reports.at(0)["progress"];
    EXPECT_EQ(progress["games"].asInt(), 0);
    EXPECT_EQ(progress["gameTask"].asInt(), 0);
    EXPECT_EQ(progress["pucks"].asInt(), 0);
}

} // namespace
} // namespace game
