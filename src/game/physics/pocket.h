#pragma once

#include "game/core/match_types.h"
#include "game/physics/simulation/board_model.h"
#include "game/prelude.h"

namespace game {

class CustomRigidbody;
class HandPower;
class HeartPower;

/// One hole of the board. Every fall reaches the match rules through it.
class Pocket : public Component {
public:
    /// The arena of the online match being played. The online play registers it.
    static inline int (*onlineArena)() = nullptr;

    /// Sizes the pocket for `diffMode` and the match, and moves it a little out of its corner. Each call scales again.
    void scalePockets(Difficulty diffMode);
    /// Its reach and its look grow by `factor`.
    void scaleBy(float factor);
    int getPocketId() const { return id; }
    Hole hole() const;
    /// The spot that the computer and the aim booster take for the pocket.
    Hole aimSpot() const;

    /// Takes a fallen disc. True for a piece.
    bool onPocketed(Node& fallen);

    void describe(Fields& fields) override;

    int id = 0;
    float radious = 0.1f;
    /// The power-ups of a challenge level that lie in it.
    Ref<HeartPower> power;
    Ref<HandPower> handPower;

private:
    void onStart() override;
    void takeStriker();
    void takePiece(CustomRigidbody& body);
    void collectPowers();
    void reportToEvents(Node& piece, PieceColor color);

    float aimRadius = 0.04f;
};

} // namespace game
