#pragma once

#include "game/core/match_types.h"
#include "game/core/stand_in.h"
#include "game/prelude.h"

#include <vector>

namespace game {

struct EventChallangeLevelInfo {
    /// The hearts left.
    int heartsGiven = 3;
    int totalSpecialPucksNeeded = 2;
    int currentCollected = 0;
};

/// The score multiplier that stands at one pocket of the rotating board.
struct RotatingBoardInfo {
    Vec3 position{};
    int score = 1;
    Ref<Node> obj;
    int pocketId = 0;
    int currentPocket = 0;
};

// TODO(events): the event variants of a match. No event match can be started, and the scene references stay empty.
class EventManager {
public:
    static inline AbsentStandIn<EventManager> instance;

    Ref<Node> hudEventChallanges;
    Ref<Node> hudRoatatingBoard;
    Ref<Node> gotiTargetPosEventChallange;
    Ref<Node> rotatingBoardBlackIconImage;
    Ref<Node> rotatingBoardWhiteIconImage;
    Picture eventChallangeSpecialSprite;
    Picture eventChallangeDoNotTakeSprite;

    int currentEventChallangeLevel = 0;
    EventChallangeLevelInfo currentEventChallangeLevelInfo;
    std::vector<RotatingBoardInfo> rotatingBoardInfo;
    int currentTurnsGone = 0;

    // What fell in this turn.
    bool isGotiInForEventChallange = false;
    bool isGotiInForDoNotTakeChallange = false;
    bool isStrikerGoneForEventChallange = false;
    bool isStrikerGoneForRoatingBoard = false;
    bool isGotiInForRotatingEvent = false;

    void layoutEventChallanges() {}
    void updateScoreEventChallange(int /*score*/) {}
    void challangeEventHearBreak() {}
    void challangeEventAllHeartsGone() {}
    void ContinueChallenge(int /*numberOfHeartsGiven*/) {}
    void challangeGotiBlastTaken(Node& /*fallen*/) {}
    void challangeGotidDoNotTakeTaken(Node& /*fallen*/) {}
    Task playBombBlastEffect(Vec3 /*position*/) { co_return; }
    Task startDiyaShifAnimation(Vec3 /*pocketPosition*/) { co_return; }

    void addRotatingBoardInfo(Vec3 /*pocketPosition*/, int /*pocketId*/) {}
    void addScoreForRotatingBoard(int /*pocketId*/, PieceColor /*color*/, Vec3 /*pocketPosition*/) {}
    void rotatingBoardChallangeWon() {}
    void rotatingBoardChallangeLost() {}
    Task rotateRockets() { co_return; }
};

} // namespace game
