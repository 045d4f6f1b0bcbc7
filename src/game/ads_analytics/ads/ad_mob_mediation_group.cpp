/*
 * Wraps the platform's unit ad network in ad units, one class for each format. A request drops the
 * old ad and its answer either stores a new one or leads to a retry. Showing an ad ends in a
 * closed or failed callback, which reports the outcome and normally loads the next ad. Rewarded
 * videos change that ending, since closing one early does not count as success.
 */
#include "game/ads_analytics/ads/ad_mob_mediation_group.h"

#include "game/ads_analytics/zyndar_ads.h"
#include "game/core/debug.h"
#include "platform/unit_ad_network.h"

namespace game {
namespace {

using platform::AdFormat;

/// A unit of the first network. Its callbacks keep it alive, should the configuration replace it meanwhile.
class AdMobUnit : public AdUnitObject {
public:
    AdMobUnit(AdUnitType type, AdFormat format) : AdUnitObject(type), format_(format) {}

    bool IsAvailable() const override { return ad_ && ad_->canShow(); }

protected:
    virtual void onLoaded() {}
    virtual void onEarned() {}

    // The outcome is reported before the next load begins, which replaces the ad just shown.
    virtual void onClosed() {
        stampTime();
        callSuccessMethod();
        Load(false);
    }

    virtual void onShowFailed() {
        callFailedMethod();
        Load(false);
    }

private:
    // This works only on a unit that a shared_ptr owns, as those from getEmptyObject are, and not
    // inside its constructor.
    std::shared_ptr<AdMobUnit> self() { return std::static_pointer_cast<AdMobUnit>(shared_from_this()); }

    void requestAd() override {
        // Dropping the old ad first makes the unit unavailable until the answer comes.
        ad_.reset();
        platform::unitAdNetwork().load(format_, getAdUnit(), std::bind_front(&AdMobUnit::onLoadAnswered, self()));
    }

    void onLoadAnswered(std::shared_ptr<platform::LoadedAd> ad, const std::string& error) {
        // Cleared for either answer, and before the retry, so that the unit no longer counts as
        // loading.
        isLoadingAd = false;
        if (!ad) {
            Debug::Log("Ad {} failed to load: {}", getAdUnit(), error);
            retryLoad();
            return;
        }
        ad_ = std::move(ad);
        onLoaded();
    }

    // There must be a loaded ad, so check IsAvailable first.
    void presentAd(std::string_view /*placementName*/) override {
        const auto failed = [unit = self()](const std::string& error) {
            Debug::Log("Ad {} failed to show: {}", unit->getAdUnit(), error);
            unit->onShowFailed();
        };
        const auto earned = [unit = self()] { unit->onEarned(); };
        ad_->show({.closed = [unit = self()] { unit->onClosed(); },
                   .failedToShow = failed,
                   .rewarded = earned,
                   .paid = earned});
    }

    AdFormat format_;
    std::shared_ptr<platform::LoadedAd> ad_;
};

class AdMobInterstitial final : public AdMobUnit {
public:
    AdMobInterstitial() : AdMobUnit(AdUnitType::Interstitial, AdFormat::Interstitial) {}
};

class AdMobLaunchAd final : public AdMobUnit {
public:
    AdMobLaunchAd() : AdMobUnit(AdUnitType::LaunchAd, AdFormat::AppOpen) {}
};

/// After a video that did not pay, it stays empty until the ads manager next wants it.
class AdMobRewardedVideo final : public AdMobUnit {
public:
    AdMobRewardedVideo() : AdMobUnit(AdUnitType::Rewarded, AdFormat::Rewarded) {}

private:
    void onLoaded() override { ZyndarAds::Instance->RewardedAdLoaded(); }
    void onEarned() override { userEarnReward = true; }
    // Unlike the base class, this does not load again.
    void onShowFailed() override { callFailedMethod(); }

    void onClosed() override {
        // The exchange runs first, so the flag is cleared for the next video even while testing.
        // Without a reward the video is reported as failed and no new one is loaded.
        if (std::exchange(userEarnReward, false) || ZyndarAds::Instance->isTesting)
            AdMobUnit::onClosed();
        else
            callFailedMethod();
    }

    bool userEarnReward = false;
};

} // namespace

// The callback holds a plain pointer, so the group has to outlive the network's start.
void AdMobMediationGroup::Initilize(bool /*concent*/) {
    platform::unitAdNetwork().initialise([this] { onInitialised(); });
}

// The unit holds no ad yet. A format without an enumerator gives null.
std::shared_ptr<AdUnitObject> AdMobMediationGroup::getEmptyObject(AdUnitType format) const {
    switch (format) {
    case AdUnitType::Interstitial: return std::make_shared<AdMobInterstitial>();
    case AdUnitType::LaunchAd: return std::make_shared<AdMobLaunchAd>();
    case AdUnitType::Rewarded: return std::make_shared<AdMobRewardedVideo>();
    }
    return nullptr;
}

} // namespace game
