#pragma once

#include <functional>
#include <string>

namespace services {

struct TestAd {
    /// The network and the unit or placement, for whoever tests.
    std::string origin;
    /// 0 unless it is a rewarded video.
    float videoSeconds = 0;
    /// Called if the video runs to its end, and then before `closed`.
    std::function<void()> watched;
    std::function<void()> closed;
};

/// Puts a test ad on the screen, over everything, until the player closes it.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;

    virtual bool isPresenting() const = 0;
    virtual void present(TestAd ad) = 0;
};

} // namespace services
