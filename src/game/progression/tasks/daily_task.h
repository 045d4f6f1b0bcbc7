#pragma once

#include "game/progression/tasks/quest_pool.h"
#include "platform/json.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One task of the current set.
class DailyTask {
public:
    QUEST_ID QuestId = QUEST_ID::NONE;
    int QuestIndex = 0; ///< The difficulty index it was drawn with.
    QuestRewardType rewardType = QuestRewardType::NONE;
    int tempCount = 0;
    /// What the player sees: it only rises, and never passes `MaxCount`.
    int CurrentCount = 0;
    int MaxCount = 0;
    LobbyType lobby = LobbyType::None;
    ModeType mode = ModeType::None;
    STRIKER_ID striker = STRIKER_ID::NONE;
    PUCK_ID puck = PUCK_ID::NONE;
    int RewardValue = 0;
    bool IsTaskCompleted = false;
    bool IsRewardClaimed = false;

    void CheckTaskCompletion();
    bool IsTaskTargetAchieved() const { return CurrentCount >= MaxCount; }
    /// The goal in the current language; empty for an unknown kind.
    std::string getTargetText() const;

    platform::Json getJsonObject() const;
    void setJsonObject(const platform::Json& entry);
};

/// The five tasks of the current period.
class DailyTasks {
public:
    std::vector<DailyTask> Tasks;
    bool IsGiftReceived = false;

    DailyTask* getTaskAtIndex(int index);
    /// The first task of the kind whose filter, if it has one, is the one given; -1 if none.
    int findTask(QUEST_ID questId, const TempTask& filter) const;
    DailyTask* getTaskWithId(QUEST_ID questId);
    int getTaskIndex(QUEST_ID questId) const;
    std::vector<DailyTask>& getTaskList() { return Tasks; }
    /// Tasks reached and claimed.
    int getCompletedTaskCount() const;
    bool IsClaimAvailable() const;

    platform::Json getJsonObject() const;
    /// Applies a stored set by position; false if the text is no set.
    bool setJsonObject(std::string_view text);
};

} // namespace game
