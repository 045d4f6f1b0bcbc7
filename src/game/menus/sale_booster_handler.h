#pragma once

#include "game/prelude.h"

namespace game {

// TODO(menus): the switch of the aim-booster sale. The sale stays off.
class SaleBoosterHandler {
public:
    static inline bool IsSaleBoosterEnable = false;
    static inline Signal<bool> saleBoosterEnableEvent;

    static void setConfig() {}
};

} // namespace game
