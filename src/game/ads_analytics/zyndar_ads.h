#pragma once

#include "game/ads_analytics/ad_types.h"
#include "game/core/stand_in.h"
#include "platform/json.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

// TODO(ads_analytics): the ads manager. No ad is ever loaded or shown.
class ZyndarAds {
public:
    using Action = std::function<void()>;

    static inline StandIn<ZyndarAds> Instance;
    static inline bool blockResumeAd = true;

    /// The striker whose upgrade an `UpgradeStriker` video pays for.
    int upgradeStrikerNo = 0;

    void init() {}
    void customStart() {}
    void loadConfigFromPref() {}
    void UpdateFromJson(const platform::Json& /*reply*/) {}
    void saveConfig(const platform::Json& /*reply*/) {}
    void disableFallBack() {}

    /// The actions may be empty. Without `checkTimeBoundation` the gaps between ads are ignored.
    void Show(AdUnitPlacement /*placement*/, Action /*success*/, Action /*failed*/,
              std::string_view /*placementDetails*/, bool /*checkTimeBoundation*/) {}
    void ShowRewared(AdPlacement /*purpose*/, AdUnitPlacement /*placement*/, std::string_view /*placementDetails*/) {}

    bool isAdAvailable(AdUnitType /*type*/) const { return false; }
    bool isAdAvailable(AdUnitPlacement /*placement*/) { return false; }
    bool isShowingAd() const { return false; }

    static void resetShopVideoTimes() {}
    /// "-1" while the shop's video may be watched, else the time left.
    static std::string getTimeStringForCoinsToVideo() { return "-1"; }
    static std::string getTimeStringForGemsToVideo() { return "-1"; }
};

} // namespace game
