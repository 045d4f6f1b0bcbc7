// No network is started before the consent is settled.

#include "game/ads_analytics/zyndar_ads.h"

#include "game/ads_analytics/ads/zyndar_mediation_group.h"
#include "game/core/debug.h"
#include "platform/consent.h"

namespace game {
namespace {

constexpr float secondsBetweenConsentAttempts = 10;

} // namespace

void ZyndarAds::startConcentProcess() {
    if (!concentIncomplete ||
        (lastTimeWentForConcent && getTime() - *lastTimeWentForConcent < secondsBetweenConsentAttempts))
        return;
    lastTimeWentForConcent = getTime();
    constexpr bool underAgeOfConsent = false;
    platform::consent().updateInformation(underAgeOfConsent,
                                          whileAlive([this](const std::string& error) { onConsentUpdated(error); }));
}

void ZyndarAds::onConsentUpdated(const std::string& error) {
    if (!error.empty()) {
        Debug::LogError("The consent update failed: {}", error);
        return;
    }
    platform::consent().showFormIfRequired(
        whileAlive([this](const std::string& formError) { onConsentFormDone(formError); }));
}

// Slow attempts can overlap; only the first to succeed starts the networks.
void ZyndarAds::onConsentFormDone(const std::string& error) {
    if (!error.empty())
        Debug::LogError("The consent form failed: {}", error);
    else if (std::exchange(concentIncomplete, false))
        startTask(initAdsSystem(true));
}

Task ZyndarAds::initAdsSystem(bool concent) {
    launchBlockEnd_ = getTime() + float(launchDelay);
    Debug::Log("{}", platform::Json::object({{adSettingName, convertToJson()}}).dump());
    co_await nextFrame();
    for (const auto& group : allMediationGroupList) {
        if (group->enable)
            group->Initilize(concent);
    }
}

} // namespace game
