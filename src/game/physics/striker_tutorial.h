// The first match's tutorial as the striker and its slider see it.
#pragma once

#include "game/prelude.h"

namespace game {

/// The scripted first match, which the striker's controls tell what the player does. The tutorial derives from it and
/// sets `guide` when it is created.
class StrikerTutorial : public Component {
public:
    static inline Instance<StrikerTutorial> guide;

    /// While the slide demonstration drives the striker, it ignores the pointer.
    bool isUIStrikerMove = false;
    /// The mark at the middle of the baseline. While it shows, a slide ends as it gets there.
    Ref<Node> placeHereObject;

    /// The player has taken the slider.
    virtual void StopMovehandPos() = 0;
    /// The player has let go of the slider, and has not aimed yet.
    virtual void LeftStrikerMove() = 0;
    /// The player has touched the striker.
    virtual void StopMoveArrow(bool openMenu) = 0;
    /// Puts the hand opposite the aim arrow, which has this offset from the striker and this angle.
    virtual void MoveHand(Vec3 arrowOffset, float angle) = 0;
    /// A turn begins: a piece that was knocked astray returns to its easy spot.
    virtual void ResetPiecePos() const = 0;
};

} // namespace game
