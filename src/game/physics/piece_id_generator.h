#pragma once

#include "game/core/match_types.h"
#include "game/prelude.h"

namespace game {

/// A piece's identity and its highlight.
class PieceIdGenerator : public Component {
public:
    /// Draws the match's next id.
    void customStartNew();
    /// Keeps the body's id in step.
    void setId(int newId);
    int getId() const { return id; }

    /// The colour that counts for scoring: in free style and challenges, every piece but the queen is of both.
    PieceColor getPieceColorId() const;

    /// Gives the piece its face from the puck set of the side that plays its colour.
    void dress();
    /// The face of a piece of this colour from this device's puck set or the opponent's; the items register it.
    static inline Picture (*puckPicture)(PieceColor color, bool ownSide) = nullptr;
    void showHighlight(bool shown);

    void describe(Fields& fields) override;

    int id = 0;
    PieceColor pieceColorIdIntial = PieceColor::BLACK_PIECE_ID;
    PieceColor actualColorId = PieceColor::BLACK_PIECE_ID;
    /// The highlight that marks the pieces to aim at.
    Ref<Node> movingImage;
};

} // namespace game
