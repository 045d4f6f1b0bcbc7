/*
 * Builds a challenge level from marker nodes in the scene, then shows its score and hearts and
 * plays its effects. The computer's board calls layoutEventChallanges through a hook, which copies
 * the level's numbers into currentEventChallangeLevelInfo; the score and heart methods then work
 * on that copy. The heart animation derives what to break from the count, so a heart must be taken
 * off before challangeEventHearBreak is called. When the hearts are gone, a flag blocks events and
 * a pop-up opens, and ContinueChallenge lowers the flag and refills the hearts.
 */
#include "engine/animation/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/ads_analytics/zyndar_analytics.h"
#include "game/ai/carrom_ai.h"
#include "game/core/audio_manager.h"
#include "game/core/match_kind.h"
#include "game/core/match_status.h"
#include "game/events/event_manager.h"
#include "game/events/events_ui.h"
#include "game/events/match/challenges_heart_hand_controller.h"
#include "game/events/rules/event_scoring.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/piece_id_generator.h"
#include "game/physics/pocket.h"
#include "game/physics/simulation/disc.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

// The challenge levels of the event: each lays out its own pieces and pockets on the circular board, and is won by
// pocketing enough special pucks before the hearts run out.

namespace game {

namespace {

/// By `EventChallangePocketAdder::POCKETSIZE`.
constexpr std::array pocketScales{1.35f, 1.21f, 1.1f};
// Used both for the shrinking and for the wait after it, so the broken mark appears just as the
// heart has vanished.
constexpr float heartBreakSeconds = 0.42f;
constexpr float blastSeconds = 3;

/// The computer's board sets out an event level's own pieces in place of the usual ones.
[[maybe_unused]] const bool laysOutItsLevels = [] {
    // Only the hook is set at start-up. The manager is looked up when the hook runs, and it must
    // exist by then because it is used without a test.
    CarromAI::layOutEventChallenge = [] { EventManager::instance->layoutEventChallanges(); };
    return true;
}();

[[maybe_unused]] const bool reportsItsLevel = [] {
    ZyndarAnalytics::eventChallengeLevel = [] {
        // Reports count levels from 1, so level 0 is sent as 1, and 0 itself means that there is
        // no event manager.
        return EventManager::instance ? EventManager::instance->currentEventChallangeLevel + 1 : 0;
    };
    return true;
}();

} // namespace

// Either reference may be null. The two are handled apart, so one call can collect a heart, a hand
// or both.
void EventManager::collectPowers(Ref<HeartPower> heart, Ref<HandPower> hand) {
    if (heart) {
        ChallengesHeartHandController::instance->removePower(heart->node());
        heart->collectHeart();
    }
    if (hand) {
        ChallengesHeartHandController::instance->removePower(hand->node());
        hand->CollectCoin();
    }
}

void EventManager::layoutEventChallanges() {
    // The board's own pockets go, whether they have started yet or not: the level brings its own.
    CustomPhysicsManager& physics = *CustomPhysicsManager::inst;
    for (const Ref<Pocket>& pocket : physics.allPockets)
        if (pocket)
            pocket->node().destroy();
    // The nodes are going away, so the list must not keep references to them when the level's own
    // pockets arrive.
    physics.allPockets.clear();
    for (Node* child : prefebParentRefrence->children())
        if (child->get<Pocket>())
            child->destroy();

    // Levels are children named by their zero-based number: with currentEventChallangeLevel at 3,
    // the child "3" is laid out. isLevelLaidOut_ is set only once its data has been found.
    const Node* levels = node().find("EventChallangesLevels");
    const Node* level = levels ? levels->find(std::to_string(currentEventChallangeLevel)) : nullptr;
    const Ref<EventChallangeLevel> data = level ? level->get<EventChallangeLevel>() : nullptr;
    if (!data)
        return;
    // Play lowers the hearts and raises the collected count in this copy, so the numbers of the
    // scene's level stay as they were.
    currentEventChallangeLevelInfo = data->info;
    isLevelLaidOut_ = true;
    updateScoreEventChallange(0);

    CarromAI& pieces = *CarromAI::inst;
    int pocketId = 0;
    for (Node* marker : level->children()) {
        const Vec3 at = marker->localPosition();
        if (const Ref<EventChallangeAdder> adder = marker->get<EventChallangeAdder>()) {
            // A marker gives only x and z. Its height is ignored, so a marker at (1, 7, 2) puts
            // its piece at (1, pieceHeight, 2).
            const Vec3 onBoard(at.x, pieceHeight, at.z);
            switch (adder->color) {
            case PieceColor::EVENT_CHALLANGE_SPECIAL_PUCK:
                pieces.InstantiatePiece(*prefebOfEventChallangeSpecialPuck, onBoard);
                break;
            case PieceColor::EVENT_CHALLANGE_BOMB_PUCK: {
                const Ref<Node> bomb = pieces.InstantiatePiece(*prefebOfEventChallangeBombPuck, onBoard);
                CustomRigidbody& body = *bomb->get<CustomRigidbody>();
                // The prefab is shared by all bombs, so the blast values are written to the new
                // body from its own marker. Two bombs of one level can therefore differ in reach
                // and force.
                body.isBombType = true;
                body.blastRadious = adder->blastRadious;
                body.blastFource = adder->blastVelocity;
                break;
            }
            case PieceColor::EVENT_CHALLANGE_DO_NOT_TAKE_PUCK:
                pieces.InstantiatePiece(*prefebOfEventChallangeDoNotTakePuck, onBoard);
                break;
            default: pieces.InstantiatePiece(adder->color, onBoard); break;
            }
        }
        // This is a separate test, not an else: a marker that carries both components yields a
        // piece and a pocket.
        if (const Ref<EventChallangePocketAdder> adder = marker->get<EventChallangePocketAdder>()) {
            Node& hole = prefebPocket->instantiate(prefebParentRefrence.get());
            hole.setLocalPosition(Vec3(at.x, prefebPocket->localPosition().y, at.z));
            Pocket& pocket = *hole.get<Pocket>();
            // Ids follow the order of the pocket markers alone. If children 0, 3 and 4 carry
            // pockets, they get the ids 0, 1 and 2.
            pocket.id = pocketId++;
            // The size chosen in the scene is the index into pocketScales, so the table and the
            // enumeration must keep the same order and length. An index past the end throws.
            pocket.scaleBy(pocketScales.at(static_cast<std::size_t>(adder->sizeOfPocket)));
        }
    }
    // The event pucks keep their own faces.
    for (const Ref<Node>& piece : pieces.tmpAllPieces) {
        PieceIdGenerator& id = *piece->get<PieceIdGenerator>();
        if (id.actualColorId == PieceColor::BLACK_PIECE_ID || id.actualColorId == PieceColor::WHITE_PIECE_ID)
            id.dress();
    }
}

// Takes the total so far, not an increase: 2 with 5 needed shows "2/5", and the slider gets the
// matching progress.
void EventManager::updateScoreEventChallange(int score) {
    const int needed = currentEventChallangeLevelInfo.totalSpecialPucksNeeded;
    scoreEventChallanges->setText(fmt::format("{}/{}", score, needed));
    targetSliderEventChallanges->setValue(event_rules::levelProgress(score, needed), false);
}

void EventManager::challangeEventHearBreak() {
    // A dry shot whose striker also falls costs two hearts: the count never goes below none.
    currentEventChallangeLevelInfo.heartsGiven =
        event_rules::heartsWithin(currentEventChallangeLevelInfo.heartsGiven, heartSlots());
    restartTask(heartBreak_, HeartBreakAnimation());
}

Task EventManager::HeartBreakAnimation() {
    // Hearts break from slot 0 upwards. With three slots and one heart left, broken is 2, so slots
    // 0 and 1 must end up marked.
    const int broken = std::clamp(heartSlots() - currentEventChallangeLevelInfo.heartsGiven, 0, heartSlots());
    for (int slot = 0; slot < broken && slot < std::ssize(heartEventChallanges); ++slot) {
        const Ref<Node>& mark = heartEventChallanges[static_cast<std::size_t>(slot)];
        // An active mark means that the slot has already broken. Skipping it lets a restarted
        // animation go on with the first heart still unmarked instead of replaying them all.
        if (!mark || mark->isActive())
            continue;
        AudioManager::_obj->HeartBreak();
        if (const Ref<Node>& heart = heartAnimator[static_cast<std::size_t>(slot)])
            tween::scale(*heart, 0, heartBreakSeconds);
        co_await seconds(heartBreakSeconds);
        mark->setActive(true);
    }
}

void EventManager::challangeEventAllHeartsGone() {
    MatchStatus& match = *MatchStatus::instance;
    // A match that is already decided must not offer to go on.
    if (match.isWinLoseOccured)
        return;
    match.isBlockEventsForMessages = true;
    EventsUIManager::Instance->openEventHalfFailedPopUp();
}

void EventManager::ContinueChallenge(int numberOfHeartsGiven) {
    // Comes before the mode test because a lost run on the rotating board raises the same flag,
    // though that board has no hearts to refill.
    MatchStatus::instance->isBlockEventsForMessages = false;
    if (MatchKind::current().gameMode == MatchMode::MODE_EVENT_ROTATING_BOARD)
        return;
    currentEventChallangeLevelInfo.heartsGiven = event_rules::heartsWithin(numberOfHeartsGiven, heartSlots());
    // Hides every heart first, then brings back the first ones: a count of 2 shows slots 0 and 1
    // and hides their broken marks.
    for (const Ref<Node>& heart : heartAnimator)
        heart->setActive(false);
    for (int slot = 0; slot < currentEventChallangeLevelInfo.heartsGiven; ++slot) {
        Node& heart = *heartAnimator[static_cast<std::size_t>(slot)];
        heart.setActive(true);
        // The break shrank the heart to nothing, so activating it alone would leave it invisible.
        heart.setLocalScale(1);
        heartEventChallanges[static_cast<std::size_t>(slot)]->setActive(false);
    }
}

// Only notes the fall. turnHandedOver counts the hearts it costs and then clears the flag, so
// several such pucks in one shot leave the same single mark.
void EventManager::challangeGotidDoNotTakeTaken(Node& /*fallen*/) {
    isGotiInForDoNotTakeChallange = true;
}

Task EventManager::playBombBlastEffect(Vec3 position) {
    if (!prefebOfBombBlast)
        co_return;
    Node& blast = prefebOfBombBlast->instantiate(prefebParentRefrence.get());
    blast.setPosition(position);
    const Ref<Node> effect(&blast);
    co_await seconds(blastSeconds);
    // The node may have been destroyed during the wait, so the reference is tested again.
    if (effect)
        effect->destroy();
}

Task EventManager::startDiyaShifAnimation(Vec3 pocketPosition) {
    if (!diyaShiftPrefeb || !diyaShiftDestination)
        co_return;
    co_await seconds(0.5f);
    Node& icon = diyaShiftPrefeb->instantiate(rocketLayer.get());
    const Ref<Node> flying(&icon);
    placeOverBoard(icon, pocketPosition);
    const Vec3 from = icon.position();
    for (float t = 0; t < 1 && flying && diyaShiftDestination;) {
        // The step adds up to 1 after one second, and the cap makes the last frame land exactly on
        // the destination. That position is read anew each frame, so the icon follows a
        // destination that moves.
        t = std::min(1.0f, t + frameTime().delta);
        flying->setPosition(from + (diyaShiftDestination->position() - from) * t);
        co_await nextFrame();
    }
    if (flying)
        flying->destroy();
}

} // namespace game
