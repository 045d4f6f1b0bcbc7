#pragma once

#include "game/prelude.h"

namespace game {

/// The start-up of the state that outlives scenes, which lives with the subsystem that owns each part: the seats and
/// choices of the match, the arenas, the items chosen, the room, the invitation and what screens hand over. The first
/// one made renews them all, loads their tables and adopts the saved choices; later ones destroy themselves.
class GlobalInfo : public Component {
public:
    static inline Instance<GlobalInfo> inst;

private:
    void onCreate() override;
    void onStart() override;
};

} // namespace game
