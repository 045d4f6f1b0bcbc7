#pragma once

#include "game/physics/simulation/shot_events.h"

#include <cstdint>
#include <span>
#include <vector>

namespace game {

class CustomRigidbody;

/// The record of the current shot, and its way to and from the other devices, with that of the whole board.
class TurnSimationData : public ShotEvents {
public:
    /// Forgets the events and the camera's chain, and rewinds the shot's clock.
    void reset();

    /// The compressed record of the shot.
    std::vector<std::uint8_t> serilize(Vec3 force, Vec3 strikerPosition) const;
    /// Whether `deserilize` would take it.
    static bool isReadable(std::span<const std::uint8_t> data);
    /// Takes over a received shot, or drops a damaged one whole and answers false. The physics resumes either way.
    bool deserilize(std::span<const std::uint8_t> data);
    /// Starts the win camera behind `striker` if the received shot asks for it.
    void checkAndStartCameraSimulation(CustomRigidbody& striker);

    /// The compressed snapshot of the board, the scores and the turn.
    std::vector<std::uint8_t> serilizeCompleteStateData() const;
    /// Rebuilds the board and hands over the turn, or drops a damaged snapshot whole and answers false.
    bool deserilizeCompleteStateData(std::span<const std::uint8_t> data, bool opponenetTakingMyTurn);

    /// A turn request has a slot for positions, which holds this one byte.
    static std::vector<std::uint8_t> serilizePiecePositions() { return {0}; }

    /// The room's time at which the last state reply for this device arrived; -1 until then.
    double timeReceivedAtDeserlize = -1.0;
};

} // namespace game
