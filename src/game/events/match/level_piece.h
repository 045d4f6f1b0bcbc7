#pragma once

#include "game/core/match_types.h"
#include "game/prelude.h"

namespace game {

/// Marks where a challenge level's layout puts a piece. When it starts, the piece takes its place and the marker goes.
class LevelPiece : public Component {
public:
    PieceColor color = PieceColor::BLACK_PIECE_ID;

    void describe(Fields& fields) override;

private:
    void onStart() override;
};

/// The values of a challenge level's layout. Play takes strikes and pieces from the level's catalogue entry.
class LevelInfo : public Component {
public:
    int totalStrikes = 0;
    int totalPicesToTake = 0;
    int firstStar = 0;
    int secondStar = 0;
    int thirdStar = 0;

    void describe(Fields& fields) override;
};

} // namespace game
