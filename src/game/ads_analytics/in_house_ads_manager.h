#pragma once

#include "game/core/stand_in.h"

namespace game {

// TODO(ads_analytics): the cross-promotion panel. It never opens.
class InHouseAdsManager {
public:
    static inline AbsentStandIn<InHouseAdsManager> instance;

    void Show_InHouseAds() {}
};

} // namespace game
