/*
 * Keeps the multipliers of the rotating board in rotatingBoardInfo and turns pocketed pieces into
 * points. addRotatingBoardInfo fills the list, addScoreForRotatingBoard looks a marker up by the
 * pocket where it now stands, and rotateRockets shifts the world positions first and those pocket
 * numbers last. The widgets themselves are moved by the late-frame pinning. Points are fixed when
 * the piece falls, but join the total only when their flying label arrives.
 */
#include "engine/animation/tween.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/custom_analytics.h"
#include "game/core/match_status.h"
#include "game/events/event_handler.h"
#include "game/events/event_manager.h"
#include "game/events/events_ui.h"
#include "game/events/rules/event_scoring.h"
#include "game/match/facets/match_result.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

// The rotating board: a multiplier stands at each pocket, and all move one pocket on after every shot. A pocketed
// piece scores its points times the multiplier of its pocket; a shot that pockets nothing ends the run.

namespace game {

namespace {

constexpr float rotationSpeed = 2.5f; // the move takes 0.4 s

void showMultiplier(const RotatingBoardInfo& marker, int value) {
    if (marker.obj && marker.obj->childCount() > 0)
        if (const Ref<Label> text = marker.obj->getInChildren<Label>())
            text->setText(fmt::format("x{}", value));
}

Vec3 lerp(Vec3 from, Vec3 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The height stays that of the start, so a marker moves only across the board.
    return {from.x + (to.x - from.x) * t, from.y, from.z + (to.z - from.z) * t};
}

} // namespace

// The move and the renumbering after it both ask here, so that they agree on where a marker ends
// up.
int EventManager::getNeighbourPocketIndex(int index) {
    return event_rules::nextPocketRound(index);
}

// pocketId stays the marker's first pocket for good, while currentPocket changes with each move.
// Both start equal, with a multiplier of 1.
void EventManager::addRotatingBoardInfo(Vec3 pocketPosition, int pocketId) {
    Node& marker = prefebRocketInPocket->instantiate(rocketLayer.get());
    RotatingBoardInfo& info = rotatingBoardInfo.emplace_back(RotatingBoardInfo{.position = pocketPosition,
                                                                               .score = 1,
                                                                               .obj = Ref<Node>(&marker),
                                                                               .pocketId = pocketId,
                                                                               .currentPocket = pocketId});
    showMultiplier(info, 1);
    // Pinned at once, so that the new widget need not wait for the next late frame to stand at its
    // pocket.
    pinMarker(info);
}

// The pointer leads into the list itself, so it must not be kept across an addition. It is null
// when no marker stands at that pocket.
RotatingBoardInfo* EventManager::getRotatingBoardInfoFromCurrent(int pocket) {
    const auto found = std::ranges::find(rotatingBoardInfo, pocket, &RotatingBoardInfo::currentPocket);
    return found == rotatingBoardInfo.end() ? nullptr : &*found;
}

void EventManager::addScoreForRotatingBoard(int pocketId, PieceColor color, Vec3 pocketPosition) {
    const RotatingBoardInfo* marker = getRotatingBoardInfoFromCurrent(pocketId);
    // The multiplier is read now, so a rotation that starts while the label flies cannot change
    // the points. A pocket without a marker counts once.
    const int points = event_rules::rotatingScore(color, marker ? marker->score : 1);
    startTask(startMovingAnim(pocketPosition, points));
}

Task EventManager::startMovingAnim(Vec3 pocketPosition, int points) {
    Node& copy = prefebRocketInPocket->instantiate(rocketLayer.get());
    const Ref<Node> flying(&copy);
    placeOverBoard(copy, pocketPosition);
    if (const Ref<Label> text = copy.getInChildren<Label>())
        text->setText(fmt::format("+{}", points));
    tween::scale(copy, 1.5f, 0.3f);
    co_await seconds(0.4f);
    // The label can vanish during any wait, so each step tests it again before touching it.
    if (flying)
        tween::scale(*flying, 1, 0.2f);
    co_await seconds(0.2f);
    const Vec3 from = flying ? flying->position() : Vec3(0);
    const Vec3 to = scoreEventRoatatingBoard->node().position();
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    // The distance cancels out, leaving 2 / 1.3, about 1.54 per second: each flight takes about
    // 0.65 s, near or far. The test avoids dividing by zero when the label already stands at its
    // goal.
    const float speed = distance > 0 ? 2 * distance / 1.3f / distance : 1;
    for (float t = 0; t < 1 && flying;) {
        t = std::min(1.0f, t + frameTime().delta * speed);
        flying->setPosition(from + (to - from) * t);
        co_await nextFrame();
    }
    // Outside the test for the label, so the points count even if the label was destroyed on its
    // way.
    currentRotatingBoardItemsCollected += points;
    scoreEventRoatatingBoard->setText(std::to_string(currentRotatingBoardItemsCollected));
    if (flying)
        flying->destroy();
}

Task EventManager::rotateRockets() {
    // The multipliers are chosen only while scoreSet is false, and the exchange sets it at once.
    // Later calls just move them, each value travelling with its marker.
    if (!std::exchange(scoreSet, true)) {
        for (RotatingBoardInfo& marker : rotatingBoardInfo) {
            marker.score = event_rules::rotatingMultiplier(marker.pocketId, marker.score);
            showMultiplier(marker, marker.score);
        }
    }
    // The starting places are copied first because the loop overwrites marker.position every
    // frame. The marker at pocket 0 heads for where pocket 1's marker stood, not for where it has
    // moved to since.
    std::array<Vec3, 4> finalPos{};
    for (const RotatingBoardInfo& marker : rotatingBoardInfo)
        if (marker.currentPocket >= 0 && marker.currentPocket < 4)
            finalPos[static_cast<std::size_t>(marker.currentPocket)] = marker.position;
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + frameTime().delta * rotationSpeed);
        for (RotatingBoardInfo& marker : rotatingBoardInfo) {
            const int from = marker.currentPocket;
            const int to = getNeighbourPocketIndex(from);
            if (from >= 0 && from < 4 && to >= 0 && to < 4)
                marker.position =
                    lerp(finalPos[static_cast<std::size_t>(from)], finalPos[static_cast<std::size_t>(to)], t);
        }
        co_await nextFrame();
    }
    // Renumbered only after the move, so a piece that falls meanwhile still scores with the marker
    // that began at its pocket.
    for (RotatingBoardInfo& marker : rotatingBoardInfo)
        marker.currentPocket = getNeighbourPocketIndex(marker.currentPocket);
}

void EventManager::rotatingBoardChallangeWon() {
    MatchResult::instance->userWonTheGame(false);
}

void EventManager::rotatingBoardChallangeLost() {
    MatchStatus& match = *MatchStatus::instance;
    // Once the match is decided, a lost run is neither reported nor offered for continuing.
    if (match.isWinLoseOccured)
        return;
    match.isBlockEventsForMessages = true;
    CustomAnalytics::EventFailed(EventHandler::Instance->getCurrentEvent().eventType);
    EventsUIManager::Instance->openEventHalfFailedPopUp();
}

} // namespace game
