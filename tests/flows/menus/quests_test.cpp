/*
 * Drives daily tasks, achievements and the daily reward to the point where something can be
 * claimed, then checks the banners, the payouts and that nothing is paid or offered twice.
 * Progress is written straight into TaskDesigner and DataHandler, which the running menu reads
 * from. DataHandler also queues the banners that announce progress, so tests that are not about
 * banners empty that queue before they open the quests.
 */
#include "flows/menus/menu_test.h"
#include "game/core/menu_facets/quest_panels.h"
#include "game/core/screen_hand_over.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/reward_manager.h"
#include "game/progression/tasks/task_designer.h"

namespace game {
namespace {

using Quests = MenuTest;

bool isShown(const Ref<Node>& node) {
    // A panel that is not there counts as not shown, so the waits below can poll it at any time.
    return node && node->isShown();
}

/// Reaches a task's target the way play would.
void reach(int position) {
    DailyTask& task = TaskDesigner::Instance->dailyQuests.Tasks.at(std::size_t(position));
    task.tempCount = task.CurrentCount = task.MaxCount;
    // This only queues the banner. The menu takes it from the queue in a later frame, which is why
    // the tests wait for it.
    DataHandler::addQuestPopUpIndex(position);
}

TEST_F(Quests, TaskBannersGoFirstAndAHiddenBannerDoesNotStopTheNext) {
    launchAtHome();
    reach(0);
    reach(1);
    constexpr int farDown = 150; // [ROOKIE], far below the rows in view
    DataHandler::addAchievementPopUpIndex(farDown);
    ASSERT_TRUE(waitUntil([] { return isShown(MenuQuestPanels::instance->QuestProgressMenu); }));
    // All three banners are queued by now, and those of the tasks have to come before that of the
    // achievement.
    EXPECT_FALSE(isShown(MenuQuestPanels::instance->AchievementUnlockMenu));
    // As a scene change would: the banner goes before it has finished.
    MenuQuestPanels::instance->QuestProgressMenu->setActive(false);
    ASSERT_TRUE(waitUntil([] { return isShown(MenuQuestPanels::instance->QuestProgressMenu); }, 1));
    // The second banner has been taken from the queue too, although the first was hidden from
    // outside and never ran to its end.
    EXPECT_TRUE(DataHandler::QuestIndexes.empty());
    ASSERT_TRUE(waitUntil([] { return isShown(MenuQuestPanels::instance->AchievementUnlockMenu); }, 5));
    wait(1); // sliding in
    EXPECT_TRUE(shows("Achievement Unlocked"));
    tap("Banner");
    EXPECT_TRUE(DataHandler::QuestMenuOpened);
    wait(0.5f);
    // The tap has to scroll the list to the achievement of the banner. Seeing its row but no
    // longer one from further up proves that the list has moved.
    EXPECT_TRUE(shows("[ROOKIE]"));
    EXPECT_FALSE(shows("Tour Prodigy! Kolkata"));
    back();
    EXPECT_FALSE(DataHandler::QuestMenuOpened);
}

TEST_F(Quests, FiveClaimsFillTheDotsAndOfferTheGiftOnce) {
    launchAtHome();
    const std::int64_t gems = economy().masterDiamonds();
    std::int64_t coins = economy().masterCoins();
    std::int64_t rewardGems = 0;
    for (int task = 0; task < TaskDesigner::MaxDailyTasks; ++task)
        reach(task);
    // Five banners are queued by now; they are dropped so that none gets in the way of the taps.
    DataHandler::DiscardNotification();
    tap("OpenQuests");
    wait(0.5f);
    for (const DailyTask& task : TaskDesigner::Instance->dailyQuests.Tasks) {
        // Which row this takes does not matter: the rewards are added up over all tasks and
        // compared after the last claim.
        tap("Claim");
        wait(0.8f);
        (task.rewardType == QuestRewardType::COINS ? coins : rewardGems) += task.RewardValue;
    }
    EXPECT_EQ(economy().masterCoins(), coins);
    EXPECT_EQ(TaskDesigner::Instance->dailyQuests.getCompletedTaskCount(), 5);
    tap("ClaimGift");
    // Two sources add up here: the gems of the tasks that pay in gems, and 3 from the gift.
    EXPECT_EQ(economy().masterDiamonds(), gems + rewardGems + 3);
    EXPECT_FALSE(canTap("ClaimGift"));
    EXPECT_TRUE(TaskDesigner::Instance->dailyQuests.IsGiftReceived);
}

TEST_F(Quests, ThreeUnlocksPayTheMilestoneOnce) {
    launchAtHome();
    DataHandler& keeper = *DataHandler::Instance;
    keeper.achievementdata.RewardCount = 0;
    for (int game = 0; game < 10; ++game) // unlocks "played 1" and "played 10"...
        keeper.IncrementAchievementValue(ACHIEVEMNT_ID::PLAY_X_GAMES_IN_ANY_LOBBY, 1, true);
    // Ten games make two unlocks and the 50 gems a third, which fills the milestone.
    keeper.IncrementAchievementValue(ACHIEVEMNT_ID::USE_X_GEMS, 50, true); // ... and "spent 50 gems"
    DataHandler::DiscardNotification();
    tap("OpenQuests");
    tap("AchievementTab");
    wait(1.5f);
    // Read right before the claim, so that the difference of 5 is the milestone's alone.
    const std::int64_t gems = economy().masterDiamonds();
    tap("ClaimMilestone");
    EXPECT_EQ(economy().masterDiamonds(), gems + 5);
    // The claim starts the count afresh at 0, which is what takes the button away.
    EXPECT_EQ(keeper.achievementdata.RewardCount, 0);
    EXPECT_FALSE(canTap("ClaimMilestone"));
}

TEST_F(Quests, TheFirstDayOffersItsRewardOnceOnHomeAndCollectingPaysIt) {
    launchAtHome({});
    ScreenHandOver::current().isOnlyOneTimeRewardShow = false;
    RewardManager::getTime();
    ASSERT_TRUE(waitUntil([] { return screen() == DailyRewardPanel; }));
    EXPECT_EQ(RewardManager::presentDay, 1);
    const std::int64_t coins = economy().masterCoins();
    tapThrough({"Collect"});
    // Days count from 1 but the list from 0, so day 1 pays entry 0.
    EXPECT_EQ(economy().masterCoins(), coins + RewardManager::Instance()->RewardsDaily[0].rewardValue);
    EXPECT_FALSE(canTap("Collect"));
    back();
    // Asks for the time again as at the start. With the reward collected the panel must stay away,
    // and the wait gives it the chance to appear wrongly.
    RewardManager::getTime();
    wait(2);
    EXPECT_EQ(screen(), mainMenuPanel);
}

} // namespace
} // namespace game
