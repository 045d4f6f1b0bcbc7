#pragma once

#include "platform/facility.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class AdFormat { Interstitial, AppOpen, Rewarded };

/// What becomes of one showing. It ends with `closed` or `failedToShow`; any of the four may be empty.
struct AdEvents {
    std::function<void()> closed;
    std::function<void(const std::string& error)> failedToShow;
    /// A video was watched to its end.
    std::function<void()> rewarded;
    /// The impression earned revenue.
    std::function<void()> paid;
};

/// An ad that can be shown once. Dropping it releases it, and leaves a showing that has begun alone.
class LoadedAd {
public:
    virtual ~LoadedAd() = default;

    virtual bool canShow() const = 0;
    virtual void show(AdEvents events) = 0;
};

/// An ad network from which the game loads each ad itself, by the id of its unit.
class UnitAdNetwork {
public:
    /// Without an ad, `error` says why.
    using LoadCompletion = std::function<void(std::shared_ptr<LoadedAd> ad, const std::string& error)>;

    virtual ~UnitAdNetwork() = default;

    virtual void initialise(std::function<void()> completion) = 0;
    virtual void load(AdFormat format, const std::string& unitId, LoadCompletion completion) = 0;
};

inline UnitAdNetwork& unitAdNetwork() {
    return facility<UnitAdNetwork>();
}

} // namespace platform
