#include "game/backend/http_request_handler.h"
#include "game/core/match_seats.h"
#include "game/progression/progression_test.h"
#include "host/headless/headless_host.h"
#include "platform/data_folder.h"

#include <set>

namespace game {
namespace {

using DailyTasksTest = ProgressionTest;
constexpr double period = TaskDesigner::requiredTimeToComplited;

std::set<int> segmentsOf(const DailyTasks& set) {
    std::set<int> segments;
    const auto& pool = DataHandler::Instance->questTaskSystem.QuestSegment;
    for (const DailyTask& task : set.Tasks) {
        const TempTask identity{task.QuestId, task.lobby, task.mode, task.striker, task.puck};
        for (std::size_t s = 0; s < pool.size(); ++s)
            for (const Quest_Item& quest : pool[s].Quests)
                if (quest.isSameQuest(identity))
                    segments.insert(int(s));
    }
    return segments;
}

TEST_F(DailyTasksTest, AFirstLaunchDrawsFiveTasksFromFiveSegmentsAndKeepsThem) {
    std::vector<DailyTask> drawn;
    inLaunch(managers(), [&] {
        ASSERT_TRUE(waitUntil([] { return TaskDesigner::Instance->TasksInited; }));
        drawn = tasks().dailyQuests.Tasks;
        EXPECT_EQ(segmentsOf(tasks().dailyQuests).size(), 5u);
        EXPECT_EQ(platform::preferences().getString("SetTaskFirstTime"), "True");
        EXPECT_FALSE(platform::preferences().getString(TaskDesigner::strRMSStartTime).empty());
        EXPECT_EQ(tasks().ShowTimeOntxt(), "08:00:00");
    });
    launch(managers());
    ASSERT_TRUE(waitUntil([] { return TaskDesigner::Instance->TasksInited; }));
    ASSERT_EQ(tasks().dailyQuests.Tasks.size(), 5u);
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(tasks().dailyQuests.Tasks[i].QuestId, drawn[i].QuestId);
    const std::string file = HttpRequestHandler::UnzipData(*platform::dataFolder().read("TarnwickQuest.json")).value();
    EXPECT_EQ(platform::Json::parse(file)["TaskList"].size(), 5u);
}

// Fault: banners queued for the old set named the tasks of the new one.
TEST_F(DailyTasksTest, EightHoursLaterANewSetHasNoneOfTheLastFiveAndDropsTheirBanners) {
    launch(managers());
    ASSERT_TRUE(waitUntil([] { return TaskDesigner::Instance->TasksInited; }));
    std::vector<TempTask> old;
    for (const DailyTask& task : tasks().dailyQuests.Tasks)
        old.push_back({task.QuestId, task.lobby, task.mode, task.striker, task.puck});
    DataHandler::addQuestPopUpIndex(2);
    host().clock().advance(period);
    wait(0.1f);
    EXPECT_TRUE(DataHandler::QuestIndexes.empty());
    for (const DailyTask& task : tasks().dailyQuests.Tasks)
        for (const TempTask& previous : old)
            EXPECT_FALSE(previous.isSameQuest({task.QuestId, task.lobby, task.mode, task.striker, task.puck}));
    EXPECT_EQ(segmentsOf(tasks().dailyQuests).size(), 5u);
}

TEST_F(DailyTasksTest, ProgressIsCappedKeepsTheBestTurnAndQueuesOneBanner) {
    launch(managers());
    ASSERT_TRUE(waitUntil([] { return TaskDesigner::Instance->TasksInited; }));
    DailyTask& best = tasks().dailyQuests.Tasks[0];
    best = DailyTask{};
    best.QuestId = QUEST_ID::POT_X_PUCKS_IN_SINGLE_TURN;
    best.MaxCount = 4;
    DailyTask& summed = tasks().dailyQuests.Tasks[1];
    summed = DailyTask{};
    summed.QuestId = QUEST_ID::USE_X_COIN;
    summed.MaxCount = 1000;
    DataHandler::QuestIndexes.clear();

    tasks().IncrementObjectiveCount(QUEST_ID::POT_X_PUCKS_IN_SINGLE_TURN, 3);
    tasks().IncrementObjectiveCount(QUEST_ID::POT_X_PUCKS_IN_SINGLE_TURN, 2);
    EXPECT_EQ(best.CurrentCount, 3);
    tasks().IncrementObjectiveCount(QUEST_ID::POT_X_PUCKS_IN_SINGLE_TURN, 5);
    EXPECT_EQ(best.CurrentCount, 4);
    for (int i = 0; i < 3; ++i)
        tasks().IncrementObjectiveCount(QUEST_ID::USE_X_COIN, 600);
    EXPECT_EQ(summed.CurrentCount, 1000);
    EXPECT_EQ(DataHandler::QuestIndexes, (std::vector<int>{0, 1}));
}

TEST_F(DailyTasksTest, AQuestClimbsOneTargetAtEachDrawAndStaysOnTheLast) {
    launch(managers());
    ASSERT_TRUE(waitUntil([] { return TaskDesigner::Instance->TasksInited; }));
    Quest_Item quest;
    quest.QuestId = QUEST_ID::USE_X_GEMS;
    quest.QuestData = {{10}, {25}, {50}};
    std::vector<int> indexes;
    for (int draw = 0; draw < 4; ++draw) {
        quest.InitQuestIndex();
        indexes.push_back(quest.questIndex);
    }
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 2}));
    EXPECT_EQ(quest.getkey(), "Quest_USE_X_GEMS_Index");
}

// Faults: the winning turn of an online match never counted, and a foul in an uncounted match spoiled the next win.
TEST_F(DailyTasksTest, TheLastTurnCountsAndAFoulInABotMatchDoesNotSpoilTheNextWin) {
    launch(managers());
    ASSERT_TRUE(waitUntil([] { return TaskDesigner::Instance->TasksInited; }));
    std::vector<DailyTask>& set = tasks().dailyQuests.Tasks;
    set[0] = {.QuestId = QUEST_ID::POT_X_PUCKS_IN_SINGLE_TURN, .MaxCount = 5};
    set[1] = {.QuestId = QUEST_ID::POT_2_PUCKS_IN_SINGLE_SHOT_X_TIMES, .MaxCount = 3};
    set[2] = {.QuestId = QUEST_ID::WIN_X_GAMES_WITHOUT_COMMITTING_A_FOUL, .MaxCount = 3};

    setUpOnlineMatch();
    MatchSeats::current().setGameMode(MatchMode::TWO_PLAYER_WITH_ONLINE);
    MatchSeats::current().usersInfo.at(1).isBotNew = true;
    tasks().SetFowl(true);
    for (int i = 0; i < 2; ++i) {
        tasks().IncrementPucksPocketedInSingleShot();
        tasks().IncrementPucksPocketedInSingleTurn();
    }
    keeper().SetAchivementAtResult(true);
    EXPECT_EQ(set[0].CurrentCount, 2) << "every online match counts its turns";
    EXPECT_EQ(set[1].CurrentCount, 1);
    EXPECT_EQ(set[2].CurrentCount, 0);

    MatchSeats::current().usersInfo.at(1).isBotNew = false;
    setUpOnlineMatch();
    keeper().SetAchivementAtResult(true);
    EXPECT_EQ(set[2].CurrentCount, 1);
}

} // namespace
} // namespace game
