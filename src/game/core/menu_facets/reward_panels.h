// The gifts, the daily reward and the invitation rewards that the home screen offers.
#pragma once

#include "engine/ref.h"
#include "game/core/menu_facets/menu_door.h"

namespace engine {
class Node;
}

namespace game {

class MenuRewardPanels {
public:
    static constexpr MenuDoor<MenuRewardPanels> instance{};

    engine::Ref<engine::Node> giftPopup;

    virtual void FirstTimeRewardShow() = 0;
    virtual void Open_DailyRewards() = 0;
    virtual void openGiftsPopup() = 0;
    virtual void collectGiftWithAd() = 0;
    virtual void rewardSurpriseGift() = 0;
    virtual void closeGiftsPopup() = 0;
    virtual void ShowInHouseAds() = 0;
    virtual void handleAppInviteRewards() = 0;
    /// Takes the invitation reward that the popup offers.
    virtual void claimReward() = 0;
    /// Shows which buttons of the home screen have a reward waiting.
    virtual void CheckExclimationMarkOnButton() = 0;

protected:
    ~MenuRewardPanels() = default;
};

} // namespace game
