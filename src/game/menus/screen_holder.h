#pragma once

#include "game/prelude.h"

namespace game {

/// Marks the node whose children are the menu's screens.
class ScreenHolder : public Component {};

} // namespace game
