#pragma once

#include "game/prelude.h"

namespace game {

class AimDisplay;
class CustomRigidbody;

/// Turns a pull away from the striker into an aim and, on release, into a shot. Points are on the board.
class Striker : public Component {
public:
    /// Its height in play, and while it is being placed.
    static constexpr float STRIKER_ON_BOARD = 0.075f;
    static constexpr float STRIKER_ON_AIR_Y = 0.079f;

    /// The striker created last.
    static inline Instance<Striker> inst;

    /// Turns `point` clockwise about the board's centre, then adds the board's shift along z.
    static Vec3 rotatePoint(Vec3 point, float angleToRotate);

    /// Draws the aim of a pull from `pressPosition` to `pointPresed`; the shot would go the other way.
    void pressedAndDragged(Vec3 pointPresed, Vec3 pressPosition);
    /// Clears the aim. Unless `fromAI`, a pull that is long enough fires.
    void releasedTheDrag(bool fromAI);
    bool isMoreThenMinDistance() const { return distance > minDistance; }

    float calculateFourceFromDistance(float pull) const;
    /// The pull for a force vector of that length.
    float calculateDistanceFromFource(float force) const;
    int getMaxPower() const { return MAX_FOURCE + MIN_FOURCE; }
    /// The velocity that a release would give now.
    Vec3 getVelocity() const;

    /// Online, tell the other devices. With `considerTime`, at most ten times a second.
    void syncStrikerStretchDetails(Vec3 pressedPos, Vec3 currentPressedPos, bool considerTime, bool released);
    void syncStrikerPosition(bool considerTime);

    void describe(Fields& fields) override;

    Ref<CustomRigidbody> rigidBody;
    bool isDragging = false;
    /// The seat that owns it.
    int myUserId = 0;
    int shotCounter = 0;

    float minDistance = 0.1f;
    float maxDistance = 0.42f;
    int MIN_FOURCE = 0;

    // The match sets these from the striker's catalogue entry.
    int MAX_FOURCE = 200;
    float weightOfStriker = 1.0f;
    /// The number of dots ahead of the arrow.
    int aimLength = 10;
    /// Seconds for a turn.
    float timer = 21.0f;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    static bool acceptsPointer();
    bool isHitStriker() const;
    void press();
    void drag();
    void release();

    Vec3 shotForce() const;
    void shootStriker();
    Task StartSoundStrikerMove();

    Ref<AimDisplay> aim;
    Vec3 pointerPressedPosition{0.0f};
    /// From the press to the drag point.
    Vec2 directionToShoot{0.0f};
    float distance = 0.0f;
    bool isEnableShoot = false;
    float lastTimeStrikerPositionSynced = 0.0f;
    float lastTimeStrikerStretchDetails = 0.0f;
};

} // namespace game
