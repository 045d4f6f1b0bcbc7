#pragma once

#include "game/core/stand_in.h"

namespace game {

// TODO(items): the popup that offers an upgrade or an unlock. It never opens.
class ItemUpgradePopupHandler {
public:
    static inline AbsentStandIn<ItemUpgradePopupHandler> instance;

    void AssignItemData() {}
    void actualStrikerUpgrade(bool /*upgradeStriker*/, int /*strikerNumber*/) {}
    void unlockedStrikerNewItem(bool /*isUnlocked*/) {}
    void actualPuckUnlock(bool /*isUnlocked*/) {}
    void actualBoardUnlock(bool /*isUnlocked*/) {}
};

} // namespace game
