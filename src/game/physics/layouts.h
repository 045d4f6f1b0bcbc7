// Where the pieces stand at the start of a match. Ids follow this order, so it is the same on every device.
#pragma once

#include "game/core/match_types.h"
#include "game/physics/simulation/plane_math.h"

#include <optional>
#include <vector>

namespace game {

enum class Layout {
    /// Nine of each colour.
    Classic,
    FreeStyle,
    /// Six of each colour.
    FreeStyleOnline,
    CarromPool,
};

struct LayoutSituation {
    MatchMode mode = MatchMode::TWO_PLAYER_WITH_AI;
    PlayType playType = PlayType::CARROM_TYPE;
    bool isOnline = false;
    bool followsTutorial = false;
    /// A game between friends whose apps are of one version.
    bool isFriendGame = false;
    int arena = 0;
};

/// Nothing where a level or the tutorial places its own pieces.
std::optional<Layout> chooseLayout(const LayoutSituation& situation);

struct LayoutOptions {
    bool withQueen = true;
    /// Whole degrees taken off the angle of each ring.
    int ringRotation = 0;
    /// Degrees by which the finished layout is turned clockwise.
    float wholeRotation = 0.0f;
    /// Of each colour, in the classic and carrom-pool layouts.
    int maxGotisAllowed = 100;
};

struct PiecePlacement {
    PieceColor color;
    Vec2 position;
};

std::vector<PiecePlacement> arrangePieces(Layout layout, const LayoutOptions& options);

} // namespace game
