#include "game/core/economy_manager.h"
#include "game/progression/progression_test.h"

#include <array>

namespace game {
namespace {

using EconomyGoals = ProgressionTest;

TEST_F(EconomyGoals, EarningsAndCoveredSpendingsCountForTheirTasks) {
    launch(managers());
    ASSERT_TRUE(waitUntil([] { return TaskDesigner::Instance->TasksInited; }));
    std::vector<DailyTask>& set = tasks().dailyQuests.Tasks;
    constexpr std::array kinds{QUEST_ID::EARN_X_COIN, QUEST_ID::EARN_X_GEMS, QUEST_ID::USE_X_COIN,
                               QUEST_ID::USE_X_GEMS};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        set[i] = {.QuestId = kinds[i], .MaxCount = 100'000};

    EconomyManager& economy = *EconomyManager::instance;
    economy.AddCoins(300, false, false);
    economy.AddDiamonds(7);
    economy.ReduceCoins(100);
    economy.ReduceDiamonds(5);
    // More than the balance empties it, but spends nothing that counts.
    economy.ReduceCoins(economy.masterCoins() + 1);
    economy.ReduceDiamonds(economy.masterDiamonds() + 1);

    EXPECT_EQ(set[0].CurrentCount, 300);
    EXPECT_EQ(set[1].CurrentCount, 7);
    EXPECT_EQ(set[2].CurrentCount, 100);
    EXPECT_EQ(set[3].CurrentCount, 5);
}

} // namespace
} // namespace game
