#pragma once

#include "game/prelude.h"

#include <vector>

namespace game {

class Achievement;
class AchievementItem;
class ProgressBar;

/// The achievement panel: a row for every achievement, and the milestone gems for every few unlocks.
class AchievementManager : public Component {
public:
    static inline Instance<AchievementManager> Instance;

    int RewardValue = 5;             ///< Gems of a milestone.
    int MaxAchievementForReward = 3; ///< Unlocks of a milestone.

    void InitData();
    void setdata(int count, int Totalcount);
    /// The header, with the count of claimed achievements.
    void resetText();
    void ResetAchivement();
    void GotoAchievement(const Achievement& achievement);
    void ScrollToElement(int index);
    void loadLanguageForAchivement();
    int GetItemCount() const { return int(rows.size()); }

    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void buildRows();
    Task scrollWhenLaidOut(int index);
    void OnClaimPressed();
    void OnClickBack();

    Ref<Node> AchieveMentList;
    Ref<Node> rowTemplate;
    Ref<ScrollView> scroll;
    Ref<Label> AchivementUnlockText, AchivementTotalCountText, CliamText, RewardValueText;
    Ref<ProgressBar> progressBar;
    std::vector<Ref<AchievementItem>> rows;
    bool IsScrolledFirstTime = false;
    bool allowClaim = false;
    TaskHandle scrolling;
};

} // namespace game
