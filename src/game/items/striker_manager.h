#pragma once

#include "game/core/stand_in.h"

namespace game {

// TODO(items): the strikers tab. It never opens.
class StrikerManager {
public:
    static inline AbsentStandIn<StrikerManager> instance;

    /// The item help is running.
    bool isFTUEActive = false;

    void AssignData(bool /*startShine*/) {}
    void Button_Cancel() {}
    void unlockedNewItem(bool /*isUnlocked*/) {}
    void actualUpgrade(bool /*upgradeStriker*/, int /*strikerNumber*/) {}
};

} // namespace game
