/*
 * Plays an ad network that works by placement: load() moves a kind from loading_ to ready_, show()
 * takes it out again and hands a test ad to the presenter, and raise() tells the listeners. Events
 * go through answerLater instead of being raised inside the call that caused them.
 */
#include "services/ads/test_placement_network.h"

namespace services {

void TestPlacementNetwork::initialise(const std::string& /*appKey*/, std::function<void()> completion) {
    start(std::move(completion));
}

void TestPlacementNetwork::setImpressionHandler(std::function<void(const platform::AdImpression&)> handler) {
    onImpression_ = std::move(handler);
}

void TestPlacementNetwork::loadInterstitial() {
    load(Kind::Interstitial);
}

void TestPlacementNetwork::poll() {
    TestAdNetwork::poll();
    // Rewarded videos load themselves, also after a failed load or a showing; an interstitial
    // waits for loadInterstitial().
    if (!isReady(Kind::Rewarded) && hasAds())
        load(Kind::Rewarded);
}

void TestPlacementNetwork::load(Kind kind) {
    // A second request while one is under way is dropped, so it is neither counted nor answered.
    if (!loading_.insert(kind).second)
        return;
    ++loadCount_;
    answerLater([this, kind] {
        loading_.erase(kind);
        if (hasAds())
            ready_.insert(kind);
        raise(kind, isReady(kind) ? Event::Ready : Event::LoadFailed);
    });
}

void TestPlacementNetwork::show(Kind kind, const std::string& placementName) {
    // The ad is used up before canPresent() is asked, so a refused showing costs it too.
    if (ready_.erase(kind) == 0 || !canPresent()) {
        raiseLater(kind, Event::ShowFailed);
        return;
    }
    const bool isVideo = kind == Kind::Rewarded;
    raiseLater(kind, Event::Opened);
    answerLater([this, isVideo] {
        if (onImpression_)
            onImpression_({.networkName = "test", .adUnit = isVideo ? "rewarded_video" : "interstitial", .revenue = 0});
    });
    presenter_.present({.origin = "B · " + placementName,
                        .videoSeconds = isVideo ? videoSeconds : 0,
                        .watched = [this, kind] { raiseLater(kind, Event::Rewarded); },
                        .closed = [this, kind] { raiseLater(kind, Event::Closed); }});
}

void TestPlacementNetwork::raise(Kind kind, Event event) {
    // Goes through a copy, because a listener may add or remove listeners while it is being told.
    for (Listener* listener : std::vector(listeners_))
        listener->onAdEvent(kind, event);
}

void TestPlacementNetwork::raiseLater(Kind kind, Event event) {
    answerLater([this, kind, event] { raise(kind, event); });
}

} // namespace services
