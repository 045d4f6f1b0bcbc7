/*
 * Converts the rules for slots and gaps between their structs and the configuration's JSON. Each
 * writer uses the keys its reader expects, so a written rule can be read back. Enumerations travel
 * as plain numbers and are cast without a range check, which makes their values part of the stored
 * format.
 */
#include "game/ads_analytics/ads/placement_information.h"

#include "platform/json.h"

namespace game {

using platform::Json;

AdsDetail AdsDetail::fromJson(const Json& json) {
    // A strategy number outside the enumeration is kept; getAvailableAdUnit then treats the unit
    // as a regular one, like `FIXED`.
    AdsDetail detail{.adunit = AdUnit(json["adunit"].asInt()), .stratagy = Stratagy(json["stratagy"].asInt())};
    for (const Json& gap : json["allGaps"].items()) {
        // Filled by position, so the order must follow the fields of AdsTimeGapEntry.
        detail.allGapes.push_back(
            {AdUnit(gap["adunit"].asInt()), gap["time"].asFloat(), TimeGapScope(gap["scope"].asInt())});
    }
    return detail;
}

Json AdsDetail::toJson() const {
    Json gaps = Json::array();
    for (const AdsTimeGapEntry& gap : allGapes)
        gaps.push(Json::object({{"adunit", int(gap.adunit)}, {"time", gap.time}, {"scope", int(gap.timeScope)}}));
    return Json::object({{"adunit", int(adunit)}, {"stratagy", int(stratagy)}, {"allGaps", gaps}});
}

// Its reading side is ZyndarAds::applyPlacement, which updates a slot in place.
Json PlacementInformation::toJson() const {
    Json details = Json::array();
    for (const AdsDetail& detail : allAdUnits)
        details.push(detail.toJson());
    return Json::object({{"placement", int(placement)}, {"allAdUnit", details}});
}

FormatBasedGap FormatBasedGap::fromJson(const Json& json) {
    FormatBasedGap gap{.AD_FORMAT_TYPE = AdUnitType(json["AD_FORMAT_TYPE"].asInt())};
    // The same key has two roles: outside it is the format about to show, inside the one shown
    // earlier. Rewarded outside with Interstitial and a delay of 30 inside makes a rewarded video
    // wait 30 seconds after an interstitial.
    for (const Json& entry : json["allGapEntries"].items())
        gap.allGapEntries.push_back({AdUnitType(entry["AD_FORMAT_TYPE"].asInt()), entry["delay"].asFloat()});
    return gap;
}

Json FormatBasedGap::toJson() const {
    Json entries = Json::array();
    for (const FormatGapEntry& entry : allGapEntries)
        entries.push(Json::object({{"AD_FORMAT_TYPE", int(entry.AD_FORMAT_TYPE)}, {"delay", entry.delay}}));
    return Json::object({{"AD_FORMAT_TYPE", int(AD_FORMAT_TYPE)}, {"allGapEntries", entries}});
}

} // namespace game
