// What the striker, its baseline handle and the board's step need of the turn being played.
#pragma once

#include "engine/math.h"
#include "engine/ref.h"
#include "game/core/match_door.h"

#include <vector>

namespace engine {
class Camera;
class Node;
} // namespace engine

namespace game {

class CustomRigidbody;
class Striker;

class StrikerTurn {
public:
    static constexpr MatchDoor<StrikerTurn> instance{};

    std::vector<engine::Ref<engine::Node>> strikers; ///< by seat
    // The striker in play; empty until the first hand-over.
    engine::Ref<engine::Node> strikerObject;
    engine::Ref<Striker> striker;
    engine::Ref<CustomRigidbody> strikerRigidBody;

    bool isStrikerMoving = false;
    bool disableMyStrikerDrag = false;
    bool waitForStirkerDataReceive = false; ///< this device's shot has not been counted yet
    float boardShiftZ = 0;                  ///< two on one device: the board slides between them

    /// The camera that looks at the board.
    virtual engine::Ref<engine::Camera> boardCamera() const = 0;
    /// Holds the board and every disc.
    virtual engine::Ref<engine::Node> boardParent() const = 0;

    /// 0 bottom, 1 left, 2 top, 3 right.
    virtual int getCurrentUsersSide() const = 0;
    virtual bool isItDeviceTurnToPlayManually() const = 0;
    virtual engine::Vec3 getStrikerPosition() const = 0;
    virtual void setStrikerPosition(engine::Vec3 boardPosition) = 0;
    /// `speed` is the distance that the striker slid along its baseline in this frame.
    virtual void externalSoundPlay(float speed) = 0;
    /// Tells the other devices where this device's player has set the striker down.
    virtual void shareStrikerSetDown(engine::Vec3 boardPosition) = 0;
    virtual void setStrikerStretchDetailsOnClient(float angle, float dist, bool considerTime, bool released) = 0;
    virtual void setStrikerPositionOnClient(engine::Vec3 pos, bool considerTime) = 0;

    virtual void stopTimer() = 0;
    /// The shot of this device's player, or of a bot that it plays; the match then watches it come to rest.
    virtual void strikeReleased(engine::Vec3 fource, engine::Vec3 position) = 0;

protected:
    ~StrikerTurn() = default;
};

} // namespace game
