#pragma once

#include "game/prelude.h"

#include <array>
#include <vector>

namespace game {

/// One day of the daily-reward screen.
struct RewardData {
    void describe(Fields& fields);

    Ref<Image> labelImage;
    Ref<Label> rewardValuetext;
    std::array<Ref<Node>, 2> rewardValueImage; ///< The coin and the gem.
    Ref<Node> checkMarkObject;
    Ref<Node> collectButton;
};

/// The screen of the five days of login rewards.
class RewardScreen : public Component {
public:
    /// The screen while it is open.
    static inline Ref<RewardScreen> shown;

    void SetCurrentDay();
    /// The day shown has been paid: its coins or gems fly to the balance.
    void showPaid();

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override;
    void CollectReward(int number);

    std::vector<RewardData> rewardDatas;
    std::array<Picture, 2> labelSprites; ///< A day's usual label, and the label of the day to collect.
    Ref<Label> inviterewardCoinsText, inviterewardGemsText;
    Ref<Node> invitePopup;
};

} // namespace game
