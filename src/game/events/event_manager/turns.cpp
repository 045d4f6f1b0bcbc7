#include "game/events/event_manager.h"
#include "game/events/rules/event_scoring.h"
#include "game/match/match_set_up.h"

// What each step of a turn means to an event match: the hearts a challenge level's shot costs, its goal, and the end
// of a run on the rotating board.

namespace game {

void EventManager::turnHandedOver(bool followsShot) {
    ++currentTurnsGone;

    // Each heart breaks on its own, so that each is heard.
    if (match::isEventChallenge() && followsShot) {
        for (int lost = event_rules::heartsLostByShot(isGotiInForEventChallange, isGotiInForDoNotTakeChallange,
                                                      isStrikerGoneForEventChallange);
             lost > 0; --lost) {
            --currentEventChallangeLevelInfo.heartsGiven;
            challangeEventHearBreak();
        }
    }
    if (match::isRotatingBoard() &&
        event_rules::rotatingRunLost(isGotiInForRotatingEvent, isStrikerGoneForRoatingBoard, currentTurnsGone))
        rotatingBoardChallangeLost();

    isGotiInForEventChallange = false;
    isGotiInForDoNotTakeChallange = false;
    isStrikerGoneForEventChallange = false;
    isStrikerGoneForRoatingBoard = false;
    isGotiInForRotatingEvent = false;
}

void EventManager::piecesLanded(bool followsShot) {
    if (match::isEventChallenge() && followsShot && event_rules::heartsGone(currentEventChallangeLevelInfo.heartsGiven))
        challangeEventAllHeartsGone();
}

void EventManager::specialPuckCollected() {
    updateScoreEventChallange(++currentEventChallangeLevelInfo.currentCollected);
}

bool EventManager::levelWon() const {
    return event_rules::levelWon(currentEventChallangeLevelInfo.currentCollected,
                                 currentEventChallangeLevelInfo.totalSpecialPucksNeeded);
}

} // namespace game
