#pragma once

#include "game/core/stand_in.h"

namespace game {

// TODO(items): the carousel of boards for offline matches. It is never shown.
class SliderManager {
public:
    static inline AbsentStandIn<SliderManager> instance;

    static void GoToDirectState(int /*board*/) {}
    void unlock(bool /*isUnlocked*/) {}
};

} // namespace game
