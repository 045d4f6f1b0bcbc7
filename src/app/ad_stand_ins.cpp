/*
 * Creates the pretend ad, consent, attribution and analytics services through the facility set and
 * keeps references to them for a test to steer.
 */
#include "app/ad_stand_ins.h"

#include "app/test_ad_card.h"

namespace app {

// The header declares presenter ahead of the networks, so it is bound before they take it.
AdStandIns::AdStandIns(FacilitySet& facilities)
    : presenter(facilities.own<TestAdCardPresenter>()),
      unitNetwork(facilities.provide<platform::UnitAdNetwork, services::TestUnitNetwork>(presenter)),
      placementNetwork(facilities.provide<platform::PlacementAdNetwork, services::TestPlacementNetwork>(presenter)),
      consent(facilities.provide<platform::Consent, services::RecordedConsent>()),
      attribution(facilities.provide<platform::Attribution, services::RecordedAttribution>()),
      analytics(facilities.provide<platform::Analytics, services::RecordedAnalytics>()) {}

} // namespace app
