#pragma once

#include "game/core/match_types.h"
#include "game/match/event_board.h"
#include "game/prelude.h"

#include <array>
#include <vector>

namespace game {

/// One level of the challenge event: how many hearts it gives and how many special pucks it wants.
struct EventChallangeLevelInfo {
    /// During play, the hearts left.
    int heartsGiven = 3;
    int totalSpecialPucksNeeded = 2;
    int currentCollected = 0;
};

/// A level in the match scene, named by its number. Its children carry the pieces and pockets, in layout order.
class EventChallangeLevel : public Component {
public:
    EventChallangeLevelInfo info;

    void describe(Fields& fields) override;
};

/// One piece of a level, by the colour ids of the pieces: black 0, white 1, red 2, special 4, bomb 5, do-not-take 6.
class EventChallangeAdder : public Component {
public:
    PieceColor color = PieceColor::BLACK_PIECE_ID;
    bool isBombType = false;
    float blastVelocity = 2;
    float blastRadious = 0.2f;

    void describe(Fields& fields) override;
};

/// One pocket of a level.
class EventChallangePocketAdder : public Component {
public:
    enum POCKETSIZE { EAZY, MEDIUM, HARD };
    POCKETSIZE sizeOfPocket = EAZY;

    void describe(Fields& fields) override;
};

/// The score multiplier that stands at one pocket of the rotating board.
struct RotatingBoardInfo {
    /// Where it stands now, in the world.
    Vec3 position{};
    int score = 1;
    /// The marker over the board, which shows "x" and the multiplier.
    Ref<Node> obj;
    /// The pocket where it was made: its identity.
    int pocketId = 0;
    int currentPocket = 0;
};

/// The event variants of a match: the challenge levels on the circular board, and the rotating board with its moving
/// multipliers. This lays the levels out, keeps the hearts and the scores on show, judges each turn by the event's
/// rules, and ends a run.
class EventManager : public EventBoard {
public:
    static inline engine::Instance<EventManager> instance;
    static EventManager* getInstance() { return instance.get(); }

    Ref<Node> squareBoardRef, circularBoardRef;
    Ref<Node> prefebOfEventChallangeSpecialPuck, prefebOfEventChallangeBombPuck, prefebOfEventChallangeDoNotTakePuck;
    Ref<Node> prefebOfBombBlast, prefebPocket, prefebParentRefrence;
    Ref<Slider> targetSliderEventChallanges;
    Ref<Label> scoreEventChallanges;
    /// One a heart slot: the whole heart, and the mark shown once it broke.
    std::vector<Ref<Node>> heartAnimator, heartEventChallanges;
    Ref<Node> diyaShiftPrefeb, diyaShiftDestination;

    Ref<Node> prefebRocketInPocket, rocketLayer;
    Ref<Label> scoreEventRoatatingBoard;

    /// The laid-out level, as it stands in play.
    EventChallangeLevelInfo currentEventChallangeLevelInfo;
    std::vector<RotatingBoardInfo> rotatingBoardInfo;
    /// Turn hand-overs of this match, the one at its start included.
    int currentTurnsGone = 0;
    int currentRotatingBoardItemsCollected = 0;
    bool scoreSet = false;

    // What fell in this turn.
    bool isGotiInForDoNotTakeChallange = false;

    void describe(Fields& fields) override;

    // A turn, by the event's rules; see event_manager/turns.cpp
    void turnHandedOver(bool followsShot) override;
    void piecesLanded(bool followsShot) override;
    void specialPuckCollected() override;
    bool levelWon() const override;

    // The end of an event match, and its pause; see event_manager/results.cpp
    void matchEnded(bool won) override;
    void openPauseView() override;

    // The challenge levels; see event_manager/levels.cpp
    void layoutEventChallanges();
    void updateScoreEventChallange(int score);
    void challangeEventHearBreak();
    void challangeEventAllHeartsGone();
    void ContinueChallenge(int numberOfHeartsGiven);
    void collectPowers(Ref<HeartPower> heart, Ref<HandPower> hand) override;
    void challangeGotidDoNotTakeTaken(Node& fallen) override;
    void challangeGotiBlastTaken(Node& /*fallen*/) override {}
    Task playBombBlastEffect(Vec3 position) override;
    Task startDiyaShifAnimation(Vec3 pocketPosition) override;
    bool hasLevel() const { return isLevelLaidOut_; }
    int heartSlots() const { return static_cast<int>(heartAnimator.size()); }

    // The rotating board; see event_manager/rotating_board.cpp
    void addRotatingBoardInfo(Vec3 pocketPosition, int pocketId) override;
    void addScoreForRotatingBoard(int pocketId, PieceColor color, Vec3 pocketPosition) override;
    void rotatingBoardChallangeWon() override;
    void rotatingBoardChallangeLost();
    Task rotateRockets() override;
    static int getNeighbourPocketIndex(int index);

private:
    void onCreate() override;
    void onStart() override;
    void onLateFrame() override;

    Task HeartBreakAnimation();
    Task startMovingAnim(Vec3 pocketPosition, int points);
    RotatingBoardInfo* getRotatingBoardInfoFromCurrent(int pocket);
    void pinMarker(const RotatingBoardInfo& marker) const;
    void placeOverBoard(Node& widget, Vec3 world) const;
    static void setShownIfAny(const Ref<Node>& node, bool shown);

    bool isLevelLaidOut_ = false;
    TaskHandle heartBreak_;
};

} // namespace game
