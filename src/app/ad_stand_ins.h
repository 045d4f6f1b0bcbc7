#pragma once

#include "app/facility_set.h"
#include "services/ads/test_placement_network.h"
#include "services/ads/test_unit_network.h"
#include "services/recorded_analytics.h"
#include "services/recorded_attribution.h"
#include "services/recorded_consent.h"

namespace app {

/// What stands behind the ads and the platform's analytics. A test steers and reads them here.
struct AdStandIns {
    explicit AdStandIns(FacilitySet& facilities);

    void setFill(bool fills) const { unitNetwork.fills = placementNetwork.fills = fills; }

    services::AdPresenter& presenter;
    services::TestUnitNetwork& unitNetwork;
    services::TestPlacementNetwork& placementNetwork;
    services::RecordedConsent& consent;
    services::RecordedAttribution& attribution;
    services::RecordedAnalytics& analytics;
};

} // namespace app
