/*
 * setData parks the heart in its pocket and works out where it will fly; onFrame then keeps it
 * posed there until collectHeart starts the flight. The strike is added only on arrival, about 1.5
 * seconds after collection, and the heart then destroys itself.
 */
#include "engine/animation/particle_system.h"
#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "game/core/audio_manager.h"
#include "game/events/match/challenges_heart_hand_controller.h"
#include "game/match/game_manager.h"
#include "game/physics/pocket.h"

// A heart flies from its pocket to the strikes counter and adds one strike.

namespace game {

SCENE_COMPONENT(HeartPower);

void HeartPower::describe(Fields& fields) {
    OPTIONAL_SCENE_FIELDS(postionToSetNormal, postionToSet, scale, flightScale);
}

void HeartPower::setData(Pocket& pocket) {
    originalRotation = node().rotation();
    node().setParent(&pocket.node(), false);
    node().setLocalPosition(postionToSet);
    const Ref<Node>& counter = ChallengesHeartHandController::instance->HeartTarget;
    // The counter's position is taken when the heart is placed, not when it is collected. Without
    // a counter the heart merely rises from where it lies.
    targetPos = (counter ? counter->position() : node().position()) + Vec3(0, 0.2f, 0);
}

void HeartPower::onFrame() {
    if (!isEffectStarted)
        standInPocket(node(), postionToSetNormal, postionToSet, originalRotation);
}

void HeartPower::collectHeart() {
    AudioManager::_obj->hearCollected();
    startTask(flyToCounter());
}

Task HeartPower::flyToCounter() {
    constexpr float growSeconds = 0.3f;
    constexpr float shrinkSeconds = 0.2f;
    constexpr float flightSeconds = 1;
    // The local position must be set while the pocket is still the parent; letting go then keeps
    // the place in the world. The flag has to go up before the first wait, or onFrame would apply
    // pocket coordinates to a node without a parent.
    node().setLocalPosition(postionToSet);
    node().setParent(nullptr, true);
    node().setLocalScale(scale);
    isEffectStarted = true;

    tween::scale(node(), flightScale, growSeconds);
    co_await seconds(growSeconds);
    tween::scale(node(), scale, shrinkSeconds);
    co_await seconds(shrinkSeconds);
    // Added to the 0.2 from setData: a counter at height 1 gives a target at 1.4.
    targetPos += Vec3(0, 0.2f, 0);
    tween::move(node(), targetPos, flightSeconds);
    co_await seconds(flightSeconds);

    if (GameManager* match = GameManager::inst.get()) {
        ++match->currentStrike;
        match->updateStrikesUI();
    }
    node().destroy();
}

} // namespace game
