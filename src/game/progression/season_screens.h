#pragma once

#include "game/core/stand_in.h"
#include "game/prelude.h"

#include <vector>

namespace game {

// TODO(progression): the season screen and the home screen's season widget. Neither is shown.

class SeasonUIHandler {
public:
    static inline AbsentStandIn<SeasonUIHandler> instance;

    Ref<Node> infoPanel;
    /// The toasts on show.
    std::vector<Ref<Node>> listGameOBject;

    void Button_infoPanel(bool /*open*/) {}
    void ClaimReward() {}
    void Reset() {}
};

class AssignSeasonDataOnMainmenu {
public:
    static inline AbsentStandIn<AssignSeasonDataOnMainmenu> instance;

    void disableNewText() {}
    void SliderAnimation() {}
};

} // namespace game
