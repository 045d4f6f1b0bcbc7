/*
 * placeStrikers makes one striker for each seat, parks it away from the board and gives it its
 * looks and strength. From then on applyStrikerObject chooses the current one, and every field and
 * helper that refers to it must change there together. The position helpers work on that current
 * striker, while the hide and disable loops go over all of them.
 */
#include "game/ai/carrom_ai.h"
#include "game/items/item_choices.h"
#include "game/items/striker_store_data.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/online/room_actors.h"
#include "game/physics/change_striker_position.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/striker.h"

namespace game {
namespace {

// New strikers wait here until slideStrikers brings them to the board.
constexpr Vec3 parkingPosition{100, 100, 100};

/// A name that this build's catalogue lacks gives its first striker, so every device agrees.
const Strikers& catalogueStriker(std::string_view name) {
    const Strikers* item = ItemChoices::getStrikerData(name);
    return item ? *item : StrikerStoreData::instance->striker(0);
}

void equip(Striker& striker, const Picture& face, std::string_view name, int skinValue) {
    const Strikers& item = catalogueStriker(name);
    const Picture skin = skinValue == noSkin ? Picture() : ItemChoices::getStrikerSkinTexture(skinValue);
    // An empty skin picture, whether none was chosen or none was found, falls back to the
    // striker's own face.
    striker.rigidBody->setPicture(skin ? skin : face);
    striker.MAX_FOURCE = item.getCurrentForce();
    striker.weightOfStriker = item.getCurrentWeight();
    striker.aimLength = item.getCurrentAim();
    striker.timer = item.getCurrentTime();
}

} // namespace

void GameManager::placeStrikers() {
    // Sized before the loop, because setStrikerObject writes with at(), which throws for a seat
    // beyond the end.
    strikers.resize(match::seatCount());
    for (int userId = 0; userId < match::seatCount(); ++userId) {
        Striker& created = InstantiateStriker(
            match::isOnline() || isFirstTeamUserId(userId) ? *strikerPrefeb : *strikerPrefeb2, userId);
        // Online every seat is equipped from what the room says of its player. Offline only the
        // own seat is, and the others keep the values of their prefab.
        if (match::isOnline())
            equip(created, RoomActors::current().getOnlineStrikerPrefeb(userId),
                  RoomActors::current().getOnlineStrikerName(userId),
                  RoomActors::current().getOnlineStrikerSkinValue(userId));
        else if (userId == match::ownSeat())
            equip(created, ItemChoices::current().getDefaultStriker(), ItemChoices::current().getDefaultStrikerName(),
                  ItemChoices::current().getDefaultStrikerSkinValue());
    }
}

Striker& GameManager::InstantiateStriker(const Node& prefeb, int userId) {
    Node& copy = prefeb.instantiate(parkingPosition, noRotation);
    setStrikerObject(userId, copy);
    return *copy.get<Striker>();
}

void GameManager::setStrikerObject(int userId, Node& created) {
    strikers.at(userId) = created;
    created.get<Striker>()->myUserId = userId;
    ++strikersSet;
}

// Makes a striker the current one. The old one is released while the pointer still leads to it,
// and then the node, the script and the body are replaced together, so that no helper mixes two
// discs.
void GameManager::applyStrikerObject(Node& next) {
    if (striker)
        striker->releasedTheDrag(true);
    strikerObject = next;
    striker = next.get<Striker>();
    strikerRigidBody = next.get<CustomRigidbody>();
    changeStrikerPosition->setStriker(next);
    striker->releasedTheDrag(true);

    // Clears what is left of the striker's last shot, or it would start its turn moving or turned.
    strikerRigidBody->velocity = Vec3(0);
    strikerRigidBody->resetRotation();
    carromAI->striker = next;
    // A copy shared by the whole class, so it has to be refreshed at every change of striker. The
    // striker must have been equipped before.
    CarromAI::weightOfStriker = striker->weightOfStriker;
    CustomPhysicsManager::inst->setMaxVelocities(*strikerRigidBody);
}

void GameManager::hideAllStrikers() {
    for (const Ref<Node>& each : strikers)
        each->setActive(false);
}

// Switches off only the bodies; unlike hideAllStrikers it leaves the discs in view.
void GameManager::disableAllStrikers() {
    for (const Ref<Node>& each : strikers)
        each->get<CustomRigidbody>()->isEnable = false;
}

Striker& GameManager::getCurrentStikerClass() const {
    return *getCurrentStiker().get<Striker>();
}

int GameManager::getCurrentUsersSide() const {
    return match::seat(whichUserIdHasTurn).sideOfUserId;
}

// Needs a current striker, whereas setStrikerPosition does nothing without one.
Vec3 GameManager::getStrikerPosition() const {
    return strikerObject->localPosition();
}

void GameManager::setStrikerPosition(Vec3 boardPosition) {
    if (strikerObject)
        strikerObject->setLocalPosition(boardPosition);
}

void GameManager::setStrikerYUp(float y, Node& disc) {
    const Vec3 position = disc.localPosition();
    disc.setLocalPosition({position.x, y, position.z});
}

// Puts the striker back on its baseline and keeps its place along it. Sides 0 and 2 slide along x,
// so z is fixed; sides 1 and 3 slide along z, so x is fixed.
void GameManager::setFixedValuesProperly() {
    const Vec3 baseline = strikerDefaultPositions.at(getCurrentUsersSide());
    Vec3 position = getStrikerPosition();
    if (isOnSideBaseline())
        position.x = baseline.x;
    else
        position.z = baseline.z;
    setStrikerPosition(position);
}

bool GameManager::isOnSideBaseline() const {
    return getCurrentUsersSide() % 2 == 1;
}

void GameManager::makeStrikerDragFalse() {
    if (striker)
        striker->isDragging = false;
}

} // namespace game
