#pragma once

#include "game/physics/board_view.h"
#include "game/prelude.h"

#include <array>

namespace game {

class Striker;
struct BoosterDrawing;

/// The aim booster: shows where the shot that is being aimed will go.
class ChalkProjection : public Component {
public:
    void applyChalk(const Striker& striker);
    void disableAllObjects();

    void describe(Fields& fields) override;

    /// The booster is switched on.
    bool useChalk = true;

private:
    void show(const BoosterDrawing& drawing);

    std::array<Ref<Line>, 4> lines;
    std::array<Ref<Sprite>, 2> strikerRings;
    std::array<Ref<Sprite>, 2> pieceRings;
    Color strikerColor;
    Color gotiColor;
    float alpha = 0.7f;
    /// At the end of a line that only gives a direction.
    float alphaEndColor = 0.0f;

    /// Kept between steps for its storage.
    BoardView board;
};

} // namespace game
