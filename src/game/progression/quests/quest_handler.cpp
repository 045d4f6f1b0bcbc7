/*
 * Switches the quest menu between the daily task page and the achievement page and keeps the badge
 * with the number of claimable achievements. Both tab handlers end in showPage, and ResetData
 * brings the tab buttons and the badge up to date. AchievementManager calls it too, from
 * resetText, so the badge follows a claim.
 */
#include "game/progression/quests/quest_handler.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/menu_access.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/quests/achievement_manager.h"

#include <algorithm>

namespace game {

using namespace menu_access;

SCENE_COMPONENT(QuestHandler);

void QuestHandler::describe(Fields& fields) {
    SCENE_FIELDS(objMenuDailyTask, objMenuAchievement, DailyTaskButton, AchievementButton, AchievementCountObject,
                 AchivementcountText);
    SCENE_HANDLER(OnDailyTaskPressed);
    SCENE_HANDLER(OnAchievementPressed);
    SCENE_HANDLER(ClosePressed);
    SCENE_HANDLER(OnBackPressed);
}

void QuestHandler::onEnable() {
    Instance = this;
    ResetData();
}

void QuestHandler::ResetData() {
    // The tab of an open page cannot be pressed.
    DailyTaskButton->setInteractable(!objMenuDailyTask->isActive());
    AchievementButton->setInteractable(!objMenuAchievement->isActive());
    SetAchievementCount();
}

void QuestHandler::SetAchievementCount() {
    const int claimable =
        DataHandler::Instance
            ? int(std::ranges::count_if(DataHandler::Instance->getAchievements(), &Achievement::IsAvailableToClaim))
            : 0;
    AchivementcountText->setText(std::to_string(claimable));
    AchievementCountObject->setActive(claimable > 0);
}

void QuestHandler::showPage(bool dailyTasks) {
    if ((dailyTasks ? objMenuDailyTask : objMenuAchievement)->isActive())
        return;
    objMenuDailyTask->setActive(dailyTasks);
    objMenuAchievement->setActive(!dailyTasks);
    ResetData();
}

void QuestHandler::OnDailyTaskPressed() {
    audio().Play_TabButtonClick();
    // Needed besides showPage, which returns early, without a refresh, when the page is already
    // open.
    ResetData();
    showPage(true);
}

void QuestHandler::OnAchievementPressed() {
    audio().Play_TabButtonClick();
    ResetData();
    showPage(false);
}

void QuestHandler::ClosePressed() {
    audio().Play_ButtonClick();
    DataHandler::CloseQuestMenu();
}

void QuestHandler::OnBackPressed() {
    DataHandler::CloseQuestMenu();
}

void QuestHandler::GotoAchievement(const Achievement& achievement) {
    // Comes before the row search, because AchievementManager builds its rows when it is first
    // enabled.
    showPage(false);
    if (AchievementManager::Instance)
        AchievementManager::Instance->GotoAchievement(achievement);
}

// The task is not used to find a row; the page is just opened.
void QuestHandler::GotoQuest(const DailyTask& /*task*/) {
    showPage(true);
}

} // namespace game
