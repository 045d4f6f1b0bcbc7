#pragma once

#include "game/ads_analytics/ad_types.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Json;
}

namespace game {

/// One loadable ad of one format at one network. Its group owns it.
class AdUnitObject : public std::enable_shared_from_this<AdUnitObject> {
public:
    using Action = std::function<void()>;

    /// Attempts for each fresh load, without a pause between them.
    static constexpr int MaxRetry = 10;

    explicit AdUnitObject(AdUnitType format) : adUnitType(format) {}
    virtual ~AdUnitObject() = default;

    void read(const platform::Json& json);
    platform::Json toJson() const;

    /// A load that is not `fromInternal` is a fresh one.
    void Load(bool fromInternal);
    virtual bool IsAvailable() const = 0;
    bool isAdNotLoaded() const { return !IsAvailable() && !isLoadingAd; }
    /// Asked for and not there yet; false once the network has given up.
    bool isLoading() const { return isLoadingAd && !IsAvailable(); }
    bool IsAdShowing() const { return isShowingAd; }
    /// Only while available. One of the two actions runs, at the end of the frame in which the ad is over.
    void Show(AdUnitPlacement placement, Action success, Action failed, std::string_view placementDetails);

    /// For a network whose events are not tied to one ad.
    virtual void addListeners() {}
    virtual void removeListeners() {}

    const AdUnitType adUnitType;
    AdUnit adUnit{};
    /// Seconds before the first load.
    float initialLoadingDelay = 0;

protected:
    /// Only while not available.
    virtual void requestAd() = 0;
    virtual void presentAd(std::string_view placementName) = 0;

    /// The network's id of this unit.
    const std::string& getAdUnit() const;
    void retryLoad();
    /// Restarts the gaps that are measured from this unit.
    void stampTime() const;
    void callSuccessMethod() { finishWith(std::move(successMethod)); }
    void callFailedMethod() { finishWith(std::move(failedMethod)); }

    bool isLoadingAd = false;

private:
    void finishWith(Action action);

    std::string name;
    std::string androidAdUnit;
    std::string iosAdUnit;
    std::string androidAdUnitTesting;
    std::string iosAdUnitTesting;

    int loadingCounter = 0;
    bool isShowingAd = false;
    AdUnitPlacement currentPlacement{};
    Action successMethod;
    Action failedMethod;
};

} // namespace game
