#pragma once

#include "game/core/stand_in.h"
#include "game/prelude.h"

#include <vector>

namespace game {

// TODO(events): the heart and hand power-ups of challenge levels. None is ever placed.
class ChallengesHeartHandController {
public:
    static inline AbsentStandIn<ChallengesHeartHandController> instance;

    std::vector<Ref<Node>> powers;

    void calculateCurrentPower(int /*combo*/, Vec3 /*pocket*/, bool /*isRandomShot*/) {}
    void removePower(Node& /*power*/) {}
};

class HeartPower : public Component {
public:
    void collectHeart() {}
};

class HandPower : public Component {
public:
    /// A hand is carrying a puck to a pocket.
    static inline bool isStartedEffect = false;

    void CollectCoin() {}
};

} // namespace game
