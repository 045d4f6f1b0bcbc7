// An event match as the match's turns see it: the challenge levels' hearts and goal, the rotating board's run, and the
// event's views over the match.
#pragma once

#include "game/physics/event_pockets.h"

namespace game {

/// What the match asks of the event that it plays, and tells it at each step of a turn. The event's rules (what a shot
/// costs in hearts, when a level is won, when a run of the rotating board ends) are the event's own. The events'
/// manager derives from it and sets `board` when it is created.
class EventBoard : public EventPockets {
public:
    static inline Instance<EventBoard> board;

    /// Where a challenge level's special pucks fly to when they score.
    Ref<Node> gotiTargetPosEventChallange;
    /// The event's part of the match's display, shown only in its own mode.
    Ref<Node> hudEventChallanges, hudRoatatingBoard;
    /// The rotating board's colour icons, where the scene has them.
    Ref<Node> rotatingBoardBlackIconImage, rotatingBoardWhiteIconImage;
    Picture eventChallangeSpecialSprite = "events/puck_special";
    Picture eventChallangeDoNotTakeSprite = "events/puck_forbidden";
    /// The level being played, from 0.
    int currentEventChallangeLevel = 0;

    /// A turn has been handed over; `followsShot` is false for the first hand-over of the match. The hearts that a
    /// challenge level's shot cost break, a run of the rotating board that the shot lost ends, and what fell is
    /// forgotten.
    virtual void turnHandedOver(bool followsShot) = 0;
    /// The pieces of a turn have landed: a challenge level whose hearts are gone ends.
    virtual void piecesLanded(bool followsShot) = 0;
    /// A challenge level's special puck has reached the score display.
    virtual void specialPuckCollected() = 0;
    /// Whether the challenge level has all the special pucks it asks.
    virtual bool levelWon() const = 0;
    virtual void rotatingBoardChallangeWon() = 0;
    /// The rotating board's markers move on to their next pockets.
    virtual Task rotateRockets() = 0;

    /// An event match has its result: the event settles its ticket and opens the view that follows.
    virtual void matchEnded(bool won) = 0;
    /// What the match's quit and home buttons open in an event match.
    virtual void openPauseView() = 0;
};

} // namespace game
