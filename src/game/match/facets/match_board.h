// The parts of the match's board that other subsystems place pieces on, look through or show.
#pragma once

#include "engine/ref.h"
#include "game/core/match_door.h"

namespace engine {
class Camera;
class Node;
} // namespace engine

namespace game {

class CarromAI;
class ChangeStrikerPosition;

class MatchBoard {
public:
    static constexpr MatchDoor<MatchBoard> instance{};

    /// The camera that looks at the board.
    virtual engine::Ref<engine::Camera> boardCamera() const = 0;
    /// Places the pieces, and plays the computer's turns.
    virtual CarromAI& computerPlayer() const = 0;
    /// The handle that slides the striker along its baseline.
    virtual ChangeStrikerPosition& strikerHandle() const = 0;
    /// Shown while the tutorial can be skipped.
    virtual engine::Node& tutorialSkipButton() const = 0;

protected:
    ~MatchBoard() = default;
};

} // namespace game
