/*
 * Pure functions without state: the first five serve the rotating board, the rest the hearts and
 * goal of a challenge level.
 */
#include "game/events/rules/event_scoring.h"

#include <algorithm>
#include <cstddef>

namespace game::event_rules {

int rotatingMultiplier(int pocketId, int current) {
    if (pocketId < 0 || pocketId >= static_cast<int>(rotatingMultipliers.size()))
        return current;
    return rotatingMultipliers[static_cast<std::size_t>(pocketId)];
}

int rotatingPiecePoints(PieceColor color) {
    switch (color) {
    case PieceColor::BLACK_PIECE_ID: return 10;
    case PieceColor::WHITE_PIECE_ID: return 20;
    default: return 50;
    }
}

int rotatingScore(PieceColor color, int multiplier) {
    return rotatingPiecePoints(color) * multiplier;
}

int nextPocketRound(int pocket) {
    switch (pocket) {
    case 0: return 1;
    case 1: return 3;
    case 3: return 2;
    case 2: return 0;
    default: return pocket;
    }
}

bool rotatingRunLost(bool pocketedPiece, bool strikerFell, int turnsGone) {
    // A dry shot is forgiven at turnsGone 2 and ends the run at 3; a fallen striker ends it at any
    // turn.
    return strikerFell || (!pocketedPiece && turnsGone > turnsOfGrace);
}

int heartsLostByShot(bool pocketedSpecial, bool tookForbidden, bool strikerFell) {
    // A dry shot with the striker down costs 2; a special and a forbidden puck together cost 1.
    return (!pocketedSpecial || tookForbidden ? 1 : 0) + (strikerFell ? 1 : 0);
}

int heartsWithin(int hearts, int slots) {
    // Negative slots count as 0, because clamp needs its upper bound not below the lower.
    return std::clamp(hearts, 0, std::max(slots, 0));
}

bool heartsGone(int hearts) {
    return hearts < 1;
}

bool levelWon(int collected, int needed) {
    return collected >= needed;
}

float levelProgress(int collected, int needed) {
    // Not capped at 1: 6 collected of 4 gives 1.5.
    return needed > 0 ? static_cast<float>(collected) / static_cast<float>(needed) : 1.0f;
}

} // namespace game::event_rules
