#pragma once

#include "platform/facility.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct AdImpression {
    std::string networkName;
    std::string adUnit;
    /// US dollars.
    std::optional<double> revenue;
};

/// An ad network that holds one ad of each kind and shows it under a placement's name. It keeps its rewarded video
/// loaded by itself.
class PlacementAdNetwork {
public:
    enum class Kind { Interstitial, Rewarded };
    /// A showing ends with `Closed` or `ShowFailed`.
    enum class Event { Ready, LoadFailed, Opened, ShowFailed, Rewarded, Closed };

    /// Hears of every ad of the network, whoever asked for it.
    class Listener {
    public:
        virtual void onAdEvent(Kind kind, Event event) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~PlacementAdNetwork() = default;

    virtual void setConsent(bool given) = 0;
    virtual void initialise(const std::string& appKey, std::function<void()> completion) = 0;
    virtual void setPaused(bool paused) = 0;

    /// A listener must be removed before it is destroyed.
    virtual void addListener(Listener& listener) = 0;
    virtual void removeListener(Listener& listener) = 0;
    virtual void setImpressionHandler(std::function<void(const AdImpression&)> handler) = 0;

    virtual void loadInterstitial() = 0;
    virtual bool isReady(Kind kind) const = 0;
    virtual void show(Kind kind, const std::string& placementName) = 0;
};

inline PlacementAdNetwork& placementAdNetwork() {
    return facility<PlacementAdNetwork>();
}

} // namespace platform
