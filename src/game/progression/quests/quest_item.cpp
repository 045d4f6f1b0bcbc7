/*
 * Fills a row of the daily-task page from a task it only points to, and pays that task's reward.
 * setQuest binds the task and resetData copies its state into the row; a claim pays, marks, saves
 * and starts the tick effect, and afterTick refreshes the menu's dot and the row.
 */
#include "game/progression/quests/quest_item.h"
#include "game/localisation/localised_label.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/ads_analytics/zyndar_analytics.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/quest_panels.h"
#include "game/localisation/string_constants.h"
#include "game/progression/quests/daily_task_manager.h"
#include "game/progression/quests/goal_icons.h"
#include "game/progression/tasks/task_designer.h"

namespace game {

using namespace menu_access;

SCENE_COMPONENT(QuestItem);

void QuestItem::describe(Fields& fields) {
    GoalRow::describe(fields);
    SCENE_HANDLER(OnClaimPressed);
}

void QuestItem::setQuest(DailyTask& shown) {
    // The row keeps the address alone, so the task must outlive both the row's use of it and the
    // text callback that captures it.
    task = &shown;
    QuestId = shown.QuestId;
    resetData();
}

void QuestItem::resetData() {
    if (!task)
        return;
    Icon->picture = taskIcon(*task);
    setLocalisedString(txtTargetDesc, [shown = task] { return shown->getTargetText(); });
    showReward(task->rewardType, task->RewardValue);
    // The two flags are copied after this check, so a completion that it records shows in the same
    // refresh.
    task->CheckTaskCompletion();
    isClaimed = task->IsRewardClaimed;
    isClaimAvailable = task->IsTaskCompleted;
    showState(task->CurrentCount, task->MaxCount);
}

void QuestItem::OnClaimPressed() {
    // The payment is tried last: a claimed or unbound row never reaches it, and a refused one
    // leaves the row unclaimed, with nothing reported or saved.
    if (isClaimed || !task || !pay(task->rewardType, task->RewardValue, "QuestItem"))
        return;
    ABTestManager::manager->analytics->DailyTaskRewardCollected(AnalyticsData::PhysicalDay, AnalyticsData::totalMatches,
                                                                economy().masterDiamonds(), economy().masterCoins(),
                                                                economy().MasterXpLevel, int(task->QuestId));
    isClaimed = true;
    task->IsRewardClaimed = true;
    if (TaskDesigner::Instance)
        TaskDesigner::Instance->saveData();
    restartTask(ticking, PlayTickEffect());
    MenuQuestPanels::completeMove.emit();
}

void QuestItem::afterTick() {
    if (DailyTaskManager::Instance)
        DailyTaskManager::Instance->setDotItem();
    resetData();
}

} // namespace game
