#pragma once

#include "game/events/event.h"
#include "game/prelude.h"

#include <vector>

namespace game {

class UIEventPlayView;

/// One step of the reward track: what it gives, how many tokens it needs, and whether it can be claimed.
class UIEventRewardItem : public Component {
public:
    Ref<Label> RewardTxt, TargetTxt;
    Ref<Node> OverlayObj, ClaimBtnObj, LockObj, RightObj;
    Ref<Image> image, rewardIcon;
    Ref<ParticleSystem> particle;
    /// Backgrounds: claimed, claimable, locked.
    std::vector<Picture> sprites;
    /// By `EventRewardType`.
    std::vector<Picture> Rewards;
    int index = 0;
    int currEventId = 0;
    float xPos = 0;

    void describe(Fields& fields) override;
    void SetItem(int itemIndex, int eventId, float x, const EventRewardData& reward, EventRewardStatus status);
    void SetRewardType(const EventRewardData& reward);
    void SetRewardStatus(EventRewardStatus status);
    bool IsClaimable(float fromValue, float toValue, int barWidth) const;
    void UnlockItem();
    void setEventCompleteInfo(const EventRewardData& reward) { SetRewardType(reward); }

private:
    void playParticle();
    void Claim_OnClick();
};

/// The token bar of the play panel, with the reward steps laid out along it by their thresholds.
class UIEventRewards : public Component {
public:
    Ref<Slider> RewardSlider;
    Ref<Label> CurrentTockensTxt;
    Ref<Node> RewardItemsParent, CurrntTockensParent, CurrentTokensContents, RewardContents, SliderParent;
    Ref<Node> PlayWithTickets, PlayWithDiamonds, RewardItemPref;
    std::vector<Ref<UIEventRewardItem>> rewardItems;

    void describe(Fields& fields) override;
    void Init(UIEventPlayView& view, int eventId);
    void SetRewards();
    void PlaySliderAnim();
    void ShowPlayButtons(bool animButtons);
    void ResetButtonsSize();

private:
    void onDisable() override;
    Event& currentEvent() const;
    Task animateGain(float from, float to, std::vector<Ref<UIEventRewardItem>> claimable);

    int eventId_ = 0;
    TaskHandle animation_;
};

/// hundredths(v): v × 100 to the nearest whole number, halves to even, then divided by 100.
float hundredths(float value);

} // namespace game
