/*
 * Keeps the progress of a set of tasks, searches it and converts it to and from JSON. Searches
 * return a position or -1, and getTaskAtIndex turns a position into a pointer, so a failed search
 * ends as null. A stored set is laid over the tasks already present, so the list must have its
 * full size before setJsonObject is called. Reaching the target, being marked completed and being
 * claimed are three separate states of a task.
 */
#include "game/progression/tasks/daily_task.h"

#include "game/core/lookup.h"
#include "game/progression/tasks/quest_pool.h"

#include <algorithm>

namespace game {

using platform::Json;

// Only ever sets the flag, never clears it. A blank task has 0 of 0 and therefore counts as
// completed too.
void DailyTask::CheckTaskCompletion() {
    if (!IsTaskCompleted && CurrentCount >= MaxCount)
        IsTaskCompleted = true;
}

// Enums are stored as their numbers, so renumbering a member changes the meaning of sets already
// saved. The keys must match those read in setJsonObject.
Json DailyTask::getJsonObject() const {
    return Json::object({{"QuestId", int(QuestId)},
                         {"QuestIndex", QuestIndex},
                         {"rewardType", int(rewardType)},
                         {"CurrentCount", CurrentCount},
                         {"tempCount", tempCount},
                         {"MaxCount", MaxCount},
                         {"lobby", int(lobby)},
                         {"mode", int(mode)},
                         {"striker", int(striker)},
                         {"puck", int(puck)},
                         {"RewardValue", RewardValue},
                         {"IsTaskCompleted", IsTaskCompleted},
                         {"IsRewardClaimed", IsRewardClaimed}});
}

// Target and reward come from the stored entry as well, so a restored task keeps the terms it was
// drawn with even if the quest table has changed.
void DailyTask::setJsonObject(const Json& entry) {
    QuestId = QUEST_ID(entry["QuestId"].asInt());
    QuestIndex = entry["QuestIndex"].asInt();
    rewardType = QuestRewardType(entry["rewardType"].asInt());
    CurrentCount = entry["CurrentCount"].asInt();
    tempCount = entry["tempCount"].asInt();
    MaxCount = entry["MaxCount"].asInt();
    lobby = LobbyType(entry["lobby"].asInt());
    mode = ModeType(entry["mode"].asInt());
    striker = STRIKER_ID(entry["striker"].asInt());
    puck = PUCK_ID(entry["puck"].asInt());
    RewardValue = entry["RewardValue"].asInt();
    IsTaskCompleted = entry["IsTaskCompleted"].asBool();
    IsRewardClaimed = entry["IsRewardClaimed"].asBool();
}

// The pointer leads into the vector and becomes invalid once Tasks is reassigned, as happens when
// a new set is drawn.
DailyTask* DailyTasks::getTaskAtIndex(int index) {
    return hasIndex(Tasks, index) ? &Tasks[std::size_t(index)] : nullptr;
}

int DailyTasks::findTask(QUEST_ID questId, const TempTask& filter) const {
    const auto found = std::ranges::find_if(Tasks, [&](const DailyTask& task) {
        const TempTask identity{task.QuestId, task.lobby, task.mode, task.striker, task.puck};
        // The questId argument replaces the filter's own kind. Filters count only for the kinds
        // that isSameQuest compares, so a lobby quest is found whatever the mode.
        return identity.isSameQuest({questId, filter.lobby, filter.mode, filter.striker, filter.puck});
    });
    return found == Tasks.end() ? -1 : static_cast<int>(found - Tasks.begin());
}

DailyTask* DailyTasks::getTaskWithId(QUEST_ID questId) {
    return getTaskAtIndex(getTaskIndex(questId));
}

// Looks at the kind alone: of two tasks of one kind with different lobbies, the first is returned.
int DailyTasks::getTaskIndex(QUEST_ID questId) const {
    const auto found = std::ranges::find(Tasks, questId, &DailyTask::QuestId);
    return found == Tasks.end() ? -1 : static_cast<int>(found - Tasks.begin());
}

int DailyTasks::getCompletedTaskCount() const {
    return static_cast<int>(std::ranges::count_if(
        Tasks, [](const DailyTask& task) { return task.IsTaskTargetAchieved() && task.IsRewardClaimed; }));
}

// Four claimed tasks out of five give false; an empty list gives true.
bool DailyTasks::IsClaimAvailable() const {
    return std::ranges::all_of(Tasks, &DailyTask::IsRewardClaimed);
}

Json DailyTasks::getJsonObject() const {
    Json list = Json::array();
    for (const DailyTask& task : Tasks)
        list.push(task.getJsonObject());
    return Json::object({{"IsGiftReceived", IsGiftReceived}, {"TaskList", list}});
}

bool DailyTasks::setJsonObject(std::string_view text) {
    const std::optional<Json> document = Json::tryParse(text);
    if (!document || !document->isObject())
        return false;
    IsGiftReceived = (*document)["IsGiftReceived"].asBool();
    const Json& entries = (*document)["TaskList"];
    // The shorter list sets the limit: three stored entries change the first three of five tasks,
    // and a sixth entry is ignored. A TaskList that is no array changes no task.
    const std::size_t known = entries.isArray() ? std::min(entries.size(), Tasks.size()) : 0;
    for (std::size_t index = 0; index < known; ++index)
        Tasks[index].setJsonObject(entries[index]);
    return true;
}

} // namespace game
