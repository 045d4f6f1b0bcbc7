#pragma once

#include "game/prelude.h"

#include <vector>

namespace game {

/// What the coin, gem and aim-booster packs hold, from assets/data/shop_packs.
class ShopPacks {
public:
    /// One shop pack.
    struct IAPDATA {
        int offerValue = 0;
        int actualValue = 0;
        int percentageValue = 0;
        bool isOffer = false;
    };

    /// Empty until the shared state's start-up loads them.
    static ShopPacks& current() {
        static ShopPacks packs;
        return packs;
    }

    void load();

    std::vector<IAPDATA> coinIAPDatas;
    std::vector<IAPDATA> gemsIAPDatas;
    std::vector<IAPDATA> aimBoosterIAPDatas;
    Picture diamond{"ui/gem"};
};

} // namespace game
