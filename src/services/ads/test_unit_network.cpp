/*
 * Plays an ad network that works by unit id: load() answers with an Ad or with an error, and
 * showing that Ad leads back to present() or refuse() of the network. The callbacks of a showing
 * are passed to answerLater.
 */
#include "services/ads/test_unit_network.h"

namespace services {

using platform::AdEvents;
using platform::AdFormat;

// Refers back to the network that made it, so the network must outlive it.
class TestUnitNetwork::Ad final : public platform::LoadedAd {
public:
    Ad(TestUnitNetwork& network, AdFormat format, std::string unitId)
        : network_(network), format_(format), unitId_(std::move(unitId)) {}

    bool canShow() const override { return !used_; }

    void show(AdEvents events) override {
        // The exchange marks the ad as used whatever follows, so a showing that is refused cannot
        // be tried again with the same ad.
        if (std::exchange(used_, true) || !network_.canPresent())
            network_.refuse(events, "the ad could not be shown");
        else
            network_.present(format_, unitId_, events);
    }

private:
    TestUnitNetwork& network_;
    AdFormat format_;
    std::string unitId_;
    bool used_ = false;
};

void TestUnitNetwork::load(AdFormat format, const std::string& unitId, LoadCompletion completion) {
    ++loadCount_;
    // Copies the unit id and the completion, whose originals may be gone by the time of the
    // answer; whether there is an ad is decided only then.
    answerLater([=, this] {
        if (hasAds())
            completion(std::make_shared<Ad>(*this, format, unitId), "");
        else
            completion(nullptr, "no fill");
    });
}

// The game takes "paid" for a reward, so a video earns its revenue only once it has been watched.
void TestUnitNetwork::present(AdFormat format, const std::string& unitId, const AdEvents& events) {
    const bool isVideo = format == AdFormat::Rewarded;
    if (!isVideo)
        answerLater(events.paid);
    const auto watched = [this, events] {
        answerLater(events.rewarded);
        answerLater(events.paid);
    };
    presenter_.present({.origin = "A · " + unitId,
                        .videoSeconds = isVideo ? videoSeconds : 0,
                        .watched = watched,
                        .closed = [this, events] { answerLater(events.closed); }});
}

void TestUnitNetwork::refuse(const AdEvents& events, std::string error) {
    // Calling an empty std::function throws, so nothing is queued without a handler.
    if (events.failedToShow)
        answerLater([failed = events.failedToShow, error = std::move(error)] { failed(error); });
}

} // namespace services
