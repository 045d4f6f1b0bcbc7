// Boards and shots with the match scene's values, drawn from a seed.
#pragma once

#include "game/physics/board_view.h"
#include "game/physics/layouts.h"
#include "shot/shot_file.h"

namespace platform {
class Random;
}

namespace shots {

using Pieces = std::vector<game::PiecePlacement>;

inline constexpr int starterPower = 200;

/// Black and white in turn, none touching another or lying in a pocket, within `spread` of the centre lines.
Pieces scatteredPieces(platform::Random& random, int count, float spread = 1.05f);

/// The square board with the pockets of the hard difficulty. A piece's id is its index.
game::BoardView viewOf(const Pieces& pieces);
Shot shotAt(const Pieces& pieces, game::Vec2 striker, game::Vec2 force);

enum class BoardShape { Either, Square, Circular };

/// Any shot at all: on the board of `shape` (drawn when `Either`), at any pocket size, rounded or not.
Shot randomShot(platform::Random& random, BoardShape shape = BoardShape::Either);

} // namespace shots
