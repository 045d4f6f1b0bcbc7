// The board's discs and pockets: who is on it, and what is done to all of them.
#include "game/physics/custom_physics_manager.h"

#include "game/core/audio_manager.h"
#include "game/core/match_kind.h"
#include "game/core/users_info.h"
#include "game/physics/board_pieces.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/piece_id_generator.h"
#include "game/physics/pocket.h"
#include "game/physics/simulation/collisions.h"
#include "game/physics/striker.h"

namespace game {

// The order of these calls fixes the indices that getShortestDistanceIndex answers.
void CustomPhysicsManager::addPocket(Ref<Pocket> pocket) {
    allPockets.push_back(std::move(pocket));
}

void CustomPhysicsManager::addCustomBodyStriker(Ref<CustomRigidbody> body) {
    allBodies.Add(std::move(body));
}

void CustomPhysicsManager::removeCustomBodyStriker(const Ref<CustomRigidbody>& body) {
    allBodies.Remove(body);
}

void CustomPhysicsManager::addCustomBodyPiece(Ref<CustomRigidbody> body) {
    // Must come before the next line, which moves `body` away. Pieces stand in both lists,
    // strikers only in allBodies.
    BoardPieces::keeper->allPieces.Add(body->node());
    allBodies.Add(std::move(body));
}

// `body` is taken by value because removeRedIfExist passes an element of allBodies itself; a
// reference to it could not be relied on after the Remove.
void CustomPhysicsManager::removeCustomBodyPiece(Ref<CustomRigidbody> body, bool destory) {
    if (!body)
        return;
    allBodies.Remove(body);
    BoardPieces::keeper->allPieces.Remove(body->node());
    // Destroyed last, since the node is still needed to take the piece out of allPieces.
    if (destory)
        body->node().destroy();
}

void CustomPhysicsManager::removeRedIfExist() {
    for (const Ref<CustomRigidbody>& body : allBodies) {
        if (!body->isStriker && body->node().get<PieceIdGenerator>()->actualColorId == UsersInfo::RED_PIECE_ID) {
            removeCustomBodyPiece(body);
            // The list has just changed under the loop, so the loop must not go on. At most one
            // red piece is removed per call.
            return;
        }
    }
}

void CustomPhysicsManager::setMaxVelocities(CustomRigidbody& striker) {
    const Striker& controller = *striker.node().get<Striker>();
    const float fullSpeed = CustomRigidbody::deltaTime * static_cast<float>(controller.MAX_FOURCE) * forcePerPower;
    // Gives each body the speed that the collision formula yields when the striker meets it at
    // full speed, with 0 as the last argument.
    for (const Ref<CustomRigidbody>& body : allBodies)
        body->maxPower = calculateV1AfterCollision(controller.weightOfStriker, fullSpeed, body->mass, 0.0f);
    // Has to follow the loop, which also writes to the striker if it is registered and would
    // overwrite this value.
    striker.maxPower = fullSpeed;
}

void CustomPhysicsManager::setAllPiecesSnippingtoFalse() {
    for (const Ref<CustomRigidbody>& body : allBodies)
        body->releaseFromPocket();
}

void CustomPhysicsManager::pauseSounds(bool stopSounds) {
    AudioManager::_obj->Stop_StrikerUIMove();
    AudioManager::_obj->Stop_TimerTicking();
    // Without stopSounds only the two sounds above end, and the discs' own sounds are left alone.
    if (!stopSounds)
        return;
    for (const Ref<CustomRigidbody>& body : allBodies)
        body->pauseSound();
}

void CustomPhysicsManager::resumeSounds() {
    // In an online match the discs' sounds are not resumed from here.
    if (MatchKind::isOnlineGame)
        return;
    for (const Ref<CustomRigidbody>& body : allBodies)
        body->resumeSound();
}

void CustomPhysicsManager::removeFadeMaterial() {
    for (const Ref<CustomRigidbody>& body : allBodies)
        body->selectFadeMaterial(false);
}

} // namespace game
