/*
 * Plays one of eight short camera or board movements when a match opens. getEffectIndex draws the
 * effect, effectTask turns it into a task, and playOpeningEffect waits for that task and then
 * calls restoreView. Most of the movements are built on animate, which feeds a progress value to a
 * small function that sets the pose. In a challenge the clock starts only after the movement has
 * finished.
 */
#include "engine/animation/ease.h"
#include "engine/world/camera.h"
#include "game/core/match_seats.h"
#include "game/core/save_load.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "platform/random.h"

#include <functional>
#include <numeric>

// The flourish with which a match opens. It runs beside the first hand-over, and never holds play up.

namespace game {
namespace {

enum class Effect {
    // The values double as the indexes drawn by getEffectIndex, which runs from 0 to
    // EffectcorutinesCount - 1. They must stay without gaps, and a new effect needs the count
    // raised and a case in effectTask.
    ZoomInNew2,
    shakeCamera,
    DownmoveCamera,
    LeftmoveCamera,
    RightmoveCamera,
    shakeBoard,
    ZoomInNew1,
    ZoomInNew
};
constexpr int EffectcorutinesCount = 8;

constexpr float swingPitch = -45;
constexpr float levelOutSeconds = 0.5f;
constexpr float springSeconds = 1;
constexpr float springDistance = 4;

Task animate(float duration, Ease ease, std::function<void(float)> pose) {
    // The loop ends before progress reaches 1, so the last pose is set separately. With a duration
    // of 0.5 and frames of 0.2, the progress before easing is 0, 0.4 and 0.8, and then pose(1)
    // follows. A duration of zero goes straight to the end pose.
    for (float elapsed = 0; elapsed < duration; elapsed += frameTime().delta) {
        pose(eased(ease, elapsed / duration));
        co_await nextFrame();
    }
    pose(1);
}

Task swing(Ref<Node> holder, Vec3 from, Vec3 to, float duration) {
    return animate(duration, Ease::Linear, [=](float progress) {
        holder->setLocalRotation(glm::slerp(fromEuler(from), fromEuler(to), progress));
    });
}

/// The tilted camera passes through the yaws, the shorter way each time, and then levels out above the board.
Task circleBoard(Ref<Node> holder, std::vector<float> yaws, float secondsEach) {
    // Since slerp takes the shorter way, the yaws 0, -350, 350 make a turn of 10 degrees and one
    // of 20 back, not nearly full circles. A single yaw skips the legs and just levels out.
    for (std::size_t leg = 1; leg < yaws.size(); ++leg)
        co_await swing(holder, {swingPitch, yaws[leg - 1], 0}, {swingPitch, yaws[leg], 0}, secondsEach);
    co_await swing(holder, {swingPitch, yaws.back(), 0}, Vec3(0), levelOutSeconds);
}

Task springIn(Ref<Node> camera, Vec3 offset) {
    // The home position is captured before the first pose moves the camera. The elastic curve
    // overshoots, so the camera swings past home before it settles exactly there.
    return animate(springSeconds, Ease::OutElastic, [=, home = camera->position()](float progress) {
        camera->setPosition(home + offset * (1 - progress));
    });
}

Task springOut(Ref<Camera> camera) {
    return animate(springSeconds, Ease::OutElastic, [=, normal = camera->fieldOfView](float progress) {
        // Starts at half the normal field of view, which looks zoomed in, and widens to the value
        // found at the start.
        camera->fieldOfView = glm::mix(normal / 2, normal, progress);
    });
}

float easeIn(float a, float b, float t) {
    // Quadratic: halfway through, a rise from 0 has reached a quarter of its height, and a fall to
    // 0 has lost only a quarter.
    return a + (b - a) * t * t;
}

/// The shiver swells to `maxAngle` and dies away, a frame to each side for every step.
Task shiver(Ref<Node> board, float maxAngle, float step) {
    for (const Vec2 sweep : {Vec2(0, maxAngle), Vec2(maxAngle, 0)}) {
        // The step must be above zero or the loop never ends. A step of 0.25 gives four counts,
        // two sides and two sweeps, hence 16 frames. The final angle is not zero, here 0.4375 of
        // maxAngle, so the board is not yet level when the shiver ends.
        for (int count = 0; static_cast<float>(count) * step < 1; ++count) {
            const float angle = easeIn(sweep.x, sweep.y, static_cast<float>(count) * step);
            for (const float side : {angle, -angle}) {
                board->setLocalEuler({0, MatchSeats::current().gameRoation + side, 0});
                co_await endOfFrame();
            }
        }
    }
}

Task effectTask(Effect effect, const MatchScene* scene) {
    const Ref<Node> camera = scene->mainCamera->node();
    switch (effect) {
    case Effect::ZoomInNew2: return circleBoard(scene->cameraParent, {0, -350, 350}, 1.5f);
    case Effect::ZoomInNew1: return circleBoard(scene->cameraParent, {-270, 0}, 2.5f);
    case Effect::ZoomInNew: return circleBoard(scene->cameraParent, {270, 0}, 2.5f);
    case Effect::shakeCamera: return springOut(scene->mainCamera);
    case Effect::DownmoveCamera: return springIn(camera, {0, 0, -springDistance});
    case Effect::LeftmoveCamera: return springIn(camera, {-springDistance, 0, 0});
    case Effect::RightmoveCamera: return springIn(camera, {springDistance, 0, 0});
    // Leaves the switch for the shiver below, as would a value without a case.
    case Effect::shakeBoard: break;
    }
    return shiver(scene->ingameParent, scene->maxAngle, scene->incrValue / scene->maxPercent);
}

} // namespace

/// Every effect plays once before any repeats. A newcomer always gets the mildest.
int GameManager::getEffectIndex() {
    if (effectIndexes.empty()) {
        effectIndexes.resize(EffectcorutinesCount);
        std::iota(effectIndexes.begin(), effectIndexes.end(), 0);
    }
    const int index = SaveLoad::savedGames.isFtueComplete
                          ? effectIndexes[platform::random().range(0, static_cast<int>(effectIndexes.size()))]
                          : static_cast<int>(Effect::shakeBoard);
    // The drawn index leaves the list, and an empty list is refilled on the next call. Erasing an
    // index that is no longer there changes nothing, so a newcomer can get shakeBoard each time.
    std::erase(effectIndexes, index);
    return index;
}

void GameManager::startFirstEffect() {
    startTask(openingEffect, playOpeningEffect(getEffectIndex()));
}

Task GameManager::playOpeningEffect(int index) {
    co_await effectTask(static_cast<Effect>(index), this);
    restoreView();
    if (match::isChallenge())
        challengeStartTime = frameTime().now;
}

} // namespace game
