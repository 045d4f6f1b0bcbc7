#pragma once

#include "game/core/stand_in.h"

namespace game {

// TODO(items): the shop screen. It never opens.
class ShopDataManager {
public:
    static inline AbsentStandIn<ShopDataManager> Insatnce;
    /// The shop lies over another screen.
    static inline bool AsPopup = false;

    void Get_VideoReward(bool /*isCoinReward*/) {}
};

} // namespace game
