/*
 * Connects the second network to the shared ad units. The network reports events by kind of ad,
 * and IronSourceUnit turns them into loading state, time stamps and one of the two outcomes. An
 * interstitial has to be requested, while a rewarded video arrives by itself and succeeds only if
 * its reward was earned. Initilize hands over consent and the impression handler before it starts
 * the network.
 */
#include "game/ads_analytics/ads/iron_source_mediation_group.h"

#include "game/ads_analytics/analytics/platform_events.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "platform/analytics.h"
#include "platform/build_settings.h"
#include "platform/placement_ad_network.h"

namespace game {
namespace {

using platform::placementAdNetwork;
using Kind = platform::PlacementAdNetwork::Kind;
using AdEvent = platform::PlacementAdNetwork::Event;

class IronSourceUnit : public AdUnitObject, public platform::PlacementAdNetwork::Listener {
public:
    IronSourceUnit(AdUnitType type, Kind kind) : AdUnitObject(type), kind_(kind) {}

    // Readiness belongs to the kind, so all units of one kind give the same answer.
    bool IsAvailable() const override { return placementAdNetwork().isReady(kind_); }
    void addListeners() override { placementAdNetwork().addListener(*this); }
    void removeListeners() override { placementAdNetwork().removeListener(*this); }

protected:
    virtual void onReady() {}
    /// Whether the ad that has just closed did its job.
    virtual bool hasSucceeded() const { return true; }

    bool userEarnReward = false;

private:
    void presentAd(std::string_view placementName) override {
        // Cleared for each show, so that a reward from an earlier video can't count for this one.
        userEarnReward = false;
        placementAdNetwork().show(kind_, std::string(placementName));
    }

    void onAdEvent(Kind kind, AdEvent event) override {
        if (kind != kind_)
            return;
        switch (event) {
        case AdEvent::Ready:
            isLoadingAd = false;
            onReady();
            break;
        case AdEvent::LoadFailed:
            // As at the first network: once the attempts are used up, the unit no longer counts as loading.
            isLoadingAd = false;
            // Has to follow the clearing of the flag, because a retry raises it again through
            // Load. The other way round, a running retry would not count as loading.
            retryLoad();
            break;
        case AdEvent::Opened: break;
        // Only noted here; the outcome is settled from this flag when the ad closes.
        case AdEvent::Rewarded: userEarnReward = true; break;
        case AdEvent::ShowFailed:
        case AdEvent::Closed: onOver(event == AdEvent::Closed); break;
        }
    }

    // Every unit of the kind hears of it, but only one was showing.
    void onOver(bool wasShown) {
        if (!IsAdShowing())
            return;
        // Moves the stamp from the start of the ad to its end. With a gap of 60, an ad shown at
        // 100 and closed at 130 holds the next back until 190, not 160. A failed show keeps the
        // stamp made by Show.
        if (wasShown)
            stampTime();
        // A video closed early was shown but earned nothing, so it takes the failed path although
        // its time has been stamped.
        if (wasShown && hasSucceeded())
            callSuccessMethod();
        else
            callFailedMethod();
        // A fresh load, so the unit has its full number of attempts for the next ad.
        Load(false);
    }

    Kind kind_;
};

class IronSourceInterstitial final : public IronSourceUnit {
public:
    IronSourceInterstitial() : IronSourceUnit(AdUnitType::Interstitial, Kind::Interstitial) {}

private:
    void requestAd() override { placementAdNetwork().loadInterstitial(); }
};

class IronSourceRewarded final : public IronSourceUnit {
public:
    IronSourceRewarded() : IronSourceUnit(AdUnitType::Rewarded, Kind::Rewarded) {}

private:
    // The network keeps its video loaded by itself.
    void requestAd() override {}
    // Gives buttons that depend on a video the chance to redraw.
    void onReady() override { ZyndarAds::Instance->RewardedAdLoaded(); }
    // Without this, closing a video early would count as success.
    bool hasSucceeded() const override { return userEarnReward; }
};

void reportImpression(const platform::AdImpression& impression) {
    // Revenue is optional, and an impression without it is not logged.
    if (!impression.revenue || !isPlatformAnalyticsReady())
        return;
    platform::analytics().logEvent("ad_impression", {{"ad_platform", "ironSource"},
                                                     {"ad_source", impression.networkName},
                                                     {"ad_unit_name", impression.adUnit},
                                                     {"ad_format", impression.adUnit},
                                                     {"currency", "USD"},
                                                     {"value", *impression.revenue}});
}

} // namespace

void IronSourceMediationGroup::Initilize(bool concent) {
    // Consent and the handler come first, so that both are in place when the network starts.
    placementAdNetwork().setConsent(concent);
    placementAdNetwork().setImpressionHandler(reportImpression);
    // The callback holds a bare `this`, so the group must still exist when the network has
    // started.
    placementAdNetwork().initialise(platform::buildSettings().adNetworkAppKey, [this] { onInitialised(); });
}

std::shared_ptr<AdUnitObject> IronSourceMediationGroup::getEmptyObject(AdUnitType format) const {
    switch (format) {
    case AdUnitType::Interstitial: return std::make_shared<IronSourceInterstitial>();
    case AdUnitType::Rewarded: return std::make_shared<IronSourceRewarded>();
    // Null says that this network has no unit for the format.
    default: return nullptr;
    }
}

} // namespace game
