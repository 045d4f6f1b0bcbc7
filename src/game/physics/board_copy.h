// What the board's and the shot's records read from the match and put back into it, to copy a turn between devices.
#pragma once

#include "engine/math.h"
#include "engine/ref.h"
#include "game/core/match_door.h"

namespace engine {
class Node;
}

namespace game {

class BoardCopy {
public:
    static constexpr MatchDoor<BoardCopy> instance{};

    int onlyTurnSyncCounter = 0;               ///< counts hand-overs
    bool disableAsUnderDeserilization = false; ///< a hand-over is being copied from another device
    int firstTeamScore = 0;
    int secondTeamScore = 0;
    engine::Ref<engine::Node> redPiece; ///< the queen, once she has fallen
    int stepsToTryForRed = 0;           ///< shots since the queen fell, her own included
    engine::Vec3 lastFourcesSentNew{0}; ///< of the shot record being replayed
    engine::Vec3 lastPosSentNew{0};

    /// In the world.
    virtual engine::Vec3 getRedPieceHudPosition(int userId) const = 0;
    virtual bool isLeftRedPieceImageEnabled() const = 0;
    virtual bool isRightRedPieceImageEnabled() const = 0;
    virtual void setLeftRedPieceImageEnabled(bool shown) = 0;
    virtual void setRightRedPieceImageEnabled(bool shown) = 0;
    virtual void setDefaultTurnVariables(int userId) = 0;
    virtual void callSetTurnImpl(int userId, bool disableMyStriker) = 0;

protected:
    ~BoardCopy() = default;
};

} // namespace game
