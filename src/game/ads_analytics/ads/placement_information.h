// The rules for where and how often an ad may show. The backend's configuration uses the enumerations' numbers.
#pragma once

#include "game/ads_analytics/ad_types.h"

#include <vector>

namespace platform {
class Json;
}

namespace game {

/// How a unit takes part in a slot. A loaded `PRIORITY` unit beats all others; a `FALL_BACK` is the last resort.
enum class Stratagy { FIXED = 0, AB_TEST_MANAGED = 1, FALL_BACK = 2, PRIORITY = 3 };

/// Whether a gap counts a unit's ads anywhere, or only those in the same slot.
enum class TimeGapScope { AD_UNIT_LEVEL = 0, PLACEMENT_LEVEL = 1 };

/// `time` seconds must have passed since the last ad of `adunit`.
struct AdsTimeGapEntry {
    AdUnit adunit{};
    float time = 0;
    TimeGapScope timeScope{};
};

struct AdsDetail {
    AdUnit adunit{};
    Stratagy stratagy{};
    std::vector<AdsTimeGapEntry> allGapes;

    static AdsDetail fromJson(const platform::Json& json);
    platform::Json toJson() const;
};

struct PlacementInformation {
    AdUnitPlacement placement{};
    std::vector<AdsDetail> allAdUnits; // the first is preferred

    platform::Json toJson() const;
};

/// `delay` seconds must have passed since the last ad of this format.
struct FormatGapEntry {
    AdUnitType AD_FORMAT_TYPE{};
    float delay = 0;
};

/// What must hold before an ad of this format.
struct FormatBasedGap {
    AdUnitType AD_FORMAT_TYPE{};
    std::vector<FormatGapEntry> allGapEntries;

    static FormatBasedGap fromJson(const platform::Json& json);
    platform::Json toJson() const;
};

} // namespace game
