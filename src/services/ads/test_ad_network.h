#pragma once

#include "platform/device.h"
#include "services/ads/ad_presenter.h"
#include "services/delayed_answers.h"

namespace services {

/// What the two stand-in ad networks share.
class TestAdNetwork : public DelayedAnswers {
public:
    static constexpr float videoSeconds = 3;

    explicit TestAdNetwork(AdPresenter& presenter) : presenter_(presenter) {}

    /// Whether loads succeed. An ad that is loaded already stays so.
    bool fills = true;
    bool failsToShow = false;

    bool isInitialised() const { return initialised_; }
    int loadCount() const { return loadCount_; }

protected:
    void start(std::function<void()> completion) {
        answerLater([this, completion = std::move(completion)] {
            initialised_ = true;
            completion();
        });
    }
    bool hasAds() const { return fills && initialised_ && platform::device().isNetworkReachable(); }
    bool canPresent() const { return !failsToShow && !presenter_.isPresenting(); }

    AdPresenter& presenter_;
    int loadCount_ = 0;

private:
    bool initialised_ = false;
};

} // namespace services
