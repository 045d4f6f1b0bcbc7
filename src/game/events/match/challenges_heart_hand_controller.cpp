/*
 * After a turn, calculateCurrentPower clears the pockets and, if the combo is long enough, takes
 * the next kind from a repeating queue, picks a pocket and places a heart or a hand there. A
 * placed power-up is known both to its pocket and to the powers list, and removeAllPowers has to
 * clear the two together. The shared isHandCarrying flag, which HandPower raises and lowers, holds
 * this back while a hand is at work.
 */
#include "game/events/match/challenges_heart_hand_controller.h"

#include "engine/scene/fields.h"
#include "engine/world/camera.h"
#include "game/core/audio_manager.h"
#include "game/core/util.h"
#include "game/match/camera_movement.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/pocket.h"

#include <numeric>

namespace game {

SCENE_COMPONENT(ChallengesHeartHandController);

void ChallengesHeartHandController::describe(Fields& fields) {
    SCENE_FIELDS(heartPowerObj, handPowerObj, HeartTarget);
    OPTIONAL_SCENE_FIELDS(startCombo, HeartProbability, pocketIndex);
}

void ChallengesHeartHandController::onCreate() {
    instance = this;
    powerUps = this;
    counter = 0;
    hearthandList.clear();
}

int ChallengesHeartHandController::getHeartHand() {
    // The queue is refilled with a copy, so taking kinds from it leaves the pattern intact. The
    // pattern must hold at least one kind, because front() needs an element.
    if (hearthandList.empty())
        hearthandList = hearthandListPermanant;
    const int kind = hearthandList.front();
    hearthandList.erase(hearthandList.begin());
    return kind;
}

int ChallengesHeartHandController::getHeartHandProbability() {
    if (HeartHandProbabilityList.empty()) {
        HeartHandProbabilityList.resize(100);
        std::iota(HeartHandProbabilityList.begin(), HeartHandProbabilityList.end(), 1);
    }
    // Erasing the drawn number is what prevents repeats; the shuffle only reorders those that
    // remain. After 30 draws 70 are left, and the 101st call fills the list anew.
    Util::reshuffle(HeartHandProbabilityList);
    const int number = HeartHandProbabilityList.front();
    HeartHandProbabilityList.erase(HeartHandProbabilityList.begin());
    return number;
}

void ChallengesHeartHandController::removePower(Node& power) {
    // Also drops references whose node is already gone. The given node is not destroyed here,
    // since a collected heart or hand destroys itself when its task ends.
    std::erase_if(powers, [&](const Ref<Node>& placed) { return !placed || placed.get() == &power; });
}

void ChallengesHeartHandController::removeAllPowers() {
    // The pockets forget them at once: a fall into the pocket of an expired heart must add no strike.
    for (const Ref<Pocket>& pocket : CustomPhysicsManager::inst->allPockets) {
        pocket->power = nullptr;
        pocket->handPower = nullptr;
    }
    for (const Ref<Node>& power : powers)
        if (power)
            power->destroy();
    powers.clear();
}

void ChallengesHeartHandController::calculateCurrentPower(int combosCount, Vec3 pocketPos, bool isRandomShot) {
    CustomPhysicsManager& physics = *CustomPhysicsManager::inst;
    // Leaving before removeAllPowers keeps a power-up that already lies in a pocket. A combo below
    // startCombo, in contrast, removes the old one and places nothing.
    if (physics.getPucksCount() == 0 || isHandCarrying)
        return;
    removeAllPowers();
    if (combosCount < startCombo)
        return;

    // Taken only after the checks above, so a turn that places nothing does not advance the
    // sequence.
    const int kind = getHeartHand();
    Pocket& pocket = choosePocket(pocketPos, isRandomShot);
    if (kind == hand && physics.getPucksCount() > 1) {
        placeHand(pocket);
        return;
    }
    // A hand has nothing to carry when the falling piece is the last.
    if (kind == heart)
        ++counter;
    // A hand replaced by a heart uses up its turn in the queue but leaves counter alone, so it
    // repeats the last heart's sound: after two hearts counter is 2, and Combo2 plays again.
    if (counter % 2 == 1)
        AudioManager::_obj->Combo();
    else
        AudioManager::_obj->Combo2();
    placeHeart(pocket);
}

Pocket& ChallengesHeartHandController::choosePocket(Vec3 pocketPos, bool isRandomShot) const {
    const CustomPhysicsManager& physics = *CustomPhysicsManager::inst;
    // A zero position means that there is no target. The overload without a position then chooses,
    // as it does for a random shot.
    const bool hasTarget = pocketPos != Vec3(0) && !isRandomShot;
    const int index = hasTarget ? physics.getShortestDistanceIndex(pocketPos) : physics.getShortestDistanceIndex();
    return *physics.allPockets.at(static_cast<std::size_t>(index));
}

void ChallengesHeartHandController::placeHeart(Pocket& pocket) {
    Node& power = heartPowerObj->instantiate(&pocket.node());
    HeartPower& heartPower = *power.get<HeartPower>();
    pocket.power = heartPower;
    heartPower.setData(pocket);
    powers.push_back(power);
}

void ChallengesHeartHandController::placeHand(Pocket& pocket) {
    Node& power = handPowerObj->instantiate(&pocket.node());
    HandPower& handPower = *power.get<HandPower>();
    pocket.handPower = handPower;
    handPower.setData(pocket);
    powers.push_back(power);
    AudioManager::_obj->hadnAppear();
}

bool standInPocket(Node& power, Vec3 resting, Vec3 raised, Quat rest) {
    // Both power-ups call this every frame until they are collected, so the pose follows the
    // camera as it turns. Without a camera, or while its effect is off, the resting pose applies.
    const CameraMovement* camera = CameraMovement::inst.get();
    const bool winCamera = camera && camera->hasEffectStarted && camera->mainCamera;
    power.setLocalPosition(winCamera ? raised : resting);
    power.setRotation(winCamera ? camera->mainCamera->node().rotation() : rest);
    return winCamera;
}

} // namespace game
