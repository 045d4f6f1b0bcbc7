/*
 * Keeps the state of one ad unit from loading to the end of its show, while a subclass talks to
 * the network through requestAd and presentAd. Show stores the slot and the two actions; when the
 * subclass reports the outcome, finishWith drops both and hands the chosen one on to the end of
 * the frame. ZyndarAds::Instance supplies the test switch and takes the time stamps, so it must be
 * set before units are used.
 */
#include "game/ads_analytics/ads/ad_unit_object.h"

#include "game/ads_analytics/zyndar_ads.h"

namespace game {

using platform::Json;

namespace {

// Takes the action by value, because the coroutine outlives the call that starts it.
Task atEndOfFrame(AdUnitObject::Action action) {
    co_await endOfFrame();
    action();
}

} // namespace

void AdUnitObject::read(const Json& json) {
    name = json["name"].asString();
    androidAdUnit = json["android_id"].asString();
    iosAdUnit = json["ios_id"].asString();
    androidAdUnitTesting = json["android_test_id"].asString();
    iosAdUnitTesting = json["ios_testing_id"].asString();
    adUnit = AdUnit(json["adUnit"].asInt());
    initialLoadingDelay = json["delay"].asFloat();
}

Json AdUnitObject::toJson() const {
    return Json::object({{"name", name},
                         {"android_id", androidAdUnit},
                         {"ios_id", iosAdUnit},
                         {"android_test_id", androidAdUnitTesting},
                         {"ios_testing_id", iosAdUnitTesting},
                         {"adUnitType", int(adUnitType)},
                         {"adUnit", int(adUnit)},
                         {"delay", Json(initialLoadingDelay).asInt()}});
}

const std::string& AdUnitObject::getAdUnit() const {
    return ZyndarAds::Instance->isTesting ? androidAdUnitTesting : androidAdUnit;
}

void AdUnitObject::Load(bool fromInternal) {
    isLoadingAd = true;
    if (!fromInternal)
        loadingCounter = 0;
    if (!IsAvailable())
        requestAd();
}

void AdUnitObject::retryLoad() {
    // Failures 1 to 9 after a fresh load ask again and the tenth does not, which makes ten
    // requests in all.
    if (++loadingCounter < MaxRetry)
        Load(true);
}

void AdUnitObject::Show(AdUnitPlacement placement, Action success, Action failed, std::string_view placementDetails) {
    successMethod = std::move(success);
    failedMethod = std::move(failed);
    currentPlacement = placement;
    // Set before presentAd, so that an event raised during that call already finds the unit
    // showing.
    isShowingAd = true;
    presentAd(placementDetails.empty() ? nameOf(placement) : placementDetails);
    stampTime();
}

void AdUnitObject::stampTime() const {
    ZyndarAds::Instance->setTime(currentPlacement, *this);
}

void AdUnitObject::finishWith(Action action) {
    isShowingAd = false;
    // The chosen action has been moved into the parameter, so clearing both members only drops the
    // other one.
    successMethod = failedMethod = nullptr;
    if (action)
        ZyndarAds::Instance->startTask(atEndOfFrame(std::move(action)));
}

} // namespace game
