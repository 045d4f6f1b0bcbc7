/*
 * Shows a banner with a daily task's picture and target, keeps the task's address until the banner
 * is released, and sends a press to that task.
 */
#include "game/progression/quests/quest_progress_script.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/quests/goal_icons.h"
#include "game/progression/tasks/daily_task.h"

namespace game {

SCENE_COMPONENT(QuestProgressScript);

void QuestProgressScript::describe(Fields& fields) {
    ProgressBanner::describe(fields);
    SCENE_FIELDS(taskProgressText, targetText);
    SCENE_HANDLER(OnQuestClick);
}

void QuestProgressScript::ShowPopUp(const DailyTask& task) {
    temptask = &task;
    setLocalisedString(taskProgressText, [] { return StringConstants::Quest_Progress; });
    // The callback refers to the caller's task rather than a copy, so the task must live as long
    // as the label may ask for its text.
    setLocalisedString(targetText, [&task] { return task.getTargetText(); });
    Icon->picture = taskIcon(task);
    restartTask(showing, slide());
}

void QuestProgressScript::close() {
    DataHandler::CloseQuestProgressPopup();
}

void QuestProgressScript::released() {
    // Once cleared, a late press stops at the check in OnQuestClick.
    temptask = nullptr;
    DataHandler::ShowingQuestProgressPopup = false;
}

void QuestProgressScript::OnQuestClick() {
    if (DataHandler::Instance && temptask)
        DataHandler::GotoQuest(*temptask);
}

} // namespace game
