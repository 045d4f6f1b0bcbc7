#pragma once

#include "game/prelude.h"

namespace game {

/// Starts the season pass once the profile is read, and runs its countdown. Kept across scene loads.
class SeasonClock : public Component {
private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
};

} // namespace game
