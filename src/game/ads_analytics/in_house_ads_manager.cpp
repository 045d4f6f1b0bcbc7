/*
 * Shows or hides the promotion node, keeps the static isShowingAd flag in step with it, and opens
 * the promoted game's page on a tap.
 */
#include "game/ads_analytics/in_house_ads_manager.h"

#include "engine/scene/fields.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/core/util.h"
#include "platform/device.h"

namespace game {

SCENE_COMPONENT(InHouseAdsManager);

void InHouseAdsManager::describe(Fields& fields) {
    SCENE_FIELDS(AdObject, adURL);
    SCENE_HANDLER(Close_InHouseAds);
    SCENE_HANDLER(ClickOnAd);
}

void InHouseAdsManager::handleIsShowingAd(bool showing) {
    // The flag stays false outside the gameplay scene even while the promotion is up, so there it
    // holds nothing back.
    isShowingAd = showing && Util::isGamePlayScene();
}

void InHouseAdsManager::Show_InHouseAds() {
    if (ZyndarAds::isAdsRemoved() || IsInstalled())
        return;
    handleIsShowingAd(true);
    AdObject->setActive(true);
}

void InHouseAdsManager::Close_InHouseAds() {
    handleIsShowingAd(false);
    AdObject->setActive(false);
}

void InHouseAdsManager::ClickOnAd() const {
    platform::device().openUrl(adURL);
}

bool InHouseAdsManager::IsInstalled() {
    return platform::device().isAppInstalled("com.zyndar.drovenmark");
}

} // namespace game
