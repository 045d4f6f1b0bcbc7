#pragma once

#include "game/physics/board_view.h"

namespace platform {
class Random;
}

namespace game {

/// Turns `fource` clockwise, seen from above.
Vec3 deflectFource(Vec3 fource, float angleToRotate);

/// The mistakes that make the computer beatable.
class ShotErrors {
public:
    /// `deflection` is the error of aim in degrees, which builds up over the shots of one turn.
    ShotErrors(const BoardView& board, int easyGamesPlayed, float& deflection, platform::Random& random)
        : board(board), easyGamesPlayed(easyGamesPlayed), deflection(deflection), random(random) {}

    Vec3 ofComputer(Vec3 force, Difficulty difficulty);
    Vec3 ofBot(Vec3 force, int level, bool isBotTutorialOver);

private:
    struct Blunder;

    bool isPlayEazyShot();
    float drawSign();
    Vec3 commit(const Blunder& blunder, Vec3 force);

    const BoardView& board;
    int easyGamesPlayed;
    float& deflection;
    platform::Random& random;
};

} // namespace game
