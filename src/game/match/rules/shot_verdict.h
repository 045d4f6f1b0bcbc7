#pragma once

#include "game/core/match_types.h"

#include <vector>

// The referee: what a finished shot, or a turn that ran out of time, means for the pieces and the queen.
//
// Colours are the ones that count for scoring: in free style and in challenges every piece but the queen, and
// every seat's target, is BOTH_PIECE_ID.

namespace game::rules {

struct FallenPiece {
    PieceColor color;
    float fallTime = 0; ///< on the shot's clock
};

/// A pocketed queen is only won once a piece of the shooter's colour follows her, at the latest in the next shot.
struct QueenCover {
    bool pending = false;
    int shotsSinceFall = 0; ///< counts her own shot
};

struct ShotFacts {
    PieceColor shooterColor = PieceColor::BLACK_PIECE_ID;
    bool strikerFell = false;
    std::vector<FallenPiece> fallen; ///< in falling order
    std::vector<PieceColor> leftOnBoard;
    QueenCover cover;
    bool rotatingBoard = false; ///< that event knows no fouls, and its queen needs no cover
};

enum class PieceFate {
    Scored,     ///< for whoever owns its colour
    PutBack,    ///< onto the board
    QueenTaken, ///< to the shooter's queen slot, covered or not
};

struct ShotVerdict {
    bool foul = false;            ///< the turn passes, and the shooter's side owes a penalty piece
    std::vector<PieceFate> fates; ///< one for each fallen piece
    int ownPiecesScored = 0;
    bool queenCovered = false;       ///< by this shot
    bool queenAwaitsCover = false;   ///< she fell in this shot, and nothing followed her
    bool ownPiecesFellFirst = false; ///< so they score, but do not cover her
    bool queenReturns = false;       ///< the cover has failed
    QueenCover cover;                ///< stays pending after a covering shot, until the covering piece is scored
};

ShotVerdict judgeShot(const ShotFacts& shot);

/// Whether pocketing this piece earns another shot, unless the shot turns out a foul.
constexpr bool earnsAnotherShot(PieceColor fallen, PieceColor shooterColor) {
    return fallen == shooterColor || fallen == PieceColor::RED_PIECE_ID;
}

} // namespace game::rules
