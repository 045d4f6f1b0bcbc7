#pragma once

#include "game/prelude.h"

#include <string>

namespace game {

/// One entry of the level-up popup: an item that the new level opens.
struct UnlockedItem {
    std::string name;
    Picture icon;
    std::string texToset;  // shown in place of the name, unless empty
    bool isCarrom = false; // a board
};

} // namespace game
