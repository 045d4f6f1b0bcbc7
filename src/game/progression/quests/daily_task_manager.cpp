/*
 * Shows the current daily tasks held by TaskDesigner and pays the gift for finishing the set. Each
 * enable redraws the dots and the gift button and then rebuilds the rows, while onFrame refreshes
 * the remaining time. The state lives in TaskDesigner's dailyQuests, so a change made here is
 * followed by setDotItem and saveData to keep page and save in step. Without a TaskDesigner the
 * page shows no rows, no lit dots and no gift button.
 */
#include "game/progression/quests/daily_task_manager.h"
#include "game/localisation/localised_label.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/reports.h"
#include "game/core/coin_adder.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/claims.h"
#include "game/core/menu_facets/quest_panels.h"
#include "game/localisation/string_constants.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/quests/quest_item.h"
#include "game/progression/tasks/task_designer.h"

namespace game {

using namespace menu_access;

SCENE_COMPONENT(DailyTaskManager);

namespace {

TaskDesigner* engineOf() {
    return TaskDesigner::Instance.get();
}

} // namespace

void DailyTaskManager::describe(Fields& fields) {
    SCENE_FIELDS(FilledDots, txtTimeRemaing, QuestHolder, rowTemplate, CliamText, RewardValueText);
    OPTIONAL_SCENE_FIELDS(RewardValue);
    SCENE_HANDLER(ClaimSpecialGift);
    SCENE_HANDLER(OnDebugClicked);
    SCENE_HANDLER(OnClickBack);
}

void DailyTaskManager::onEnable() {
    Instance = this;
    SetQuestData();
}

void DailyTaskManager::SetQuestData() {
    setDotItem();
    AddQuest();
}

void DailyTaskManager::onFrame() {
    // With quests off or no TaskDesigner the label keeps its last text.
    if (DataHandler::QuestEnable && engineOf())
        txtTimeRemaing->setText(engineOf()->ShowTimeOntxt());
}

void DailyTaskManager::setDotItem() {
    RewardValueText->setText("x" + std::to_string(RewardValue));
    const TaskDesigner* tasks = engineOf();
    const int claimed = tasks ? tasks->dailyQuests.getCompletedTaskCount() : 0;
    // A count of 3 lights dots 0, 1 and 2.
    for (std::size_t dot = 0; dot < FilledDots.size(); ++dot)
        FilledDots[dot]->setActive(int(dot) < claimed);
    const bool giftReady = tasks && claimed >= TaskDesigner::MaxDailyTasks && !tasks->dailyQuests.IsGiftReceived;
    Node& button = CliamText->node().getInParents<Button>()->node();
    if (giftReady)
        setLocalisedString(CliamText, [] { return StringConstants::Claim; });
    button.setActive(giftReady);
}

void DailyTaskManager::AddQuest() {
    for (Node* row : QuestHolder->children())
        row->destroyNow();
    // Tested after the old rows are gone, so a missing TaskDesigner leaves the list empty rather
    // than stale.
    TaskDesigner* tasks = engineOf();
    if (!tasks)
        return;
    for (DailyTask& task : tasks->dailyQuests.Tasks) {
        // NONE marks an entry without a task, which gets no row.
        if (task.QuestId == QUEST_ID::NONE)
            continue;
        Node& row = rowTemplate->instantiate(QuestHolder.get());
        row.setLocalScale(1);
        row.setActive(true);
        row.get<QuestItem>()->setQuest(task);
    }
}

void DailyTaskManager::ClaimSpecialGift() {
    TaskDesigner* tasks = engineOf();
    if (!tasks || tasks->dailyQuests.IsGiftReceived)
        return;
    audio().Play_ButtonClick();
    economy().AddDiamonds(RewardValue);
    reportGemsSource(RewardValue, "Daily_Task");
    if (MenuClaims::instance && MenuClaims::instance->coinAdder)
        MenuClaims::instance->coinAdder->addCoin(CliamText->node().position(), RewardValue,
                                                 EffectType::TYPE_GEMS_OBJE_TO_HUD);
    // Set before the save, so that the saved state includes it, and before setDotItem, which reads
    // it to hide the button.
    tasks->dailyQuests.IsGiftReceived = true;
    tasks->saveData();
    setDotItem();
}

void DailyTaskManager::OnDebugClicked() {
    TaskDesigner* tasks = engineOf();
    if (!tasks)
        return;
    // Once the gift is taken, a debug press raises ResetQuests; until then each press fills the
    // first unfinished task.
    if (tasks->dailyQuests.IsGiftReceived) {
        TaskDesigner::ResetQuests = true;
        return;
    }
    std::vector<DailyTask>& set = tasks->dailyQuests.Tasks;
    const auto open = std::ranges::find(set, false, &DailyTask::IsTaskCompleted);
    if (open == set.end())
        return;
    open->tempCount = open->CurrentCount = open->MaxCount;
    ClaimDebugQuest(int(open->QuestId));
    // The popup goes by position in Tasks: the third task gives index 2.
    DataHandler::addQuestPopUpIndex(int(open - set.begin()));
    MenuQuestPanels::completeMove.emit();
}

// Redraws the row of the given quest, then the dots, and saves; the caller must have filled in the
// counts already.
void DailyTaskManager::ClaimDebugQuest(int questId) {
    for (Node* row : QuestHolder->children()) {
        QuestItem& item = *row->get<QuestItem>();
        if (int(item.QuestId) == questId) {
            item.resetData();
            break;
        }
    }
    setDotItem();
    if (engineOf())
        engineOf()->saveData();
}

} // namespace game
