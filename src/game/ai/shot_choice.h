#pragma once

#include "game/ai/ai_shot_result.h"
#include "game/core/match_types.h"

#include <optional>

namespace game {

class ShotSearch;

struct ShotChoiceRules {
    PlayType playType = PlayType::CARROM_TYPE;
    /// The cushion searches assume straight cushions.
    bool isCircularBoard = false;
    /// From 0 to 5; a bot of a low level knows fewer kinds of shot. Nothing for the offline computer.
    std::optional<int> botLevel;
};

/// Picks the simplest kind of shot that the striker has the power for, without any error.
class ShotChoice {
public:
    /// Nothing when no piece is left to play.
    std::optional<AIShotResult> choose(const ShotSearch& search, PieceColor color, const ShotChoiceRules& rules);

private:
    bool repeatsLastShot(const AIShotResult& shot) const;

    AIShotResult lastResult;
};

} // namespace game
