// The pieces of a match as the discs, the striker and the board's records see them.
#pragma once

#include "game/core/match_types.h"
#include "game/physics/unhackable_list.h"
#include "game/prelude.h"

namespace game {

/// Lays out the pieces, keeps them and lights them up. The computer's board derives from it and sets `keeper` when it
/// is created, for it reads the same pieces to choose its shots.
class BoardPieces : public Component {
public:
    static inline Instance<BoardPieces> keeper;

    /// The pieces in the simulation, in its order, which the physics manager keeps as it adds and removes their bodies.
    UnhackableList<Ref<Node>> allPieces;

    /// Creates a piece of this colour at a board position with the match's next id, and adds it to the simulation.
    /// Nothing for a colour other than black, white and red.
    virtual Ref<Node> InstantiatePiece(PieceColor color, Vec3 position) = 0;
    /// Switches the highlight of this device's pieces, or of its opponent's.
    virtual void Active_DeActive_ShineEffect(bool isActive, bool isOpponent) = 0;

    /// Whether a striker at this board position is too close to a piece.
    virtual bool isNeedNewAvailablePosition(Vec3 position) const = 0;
    /// The nearest spot with room on the baseline of the seat on turn, at the height for placing. On a baseline that
    /// has none, the answer is at the height for play.
    virtual Vec3 getAvailablePositionNew(Vec3 position) const = 0;
};

} // namespace game
