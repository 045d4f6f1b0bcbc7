// An event match as its pockets and its bombs see it.
#pragma once

#include "game/core/match_types.h"
#include "game/prelude.h"

namespace game {

class HandPower;
class HeartPower;

/// What the board tells an event match of what fell and what blew up. The events' manager derives from it and sets
/// `rules` when it is created.
class EventPockets : public Component {
public:
    static inline Instance<EventPockets> rules;

    // What fell in this turn.
    bool isGotiInForEventChallange = false;
    bool isStrikerGoneForEventChallange = false;
    bool isStrikerGoneForRoatingBoard = false;
    bool isGotiInForRotatingEvent = false;

    /// A challenge level's pocket took the power-ups that lay in it.
    virtual void collectPowers(Ref<HeartPower> heart, Ref<HandPower> hand) = 0;
    virtual void challangeGotidDoNotTakeTaken(Node& fallen) = 0;
    virtual void challangeGotiBlastTaken(Node& fallen) = 0;
    virtual Task playBombBlastEffect(Vec3 position) = 0;
    virtual Task startDiyaShifAnimation(Vec3 pocketPosition) = 0;
    virtual void addRotatingBoardInfo(Vec3 pocketPosition, int pocketId) = 0;
    virtual void addScoreForRotatingBoard(int pocketId, PieceColor color, Vec3 pocketPosition) = 0;
};

} // namespace game
