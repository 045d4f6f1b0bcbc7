#pragma once

#include "game/core/stand_in.h"

namespace game {

// TODO(items): the pucks tab. It never opens.
class PuckManager {
public:
    static inline AbsentStandIn<PuckManager> instance;

    void AssignData(bool /*startShine*/) {}
    void Button_Cancel() {}
    void actualUnlock(bool /*isUnlocked*/) {}
};

} // namespace game
