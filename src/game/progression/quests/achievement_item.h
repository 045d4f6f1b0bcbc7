/*
 * Adds a title, a claim handler and a link to one Achievement to what GoalRow shares.
 */
#pragma once

#include "game/progression/quests/goal_row.h"

namespace game {

class Achievement;

/// One row of the achievement panel.
class AchievementItem : public GoalRow {
public:
    void setAchievement(Achievement& info, int cellIndex);
    void resetData();
    bool IsAvailableToClaim() const { return isClaimAvailable && !isClaimed; }
    bool isFor(ACHIEVEMNT_ID id, int uniqueId) const;

    // Position in the manager's rows, used for scrolling; -1 until setAchievement.
    int cellIndex = -1;

    void describe(Fields& fields) override;

private:
    void OnClaimPressed();
    void OnDebugPressed() {}
    void afterTick() override;

    Ref<Label> txtTittle;
    // Not owned; null until setAchievement.
    Achievement* achievement = nullptr;
};

} // namespace game
