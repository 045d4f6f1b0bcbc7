#pragma once

#include "game/core/stand_in.h"

namespace game {

// TODO(social): deleting the account. Nothing asks for it.
class DeleteProfile {
public:
    static inline AbsentStandIn<DeleteProfile> Instance;

    void deleteProfileSuccess() {}
};

} // namespace game
