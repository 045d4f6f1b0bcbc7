/*
 * Declares the lobby button that pays coins for a rewarded video. Creation publishes the instance
 * that the payout handler calls, and each enabling refreshes what the button shows.
 */
#pragma once

#include "game/prelude.h"

namespace game {

/// The lobby's offer of coins for a rewarded video.
class LobbyVideoAdButton : public Component {
public:
    static inline Instance<LobbyVideoAdButton> insatnce;

    void GiveCompleteVideoReward();

    void describe(Fields& fields) override;

private:
    void onCreate() override { insatnce = this; }
    void onEnable() override { CheckAdButton(); }
    void CheckAdButton();
    static void ClickVideoButton();
    static void Button_InviteButton();

    Ref<Node> videoAdsButton;
    Ref<Label> coinValue;
    Ref<Label> extraRewardValue;
};

} // namespace game
