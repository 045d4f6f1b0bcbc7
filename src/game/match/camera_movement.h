#pragma once

#include "game/physics/shot_camera.h"
#include "game/prelude.h"

#include <optional>
#include <vector>

namespace game {

class CustomRigidbody;

/// The win camera. When a shot will decide the match or cover the queen, it slows the discs' clock and flies low
/// behind the striker, and then behind the piece that falls.
class CameraMovement : public Component, public ShotCamera {
public:
    static inline Instance<CameraMovement> inst;

    /// Also says whether a shot is pre-simulated at all.
    static bool canPlayCameraMovement();
    bool chasesShots() const override { return canPlayCameraMovement(); }
    void CheckWinLostNStartCameraMovement(CustomRigidbody& body) override;
    void startCameraMovement(CustomRigidbody& obj) override;
    void completeEffect() override;
    /// The camera's present place becomes the one it returns to.
    void setInitialCameraPos();

    void describe(Fields& fields) override;

    Ref<Camera> mainCamera;

private:
    void onCreate() override;
    void onLateFrame() override;

    void traceChain(CustomRigidbody& decidingPiece);
    bool hasChainMoved() const;
    Vec3 placeBehindStriker(const CustomRigidbody& striker, float blend);
    Vec3 placeBehindPiece(const CustomRigidbody& piece);

    Ref<Camera> movingCamera;
    Vec3 initialPositionOfCamera{0, 3.94f, 0};
    Vec3 intialRotationOfCamera{90, 0, 0};
    // Where the chase settles: behind and above the followed disc, and its pitch.
    float finalDistanceFromCamera = 0.5f;
    float finalYPosOfCamera = 0.16f;
    Vec3 finalRotationOfCamera{19.35f, 0, 0};

    Ref<CustomRigidbody> gameObjectToFollow;
    bool hasCameraShiftedtoGoti = false;
    Vec3 velocityNormal{0}; ///< from the followed disc towards the camera
    float currentDistanceXZ = 0;
    float currentDistanceY = 0;
    float currentRotation = 0;
    std::optional<float> fixedYPosition; ///< the camera does not follow a piece down its pocket
};

} // namespace game
