/*
 * Trades a rewarded video for coins in the lobby. Each enabling refreshes the amount, the bonus
 * label and whether the button shows. A click just asks for the ad; payment comes later, through a
 * handler registered at program start that calls GiveCompleteVideoReward on the current instance.
 */
#include "game/menus/lobby_video_ad_button.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/ads/video_rewards.h"
#include "game/ads_analytics/reports.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/core/coin_adder.h"
#include "game/core/server_settings.h"
#include "game/localisation/string_constants.h"
#include "game/menus/ui_manager.h"
#include "game/menus/ui_manager/menu_access.h"

namespace game {
namespace {

// The value itself is of no use: initialising it registers the handler, whether or not a button
// exists yet.
[[maybe_unused]] const bool paysForItsVideo = [] {
    receiveVideoRewards({AdPlacement::LobbyRewardVideo}, [](AdPlacement, bool watched, int) {
        // A video that was not watched to its reward pays nothing.
        if (watched)
            tell(LobbyVideoAdButton::insatnce, &LobbyVideoAdButton::GiveCompleteVideoReward);
    });
    return true;
}();

} // namespace

SCENE_COMPONENT(LobbyVideoAdButton);

using namespace menu_access;

void LobbyVideoAdButton::describe(Fields& fields) {
    SCENE_FIELDS(videoAdsButton, coinValue, extraRewardValue);
    SCENE_HANDLER(ClickVideoButton);
    SCENE_HANDLER(Button_InviteButton);
}

void LobbyVideoAdButton::CheckAdButton() {
    videoAdsButton->setActive(ZyndarAds::Instance->isAdAvailable(AdUnitPlacement::REWARDED_VIDEO));
    coinValue->setText(std::to_string(ServerSettings::lobbyVideoRewards));

    // A flag that is absent or other than 1 hides the label, and the percentage is then not read.
    const bool hasBonus = preferences().getInt("isExtraRewardCollected") == 1;
    extraRewardValue->setActive(hasBonus);
    if (hasBonus)
        StringConstants::setString(extraRewardValue, std::to_string(preferences().getInt("extraRewardInPercentanage")) +
                                                         " " + StringConstants::Extra_Per);
}

void LobbyVideoAdButton::ClickVideoButton() {
    ZyndarAds::Instance->ShowRewared(AdPlacement::LobbyRewardVideo, AdUnitPlacement::REWARDED_VIDEO,
                                     "LobbyRewardVideo");
}

void LobbyVideoAdButton::GiveCompleteVideoReward() {
    // Read anew at payment, so it may differ from the amount on the label if the setting has
    // changed since. One copy keeps the animation, balance and report equal.
    const int coins = ServerSettings::lobbyVideoRewards;
    audio().Play_ClaimCoin();
    UIManager::instance->coinAdder->addCoin(videoAdsButton->position(), coins, EffectType::TYPE_COIN_OBJE_TO_HUD);
    economy().AddCoins(coins, false, false);
    reportCoinsSource(coins, "lobbyVideoRewards");
}

void LobbyVideoAdButton::Button_InviteButton() {
    UIManager::instance->handleInviteAsPopup(true);
}

} // namespace game
