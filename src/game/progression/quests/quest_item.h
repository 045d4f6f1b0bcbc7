#pragma once

#include "game/progression/quests/goal_row.h"

namespace game {

class DailyTask;

/// One row of the daily-task page.
class QuestItem : public GoalRow {
public:
    void setQuest(DailyTask& task);
    void resetData();
    QUEST_ID QuestId = QUEST_ID::NONE;

    void describe(Fields& fields) override;

private:
    void OnClaimPressed();
    void afterTick() override;

    DailyTask* task = nullptr;
};

} // namespace game
