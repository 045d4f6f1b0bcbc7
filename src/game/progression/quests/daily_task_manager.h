#pragma once

#include "game/prelude.h"

#include <vector>

namespace game {

/// The page of the five daily tasks, with their dots, the gift for claiming all five and the time left.
class DailyTaskManager : public Component {
public:
    static inline Instance<DailyTaskManager> Instance;

    void setDotItem();
    /// Builds the rows of the current set again.
    void AddQuest();
    void SetQuestData();

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onFrame() override;

    void ClaimSpecialGift();
    void OnDebugClicked();
    void ClaimDebugQuest(int questId);
    void OnClickBack() {}

    std::vector<Ref<Node>> FilledDots;
    Ref<Label> txtTimeRemaing;
    Ref<Node> QuestHolder;
    Ref<Node> rowTemplate;
    Ref<Label> CliamText;
    Ref<Label> RewardValueText;
    int RewardValue = 3; ///< Gems of the gift.
};

} // namespace game
