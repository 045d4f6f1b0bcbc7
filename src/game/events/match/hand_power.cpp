/*
 * Once collected, the hand runs a single task: it waits until the board is still, flies to a
 * piece, brings it back and reports it to the pocket as a fall. While the task works,
 * isHandCarrying is up, which stops onFrame from posing the hand and the controller from replacing
 * power-ups. Each way out of the task has to lower that flag and destroy the node.
 */
#include "engine/animation/particle_system.h"
#include "engine/animation/tween.h"
#include "engine/animation/tween_animation.h"
#include "engine/scene/fields.h"
#include "engine/world/sprite.h"
#include "game/core/audio_manager.h"
#include "game/events/match/challenges_heart_hand_controller.h"
#include "game/match/facets/challenge_play.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/pocket.h"
#include "game/physics/shot_tally.h"

// A hand waits for the shot to end, then fetches one more piece from the board and drops it into its pocket.

namespace game {

SCENE_COMPONENT(HandPower);

void HandPower::describe(Fields& fields) {
    SCENE_FIELDS(spriterenderer);
    OPTIONAL_SCENE_FIELDS(defaultSprite, selectedSprite, animation, color, postionToSetNormal, postionToSet);
}

void HandPower::setData(Pocket& owner) {
    pocket = owner;
    // Read before the change of parent, which keeps the local values and so can turn the node in
    // the world.
    originalRotation = node().rotation();
    node().setParent(&owner.node(), false);
    node().setLocalPosition(postionToSet);
    // The world position of the raised spot, to which the hand later returns. It is right only
    // after the parent and the local position are set.
    sourcePos = node().position();
    if (defaultSprite)
        spriterenderer->picture = defaultSprite;
}

void HandPower::onFrame() {
    if (ChallengePowerUps::isHandCarrying)
        return;
    // Mirrored while the win camera looks at it from the other side.
    const float mirror = standInPocket(node(), postionToSetNormal, postionToSet, originalRotation) ? -1.0f : 1.0f;
    const Vec3 size = node().localScale();
    // The absolute value keeps the sign from flipping every frame: a width of 0.2 becomes -0.2
    // under the win camera and stays -0.2 on the next frame.
    node().setLocalScale({mirror * std::abs(size.x), size.y, size.z});
}

void HandPower::CollectCoin() {
    if (animation)
        animation->stop();
    spriterenderer->color = color;
    startTask(carryAPiece());
}

Task HandPower::carryAPiece() {
    constexpr float reachSeconds = 1;
    constexpr float foulPause = 0.1f;
    constexpr float donePause = 0.5f;
    MatchChallenge& match = *MatchChallenge::instance;
    ShotTally& tally = *ShotTally::instance;
    AudioManager::_obj->handCollected();
    ChallengePowerUps::isHandCarrying = true;

    // The wait gives way once per frame, so a foul called while the pieces still move ends the
    // task before any piece is chosen.
    while (match.hasNotStoppedYet()) {
        if (tally.isFaul) {
            ChallengePowerUps::isHandCarrying = false;
            co_await seconds(foulPause);
            node().destroy();
            co_return;
        }
        co_await nextFrame();
    }

    const Ref<CustomRigidbody> piece = CustomPhysicsManager::inst->getAnyPuck();
    // The board may have no piece left to fetch, or the pocket may be gone after the wait; the
    // hand then lingers half a second and disappears.
    if (!piece || !pocket) {
        ChallengePowerUps::isHandCarrying = false;
        co_await seconds(donePause);
        node().destroy();
        co_return;
    }
    target = piece->node();
    // Also undoes any mirroring, which onFrame no longer updates while the flag is up.
    node().setLocalScale(1);
    AudioManager::_obj->Play_SwooshSound();
    tween::move(node(), piece->node().position() + Vec3(0, 0.05f, 0), reachSeconds);
    co_await seconds(reachSeconds);

    if (selectedSprite)
        spriterenderer->picture = selectedSprite;
    AudioManager::_obj->Play_SwooshSound();
    tween::move(node(), sourcePos, reachSeconds);
    // The piece rides along on the board's plane, under the hand.
    const Vec3 start = piece->position();
    const Vec3 end{pocket->node().localPosition().x, start.y, pocket->node().localPosition().z};
    // Runs for the same second as the hand's way back. The piece is tested at each step because it
    // may disappear on the way.
    tween::value(*this, 0, 1, reachSeconds, [piece, start, end](float done) {
        if (piece)
            piece->setPosition(start + (end - start) * done);
    });
    co_await seconds(reachSeconds);

    // Counted as a fall of this turn, as the pocket counts any other.
    if (piece && piece->isEnable)
        pocket->onPocketed(piece->node());
    // Lowered only after the fall is counted, so that no new power-up is laid before then. The
    // hand is still the pocket's child, so onFrame poses it there again during the last pause.
    ChallengePowerUps::isHandCarrying = false;
    co_await seconds(donePause);
    node().destroy();
}

} // namespace game
