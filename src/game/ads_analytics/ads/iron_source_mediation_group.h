#pragma once

#include "game/ads_analytics/ads/zyndar_mediation_group.h"

namespace game {

/// The second network: interstitials and rewarded videos, shown under a placement's name.
class IronSourceMediationGroup final : public ZyndarMediationGroup {
public:
    IronSourceMediationGroup() : ZyndarMediationGroup("IronSource") {}

    void Initilize(bool concent) override;

private:
    std::shared_ptr<AdUnitObject> getEmptyObject(AdUnitType format) const override;
};

} // namespace game
