#pragma once

#include "game/prelude.h"

namespace game {

class Achievement;
class DailyTask;

// The picture of a goal: the arena, game, puck set or striker that it is limited to, else one for its kind.
Picture achievementIcon(const Achievement& achievement);
Picture taskIcon(const DailyTask& task);

} // namespace game
