#pragma once

#include "game/ads_analytics/ads/placement_information.h"

#include <map>
#include <utility>

namespace game {

/// Remembers, for this run, when ads last started or ended. All times are seconds of game time.
class AdPacing {
public:
    void setTime(AdUnitPlacement placement, AdUnit unit, AdUnitType format, float now);

    bool canTakeTimeFormatWise(AdUnitType format, float now) const;
    bool canTakeFromAdsDetails(const AdsDetail& detail, AdUnitPlacement placement, float now) const;

    /// Only the first for each format counts.
    std::vector<FormatBasedGap> formatBasedGape;

private:
    std::map<AdUnitType, float> lastTimeForAdFormats;
    std::map<AdUnit, float> adUnitLevelTime;
    std::map<std::pair<AdUnitPlacement, AdUnit>, float> adUnitPlacementLevelTime;
};

} // namespace game
