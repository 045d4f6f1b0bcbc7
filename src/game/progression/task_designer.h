#pragma once

#include "game/core/stand_in.h"
#include "game/progression/goal_ids.h"

#include <vector>

namespace game {

// TODO(progression): daily tasks. There are none, and nothing is counted.

class DailyTask {
public:
    bool IsRewardClaimed = false;

    bool IsTaskTargetAchieved() const { return false; }
};

struct DailyTasks {
    std::vector<DailyTask> Tasks;
};

class TaskDesigner {
public:
    static inline StandIn<TaskDesigner> Instance;

    DailyTasks dailyQuests;
    /// The local player has committed a foul.
    bool fowlDone = false;
    int PucksPocketedInSingleShot = 0;
    int PucksPocketedInSingleTurn = 0;

    void Init() {}
    void IncrementObjectiveCount(QUEST_ID /*id*/, int /*value*/) {}
    void IncrementPucksPocketedInSingleShot() {}
    void IncrementPucksPocketedInSingleTurn() {}
    void ResetPucksPocketedInSingleShot() {}
    void ResetPucksPocketedInSingleTurn() {}
};

} // namespace game
