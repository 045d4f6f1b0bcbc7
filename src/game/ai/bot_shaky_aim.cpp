/*
 * Lets a bot's displayed direction wander around the final one for a drawn time, then eases it
 * there. Init draws the style and length and must come before StartAiming, which needs its task
 * runner. The task then glides from one scattered target to the next, and elapsedTime both shapes
 * the scatter and ends the wandering.
 */
#include "game/ai/bot_shaky_aim.h"

#include "platform/random.h"

#include <array>

namespace game {
namespace {

constexpr int stillPercent = 25;
constexpr float minMoveTime = 0.2f;
constexpr float maxMoveTime = 0.7f;
/// Extra seconds before the shot, by style.
constexpr std::array waitingTimeForStaratgy{0.0f, 0.0f, 2.0f, 0.1f, 1.5f, 2.0f, 1.5f, 2.0f, 1.5f, 3.0f};

float between(float from, float to) {
    return platform::random().range(from, to);
}

Vec3 scatter(float spread) {
    return Vec3{between(-1.0f, 1.0f), between(-1.0f, 1.0f), between(-1.0f, 1.0f)} * spread;
}

float drawMoveTime() {
    return between(minMoveTime, maxMoveTime);
}

void Shuffle(std::vector<AimingStrategy>& list) {
    // Shuffles from the back. The upper bound is excluded, so last + 1 lets an entry stay where it
    // is.
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
        std::swap(list[last], list[platform::random().range(0, last + 1)]);
}

} // namespace

void BotShakyAim::Init(Component& runner, Vec3 finalDirection) {
    doNothing = platform::random().range(0, 100) < stillPercent;
    if (doNothing) {
        totalAimDuration = between(0.1f, 1.5f);
    } else {
        strategy = takeNextStrategy();
        totalAimDuration = between(0.2f, 5.0f);
        initialShakiness = between(0.1f, 0.5f);
        shakiness = between(0.01f, 0.5f);
    }
    taskRunner = runner;
    dirFinal = finalDirection;
    elapsedTime = 0.0f;
    // The arrow starts off target. A still wobble hides this, since GetCurrentDirection then
    // returns dirFinal.
    currentDirection = dirFinal + scatter(initialShakiness);
}

AimingStrategy BotShakyAim::takeNextStrategy() {
    // Refilled only when empty, so all ten styles come up once before a new cycle starts. Still
    // wobbles use none up.
    if (randomAminingStratagies.empty()) {
        for (std::size_t each = 0; each < waitingTimeForStaratgy.size(); ++each)
            randomAminingStratagies.push_back(static_cast<AimingStrategy>(each));
        Shuffle(randomAminingStratagies);
    }
    const AimingStrategy next = randomAminingStratagies.front();
    randomAminingStratagies.erase(randomAminingStratagies.begin());
    return next;
}

void BotShakyAim::StartAiming(DirectionListener onDirectionUpdate) {
    elapsedTime = 0.0f;
    taskRunner->restartTask(wobble, ShakyAimRoutine(std::move(onDirectionUpdate)));
}

float BotShakyAim::getShootAfterDelay() const {
    return waitingTimeForStaratgy[static_cast<std::size_t>(strategy)] + between(0.01f, 1.0f);
}

Task BotShakyAim::ShakyAimRoutine(DirectionListener onDirectionUpdate) {
    if (doNothing) {
        // Only the clock runs here, so that IsStopped turns true in time; the listener is not
        // called.
        while (!IsStopped()) {
            elapsedTime += frameTime().delta;
            co_await nextFrame();
        }
        co_return;
    }
    while (!IsStopped()) {
        const Vec3 target = GenerateShakyPosition();
        const float moveTime = drawMoveTime();
        co_await SmoothMoveToPosition(target, moveTime, onDirectionUpdate);
        // Time is added after a whole glide, so the wandering can overrun: with a total of 1.0 and
        // glides of 0.6 seconds it ends at 1.2.
        elapsedTime += moveTime;
    }
    // IsStopped is already true during this last glide, which ends exactly on dirFinal.
    co_await SmoothMoveToPosition(dirFinal, drawMoveTime(), onDirectionUpdate);
}

Task BotShakyAim::SmoothMoveToPosition(Vec3 target, float duration, DirectionListener onDirectionUpdate) {
    // Capturing by reference holds across the waits because a coroutine keeps its parameters and
    // locals in its frame.
    const auto moveTo = [&](Vec3 direction) {
        currentDirection = direction;
        if (onDirectionUpdate)
            onDirectionUpdate(direction);
    };
    const Vec3 start = currentDirection;
    for (float passed = 0.0f; passed < duration;) {
        moveTo(lerp(start, target, passed / duration));
        passed += frameTime().delta;
        co_await nextFrame();
    }
    // The loop ends before or without reaching a fraction of 1, so the target is set outright.
    moveTo(target);
}

Vec3 BotShakyAim::GenerateShakyPosition() const {
    const float progress = elapsedTime / totalAimDuration;
    switch (strategy) {
    case AimingStrategy::Focused:
    case AimingStrategy::FadingShakiness: return dirFinal + scatter(shakiness * (1.0f - clamp01(progress)));
    case AimingStrategy::Unfocused: return dirFinal + scatter(shakiness);
    case AimingStrategy::Erratic: {
        // The spread is up to three times the shakiness, and about three draws in ten double it:
        // 0.5 can reach 3.0 on an axis.
        const float spread = shakiness * between(1.0f, 3.0f);
        const bool jerks = platform::random().value() > 0.7f;
        return dirFinal + scatter(jerks ? spread * 2.0f : spread);
    }
    // The scatter is gone at three quarters of the time; at progress 0.6 a fifth of it is left.
    case AimingStrategy::SlowAccuracy: return dirFinal + scatter(shakiness * (1.0f - clamp01(progress / 0.75f)));
    case AimingStrategy::Jittery: return dirFinal + scatter(between(0.01f, 0.05f));
    case AimingStrategy::Overshooting: return dirFinal * 1.2f + scatter(shakiness);
    case AimingStrategy::Undershooting: return dirFinal * 0.8f + scatter(shakiness);
    case AimingStrategy::DelayedCorrection: return dirFinal * (progress > 0.5f ? 0.1f : 1.0f) + scatter(shakiness);
    case AimingStrategy::WavyMovement: {
        const float phase = 10.0f * elapsedTime;
        return dirFinal + Vec3(std::sin(phase), std::cos(phase), std::sin(phase)) * (0.5f * shakiness);
    }
    }
    return dirFinal;
}

} // namespace game
