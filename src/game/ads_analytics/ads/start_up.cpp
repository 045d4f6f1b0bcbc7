// No network is started before the consent is settled.

#include "game/ads_analytics/zyndar_ads.h"

#include "game/ads_analytics/ads/zyndar_mediation_group.h"
#include "game/core/debug.h"
#include "platform/consent.h"

namespace game {
namespace {

constexpr float secondsBetweenConsentAttempts = 10;

// Waits a frame before it reads `enable`, so a switch changed in the meantime still counts.
// `group` is a bare pointer and must outlive that wait.
Task executeAdbmob(ZyndarMediationGroup* group, bool concent) {
    co_await nextFrame();
    if (group->enable)
        group->Initilize(concent);
}

} // namespace

void ZyndarAds::startConcentProcess() {
    // With a last attempt at second 50, a call at 55 returns and one at 60 goes on. The first call
    // has no earlier time to compare and goes straight through.
    if (!concentIncomplete ||
        (lastTimeWentForConcent && getTime() - *lastTimeWentForConcent < secondsBetweenConsentAttempts))
        return;
    lastTimeWentForConcent = getTime();
    constexpr bool underAgeOfConsent = false;
    platform::consent().updateInformation(underAgeOfConsent,
                                          whileAlive([this](const std::string& error) { onConsentUpdated(error); }));
}

void ZyndarAds::onConsentUpdated(const std::string& error) {
    // `concentIncomplete` stays true after a failure, so a later startConcentProcess() can try
    // again once the interval has passed.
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
        initAdsSystem(true);
}

void ZyndarAds::initAdsSystem(bool concent) {
    actualInitAdSystem(concent);
    setTimeBlockForAds(float(launchDelay));
}

void ZyndarAds::actualInitAdSystem(bool concent) {
    for (const auto& group : allMediationGroupList)
        startTask(executeAdbmob(group.get(), concent));
    Debug::Log("{}", platform::Json::object({{adSettingName, convertToJson()}}).dump());
}

// Span and starting moment are stored together, because the block is measured from this call. A
// second call replaces the earlier block and does not add to it.
void ZyndarAds::setTimeBlockForAds(float span) {
    timeBlockForAds = span;
    timeBlockPlacedAt = getTime();
}

} // namespace game
