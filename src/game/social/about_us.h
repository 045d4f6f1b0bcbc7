#pragma once

#include "game/core/stand_in.h"

namespace game {

// TODO(social): the account screen. It never opens.
class AboutUs {
public:
    static inline AbsentStandIn<AboutUs> Instance;

    /// The server has lost or deleted the account.
    void OnDeleteSucessFull() {}
};

} // namespace game
