#pragma once

#include "game/ads_analytics/ads/zyndar_mediation_group.h"

namespace game {

/// The first network: interstitials, launch ads and rewarded videos, each loaded by its unit's id.
class AdMobMediationGroup final : public ZyndarMediationGroup {
public:
    AdMobMediationGroup() : ZyndarMediationGroup("AdMob") {}

    void Initilize(bool concent) override;

private:
    std::shared_ptr<AdUnitObject> getEmptyObject(AdUnitType format) const override;
};

} // namespace game
