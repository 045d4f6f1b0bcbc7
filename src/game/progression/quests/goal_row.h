#pragma once

#include "game/prelude.h"
#include "game/progression/achievements/achievement.h"

#include <string_view>

namespace game {

class ProgressBar;

/// What the rows of daily tasks and of achievements share: their looks by state, their reward, and the tick that a
/// claim plays.
class GoalRow : public Component {
public:
    void describe(Fields& fields) override;

    bool isClaimAvailable = false;
    bool isClaimed = false;

protected:
    /// Shows the reward's currency and amount.
    void showReward(QuestRewardType type, int amount) const;
    /// The looks of the state, and the bars at `current` of `target`.
    void showState(int current, int target) const;
    /// Pays a claim and flies its icons from the row to the counter; false for a reward of no currency.
    bool pay(QuestRewardType type, int amount, std::string_view source) const;
    Task PlayTickEffect();
    /// After the tick has played.
    virtual void afterTick() = 0;

    Ref<Image> Icon;
    Ref<Node> panel, shineObject, notClaimed, claimAvailable, claimed, tick;
    Ref<ProgressBar> progressBar1, progressBar2;
    Ref<Node> CoinPanel, GemPanel;
    Ref<Label> txtRewardValue, txtTargetDesc;
    TaskHandle ticking;
};

/// Pays coins or gems with their fly effect and the analytics of `source`.
void payReward(QuestRewardType type, int amount, Vec3 from, std::string_view source);

} // namespace game
