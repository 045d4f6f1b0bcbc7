#pragma once

#include "game/prelude.h"

#include <functional>
#include <optional>

namespace game {

enum class AimingStrategy {
    Focused,
    Unfocused,
    Erratic,
    SlowAccuracy,
    Jittery,
    Overshooting,
    Undershooting,
    DelayedCorrection,
    FadingShakiness,
    WavyMovement,
};

/// Makes a bot's arrow wander like a person's before it settles. The shot itself is not affected.
class BotShakyAim {
public:
    using DirectionListener = std::function<void(Vec3)>;

    /// Draws the style and length of the next wobble. `runner` runs its task, and must own this object.
    void Init(Component& runner, Vec3 finalDirection);
    void StartAiming(DirectionListener onDirectionUpdate = {});

    Vec3 GetCurrentDirection() const { return doNothing ? dirFinal : currentDirection; }
    /// True as soon as the wandering is over, while the arrow may still be settling.
    bool IsStopped() const { return elapsedTime >= totalAimDuration; }
    /// Seconds to wait between the wobble and the shot.
    float getShootAfterDelay() const;

    /// Nothing for a wobble that stays still.
    std::optional<AimingStrategy> style() const { return doNothing ? std::nullopt : std::optional(strategy); }

private:
    AimingStrategy takeNextStrategy();
    Vec3 GenerateShakyPosition() const;
    Task ShakyAimRoutine(DirectionListener onDirectionUpdate);
    Task SmoothMoveToPosition(Vec3 target, float duration, DirectionListener onDirectionUpdate);

    Ref<Component> taskRunner;
    TaskHandle wobble;
    Vec3 dirFinal{0.0f};
    Vec3 currentDirection{0.0f};
    AimingStrategy strategy = AimingStrategy::Focused;
    /// The styles not yet used in this cycle.
    std::vector<AimingStrategy> randomAminingStratagies;
    bool doNothing = false;
    float elapsedTime = 0.0f;
    float totalAimDuration = 7.0f;
    float initialShakiness = 0.3f;
    float shakiness = 0.05f;
};

} // namespace game
