#pragma once

#include "game/prelude.h"

#include <array>

namespace game {

struct DailyRewardsValue;

/// The widgets of one video slot.
struct VideoRewardData {
    void describe(Fields& fields);
    void showReward(const DailyRewardsValue& reward) const;
    /// `caption` is a member of `StringConstants`, which the button follows when the language changes.
    void showButton(const std::string& caption, bool isLive) const;

    Ref<Image> labelImage;
    Ref<Label> rewardValueText;
    std::array<Ref<Image>, 2> rewardImage;  ///< The coin and the gem.
    std::array<Ref<Node>, 2> collectObject; ///< The button, and the mark that replaces it.
    Ref<Label> collectButtonText;
    Ref<Image> videoAdSymbol;
    Ref<Node> blurObject;
};

/// The screen of the free-coin gift and the video slots.
class FreeCoinScreen : public Component {
public:
    static inline Instance<FreeCoinScreen> instance;

    void Assign_FreeCoinValue();
    void Assign_VideoRewardValue();
    /// Pays the video slot `number`, 0 to 3.
    void CompletedVideoAd(int number);

    void describe(Fields& fields) override;

private:
    void onCreate() override { instance = this; }
    void onEnable() override;
    void onFrame() override;

    void Button_Collect_Free_Coin();
    void Button_Collect_Video_Reward(int number);
    void showSlotState(int number) const;

    Ref<Label> inviterewardCoinsText, inviterewardGemsText;
    Ref<Label> freeCoinValueText;
    std::array<Ref<Node>, 2> freeCoinCollect; ///< The button, and the waiting state.
    Ref<Label> freeCoinResetTimeText;
    Ref<Node> freeCoinBlurImage;
    Ref<Node> unlockObject, lockObject;
    std::vector<VideoRewardData> videoRewardDatas;
    Ref<Label> videoRewardResetTimeText;
    std::array<Picture, 2> labelSprites; ///< A slot's usual label, and its label once collected.
    Ref<Node> invitePopup;
};

} // namespace game
