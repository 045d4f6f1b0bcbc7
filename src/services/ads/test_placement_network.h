/*
 * Declares a test network that holds at most one loaded ad of each kind and reports to registered
 * listeners and one impression handler. Consent and pause have no effect on ads; they are recorded
 * for a test to read back.
 */
#pragma once

#include "platform/placement_ad_network.h"
#include "services/ads/test_ad_network.h"

#include <set>
#include <vector>

namespace services {

/// Stands in for the second ad network.
class TestPlacementNetwork final : public platform::PlacementAdNetwork, public TestAdNetwork {
public:
    using TestAdNetwork::TestAdNetwork;

    void setConsent(bool given) override { hasConsent_ = given; }
    void initialise(const std::string& appKey, std::function<void()> completion) override;
    void setPaused(bool paused) override { paused_ = paused; }

    // The listener is not owned and must be removed before it is destroyed. One added twice hears
    // each event twice, and a single removal takes out both entries.
    void addListener(Listener& listener) override { listeners_.push_back(&listener); }
    void removeListener(Listener& listener) override { std::erase(listeners_, &listener); }
    void setImpressionHandler(std::function<void(const platform::AdImpression&)> handler) override;

    void loadInterstitial() override;
    bool isReady(Kind kind) const override { return ready_.contains(kind); }
    void show(Kind kind, const std::string& placementName) override;

    void poll() override;

    bool hasConsent() const { return hasConsent_; }
    bool isPaused() const { return paused_; }

private:
    void load(Kind kind);
    void raise(Kind kind, Event event);
    void raiseLater(Kind kind, Event event);

    std::vector<Listener*> listeners_;
    std::function<void(const platform::AdImpression&)> onImpression_;
    std::set<Kind> ready_;
    // Kinds whose load has not been answered yet.
    std::set<Kind> loading_;
    bool hasConsent_ = false;
    bool paused_ = false;
};

} // namespace services
