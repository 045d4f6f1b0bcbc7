/*
 * Turns ad placements and formats into their names by plain switches.
 */
#include "game/ads_analytics/ad_types.h"

namespace game {

std::string_view nameOf(AdUnitPlacement placement) {
    switch (placement) {
    case AdUnitPlacement::HOME_SCREEN: return "HOME_SCREEN";
    case AdUnitPlacement::RESULT_SCREEN: return "RESULT_SCREEN";
    case AdUnitPlacement::TRIGGERED_AD_UNIT: return "TRIGGERED_AD_UNIT";
    case AdUnitPlacement::RESUME_AD: return "RESUME_AD";
    case AdUnitPlacement::REWARDED_VIDEO: return "REWARDED_VIDEO";
    }
    // An enum can hold a number without an enumerator, through a cast. With no default case,
    // compilers can warn when a new enumerator is left out.
    return {};
}

std::string_view nameOf(AdUnitType type) {
    switch (type) {
    case AdUnitType::Interstitial: return "Interstitial";
    case AdUnitType::LaunchAd: return "LaunchAd";
    case AdUnitType::Rewarded: return "Rewarded";
    }
    return {};
}

} // namespace game
