/*
 * Queues the progress banners and shows them one at a time in the menus. Positions wait in
 * AchievementIndexes and QuestIndexes until CheckForQuest() or CheckForAchievement() takes the
 * front one, raises its Showing flag and hands the entry to the popup script. Either flag holds
 * back both queues, so the matching Close function has to run before another banner can appear.
 */
#include "engine/scene/scenes.h"
#include "game/core/lookup.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/quest_panels.h"
#include "game/core/scene_names.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/quests/achievement_unlock_script.h"
#include "game/progression/quests/quest_handler.h"
#include "game/progression/quests/quest_progress_script.h"
#include "game/progression/tasks/task_designer.h"

#include <algorithm>

namespace game {

namespace {

void setShown(const Ref<Node>& object, bool shown) {
    if (object)
        object->setActive(shown);
}

} // namespace

// Drops negative positions and those already waiting: 3, 3, 5 leaves 3, 5. A position taken off
// for display can be queued again.
void DataHandler::addQuestPopUpIndex(int index) {
    if (index >= 0 && std::ranges::find(QuestIndexes, index) == QuestIndexes.end())
        QuestIndexes.push_back(index);
}

// Empties what waits but leaves a banner on screen, and its flag, alone.
void DataHandler::DiscardNotification() {
    AchievementIndexes.clear();
    QuestIndexes.clear();
}

// While this is false the entries stay queued, so a banner is delayed and not lost.
bool DataHandler::AllowNotificationDisplay() {
    if (!MenuNavigation::instance || activeSceneName() != scenes::mainMenu)
        return false;
    const GameState state = MenuNavigation::instance->currentState;
    return state == GameState::mainMenuPanel || state == GameState::ItemSelectionPanel || state == GameState::ShopPanel;
}

// One banner at a time, a task's before an achievement's.
void DataHandler::CheckForQuest() {
    if (!QuestEnable || QuestIndexes.empty() || ShowingQuestProgressPopup || ShowingAchievementUnlockPopup ||
        !AllowNotificationDisplay() || !TaskDesigner::Instance)
        return;
    const int index = QuestIndexes.front();
    // Taken off before the checks below, so a position with no task behind it is dropped and
    // cannot block the queue.
    QuestIndexes.erase(QuestIndexes.begin());
    DailyTask* task = TaskDesigner::Instance->dailyQuests.getTaskAtIndex(index);
    if (!task || !MenuQuestPanels::instance->QuestProgressMenu)
        return;
    ShowingQuestProgressPopup = true;
    MenuQuestPanels::instance->QuestProgressMenu->setActive(true);
    QuestProgressScript::Instance->ShowPopUp(*task);
}

void DataHandler::CheckForAchievement() {
    if (!QuestEnable || AchievementIndexes.empty() || ShowingQuestProgressPopup || ShowingAchievementUnlockPopup ||
        !AllowNotificationDisplay())
        return;
    const int index = AchievementIndexes.front();
    AchievementIndexes.erase(AchievementIndexes.begin());
    // The position is checked against the list as it is now; one that does not fit is dropped.
    if (!hasIndex(getAchievements(), index) || !MenuQuestPanels::instance->AchievementUnlockMenu)
        return;
    ShowingAchievementUnlockPopup = true;
    MenuQuestPanels::instance->AchievementUnlockMenu->setActive(true);
    AchievementUnlockScript::Instance->ShowPopUp(getAchievements()[std::size_t(index)]);
}

void DataHandler::CloseAchievementUnlockPopup() {
    // Cleared even without the menu panels, or both queues would stay blocked.
    ShowingAchievementUnlockPopup = false;
    if (MenuQuestPanels::instance)
        setShown(MenuQuestPanels::instance->AchievementUnlockMenu, false);
}

void DataHandler::CloseQuestProgressPopup() {
    ShowingQuestProgressPopup = false;
    if (MenuQuestPanels::instance)
        setShown(MenuQuestPanels::instance->QuestProgressMenu, false);
}

void DataHandler::OpenQuestMenu() {
    if (!MenuQuestPanels::instance || !MenuQuestPanels::instance->QuestMenu)
        return;
    MenuQuestPanels::instance->QuestMenu->setActive(true);
    // Reached only once the panel has been activated; without a QuestMenu the flag keeps its
    // value.
    QuestMenuOpened = true;
}

void DataHandler::CloseQuestMenu() {
    QuestMenuOpened = false;
    if (MenuQuestPanels::instance)
        setShown(MenuQuestPanels::instance->QuestMenu, false);
}

void DataHandler::GotoAchievement(const Achievement& achievement) {
    OpenQuestMenu();
    if (QuestHandler::Instance)
        QuestHandler::Instance->GotoAchievement(achievement);
    // Going to one entry throws away the waiting banners of both kinds.
    DiscardNotification();
}

void DataHandler::GotoQuest(const DailyTask& task) {
    OpenQuestMenu();
    if (QuestHandler::Instance)
        QuestHandler::Instance->GotoQuest(task);
    DiscardNotification();
}

} // namespace game
