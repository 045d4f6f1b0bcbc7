#pragma once

#include "game/prelude.h"
#include "platform/json.h"

namespace game {

// TODO(items): the free unlimited aim-booster offer. The configuration never switches it on.
class BoosterHandler {
public:
    static inline bool IsBoosterEnable = false;
    static inline Signal<bool> boosterEnableEvent;

    static void setIsBoosterEnable(bool /*enable*/) {}
    static void setConfig(const platform::Json& /*config*/) {}
    static void reset() {}
};

} // namespace game
