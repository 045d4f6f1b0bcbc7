#pragma once

#include "game/ads_analytics/ab_test_group.h"
#include "game/prelude.h"

namespace game {

class ZyndarAnalytics;

/// Holds the A/B tests and the in-house analytics client. It comes with the first scene and survives a restart.
class ABTestManager : public Component {
public:
    static inline Instance<ABTestManager> manager;
    /// Result and home interstitials wait until more matches than this have been played.
    static inline int shitAdFromAbTesting = 1;

    ABTestGroup aBTestGroup;
    Ref<ZyndarAnalytics> analytics;

    void describe(Fields& fields) override;

private:
    void onCreate() override;
};

} // namespace game
