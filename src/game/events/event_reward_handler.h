#pragma once

#include "game/progression/won_skins.h"

namespace game {

// TODO(events): the skins, frames and avatars won in events. None is ever won.
class EventRewardHandler : public WonSkins {
public:
    static EventRewardHandler* getInstance() {
        static EventRewardHandler handler;
        return &handler;
    }
};

} // namespace game
