#pragma once

#include "game/prelude.h"

namespace game {

// TODO(menus): the scripted first match. Until a scene holds one, `instance` stays empty.
class FTUEManager : public Component {
public:
    static inline Instance<FTUEManager> instance;
    /// From the tutorial's end until the first real match is left.
    static inline bool FTUE_MATCH_START = false;

    /// While the slide demonstration drives the striker, it ignores the pointer.
    bool isUIStrikerMove = false;
    Ref<Node> placeHereObject;
    Ref<ParticleSystem> coffetiParticleFTUE;

    void openSkipUi() {}
    void Open_CongratulationPanel() {}
    void StopMovehandPos() {}
    void LeftStrikerMove() {}
    void StopMoveArrow(bool /*openMenu*/) {}
    void MoveHand(float /*x*/, float /*y*/, float /*z*/, float /*angle*/) {}
};

} // namespace game
