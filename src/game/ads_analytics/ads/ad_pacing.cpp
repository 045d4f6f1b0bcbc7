/*
 * Decides whether enough game time has passed since earlier ads for another to show. setTime
 * stamps one moment under three keys (the format, the unit, and the slot with the unit), and the
 * two queries compare the caller's `now` with those stamps. The queries change nothing, so they
 * can be asked as often as needed.
 */
#include "game/ads_analytics/ads/ad_pacing.h"

#include <algorithm>

namespace game {
namespace {

// A key without a stamp passes, so nothing is held back before its first ad. The bound is
// inclusive: with a gap of 30 and a stamp at 100, 129 fails and 130 passes.
template <class Key>
bool hasPassed(float gap, const std::map<Key, float>& stamps, const Key& key, float now) {
    const auto stamp = stamps.find(key);
    return stamp == stamps.end() || now - stamp->second >= gap;
}

} // namespace

void AdPacing::setTime(AdUnitPlacement placement, AdUnit unit, AdUnitType format, float now) {
    lastTimeForAdFormats[format] = now;
    adUnitLevelTime[unit] = now;
    adUnitPlacementLevelTime[{placement, unit}] = now;
}

bool AdPacing::canTakeTimeFormatWise(AdUnitType format, float now) const {
    const auto gap = std::ranges::find(formatBasedGape, format, &FormatBasedGap::AD_FORMAT_TYPE);
    // A format without an entry is unrestricted; otherwise every listed delay must have passed.
    return gap == formatBasedGape.end() || std::ranges::all_of(gap->allGapEntries, [&](const FormatGapEntry& entry) {
               return hasPassed(entry.delay, lastTimeForAdFormats, entry.AD_FORMAT_TYPE, now);
           });
}

bool AdPacing::canTakeFromAdsDetails(const AdsDetail& detail, AdUnitPlacement placement, float now) const {
    return std::ranges::all_of(detail.allGapes, [&](const AdsTimeGapEntry& gap) {
        if (gap.timeScope == TimeGapScope::AD_UNIT_LEVEL)
            return hasPassed(gap.time, adUnitLevelTime, gap.adunit, now);
        return hasPassed(gap.time, adUnitPlacementLevelTime, std::pair(placement, gap.adunit), now);
    });
}

} // namespace game
