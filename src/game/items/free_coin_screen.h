#pragma once

#include "game/core/stand_in.h"

namespace game {

// TODO(items): the free-coin screen. It never opens.
class FreeCoinScreen {
public:
    static inline AbsentStandIn<FreeCoinScreen> instance;

    /// Pays the video slot `number`, 0 to 3.
    void CompletedVideoAd(int /*number*/) {}
    void Assign_VideoRewardValue() {}
};

} // namespace game
