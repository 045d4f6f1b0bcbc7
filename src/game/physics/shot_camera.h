// The win camera, as the discs and the shot records see it: it chases a shot that decides the match.
#pragma once

#include "engine/math.h"
#include "engine/ref.h"
#include "game/core/match_door.h"

#include <vector>

namespace game {

class CustomRigidbody;

class ShotCamera {
public:
    static constexpr MatchDoor<ShotCamera> instance{};

    // What the shot record carries, so that every device shows the same chase.
    static inline bool startCameraMovementStatus = false; ///< this shot has a deciding piece
    static inline int cameraMovementTargetPieceIndex = 0; ///< its id
    static inline engine::Vec3 cameraFollowVelocity{0};   ///< the striker's, at the release

    bool hasEffectStarted = false;
    engine::Ref<CustomRigidbody> gotiToShift; ///< the deciding piece
    /// The deciding piece, the one that hits it, the one that hits that, and so on; never the striker.
    std::vector<engine::Ref<CustomRigidbody>> listOfBodyToShift;

    /// Also says whether a shot is pre-simulated at all.
    virtual bool chasesShots() const = 0;
    /// At each release, once the striker has its force: empties the shot record and pre-simulates the shot.
    virtual void CheckWinLostNStartCameraMovement(CustomRigidbody& body) = 0;
    /// Does nothing if the player has switched the camera off.
    virtual void startCameraMovement(CustomRigidbody& obj) = 0;
    /// Puts the camera, the discs' clock and the board back, if the effect is running.
    virtual void completeEffect() = 0;

protected:
    ~ShotCamera() = default;
};

} // namespace game
