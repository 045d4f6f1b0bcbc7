/*
 * Runs the tutorial shown until isFtueComplete is set. After the welcome panel, a looping
 * demonstration slides the knob and carries the striker along. StopMovehandPos ends that loop, and
 * LeftStrikerMove starts a second one that draws sample aims until StopMoveArrow. Finishing and
 * skipping leave by the same path, which marks the tutorial complete and loads a game against the
 * computer. The loops are endless tasks, so each runs until its handle is stopped or restarted.
 */
#include "game/match/ftue_manager.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "game/ads_analytics/reports.h"
#include "game/ai/carrom_ai.h"
#include "game/backend/http_request_handler.h"
#include "game/core/audio_manager.h"
#include "game/core/loading_manager.h"
#include "game/core/match_seats.h"
#include "game/core/match_status.h"
#include "game/core/save_load.h"
#include "game/core/screen_hand_over.h"
#include "game/match/facets/match_board.h"
#include "game/match/online_room.h"
#include "game/physics/striker.h"
#include "game/physics/striker_turn.h"

namespace game {
namespace {

// Where the striker rides while it follows the demonstration.
constexpr float REFRENCE_STRIKER_Y = 0.11f;
constexpr float REFRENCE_STRIKER_Z = -0.767f;

constexpr float sliderEnd = 2;
constexpr float placeHereDelay = 5;
constexpr float handScale = 0.06f;
constexpr float handHeight = 0.04f;

/// The aim demonstration runs from each pose to the next. Lengths beyond a full pull are cut by the striker.
struct AimPose {
    // Measured from +x towards +z, so 90 points straight up the board from the bottom baseline.
    float degrees;
    float length;
    // Must be above zero, because MoveArrow divides by it.
    float secondsToNext;
};
// One round takes 6 seconds: pull back at 70 degrees, sweep to 20, across to 120, return to 70,
// then let the pull shrink to 0 as the list wraps.
constexpr std::array<AimPose, 5> aimPoses{{{70, 0, 1}, {70, 1, 1}, {20, 1, 2}, {120, 1, 1}, {70, 1, 1}}};

// Halfway from {70, 1} to {20, 1} the angle is 45 degrees and the length 1, so the drag ends about
// (0.71, 0, 0.71) from the striker.
void showAim(Vec3 striker, const AimPose& from, const AimPose& to, float share) {
    const float angle = lerp(from.degrees, to.degrees, share) * degreesToRadians;
    const Vec3 ahead = Vec3(std::cos(angle), 0, std::sin(angle)) * lerp(from.length, to.length, share);
    Striker::inst->pressedAndDragged(striker, striker + ahead);
}

} // namespace

SCENE_COMPONENT(FTUEManager);

void FTUEManager::describe(Fields& fields) {
    SCENE_FIELDS(FTUETutorial, FTUECongratulation, skipUi, FTUE_MessageObj, pleaseWaitObject, tryYourSelfObject);
    SCENE_FIELDS(strikerUI, strikerHandPosition, transitionTime, handInStrikerObject, pieceStartPosition,
                 coffetiParticleFTUE, placeHereObject);
    SCENE_HANDLER(Button_FTUE_Continue);
    SCENE_HANDLER(Button_FTUE_Congratulation);
    SCENE_HANDLER(ButtonSkipYes);
    SCENE_HANDLER(ButtonSkipNo);
    SCENE_HANDLER(ShowObjectPlaceHere);
}

void FTUEManager::onStart() {
    if (SaveLoad::savedGames.isFtueComplete)
        return;
    MatchStatus& match = *MatchStatus::instance;
    MatchBoard& table = *MatchBoard::instance;
    table.computerPlayer().InstantiatePiece(PieceColor::BLACK_PIECE_ID, pieceStartPosition)->setActive(false);
    // Stays set until the slide demonstration starts, whose first pass also reads it to know that
    // it is the first.
    match.isBlockEventsForMessages = true;
    AudioManager::_obj->Play_PopupClose();
    FTUETutorial->setActive(true);
}

void FTUEManager::Button_FTUE_Continue() {
    AudioManager::_obj->Play_ButtonClick();
    MatchBoard::instance->tutorialSkipButton().setActive(true);
    FTUETutorial->setActive(false);
    strikerHandPosition->setActive(true);
    Active_MessageText(Message::Slide);
    startTask(slideDemonstration, MovehandAndStriker());

    // A child of the striker, so the offsets that MoveHand sets are relative to it.
    handPos = handInStrikerObject->instantiate(&Striker::inst->node());
    handPos->setLocalScale(handScale);
}

void FTUEManager::Active_MessageText(Message message) {
    // The message's value is its index in FTUE_MessageObj, so the scene's list has to keep the
    // order of the enum.
    for (std::size_t i = 0; i < FTUE_MessageObj.size(); ++i)
        FTUE_MessageObj[i]->setActive(static_cast<Message>(i) == message);
}

// --- Sliding ---

Task FTUEManager::MovehandAndStriker() {
    for (;;) {
        // The exchange reads the flag and lifts the block in one step. The first pass gets true
        // and asks the player to wait; later passes get false and invite them to try.
        const bool isFirstRun = std::exchange(MatchStatus::instance->isBlockEventsForMessages, false);
        pleaseWaitObject->setActive(isFirstRun);
        tryYourSelfObject->setActive(!isFirstRun);
        isUIStrikerMove = true;
        co_await slideTo(sliderEnd, transitionTime, 0.2f);
        // Twice the time for twice the distance, from 2 to -2, keeps the average speed of the
        // other moves.
        co_await slideTo(-sliderEnd, 2 * transitionTime, 0.2f);
        co_await slideTo(0, transitionTime, 0.5f);
    }
}

// Moves only the knob and the hand; the striker on the board follows through onPhysicsStep. The
// wait covers the move and a rest after it.
Task FTUEManager::slideTo(float x, float duration, float pause) {
    for (const Ref<Node>& node : {strikerUI, strikerHandPosition})
        tween::property(*node, Property::X, PropertyValue(x), duration);
    co_await seconds(duration + pause);
}

void FTUEManager::onPhysicsStep() {
    if (isUIStrikerMove)
        StrikerTurn::instance->setStrikerPosition({strikerUI->position().x, REFRENCE_STRIKER_Y, REFRENCE_STRIKER_Z});
}

void FTUEManager::StopMovehandPos() {
    tryYourSelfObject->setActive(false);
    pleaseWaitObject->setActive(MatchStatus::instance->isBlockEventsForMessages);
    // Cleared so that onPhysicsStep no longer overwrites the striker's position with the knob's.
    isUIStrikerMove = false;
    slideDemonstration.stop();
    strikerHandPosition->setActive(false);
    // A move that went on would wrestle the player for the knob.
    tween::kill(*strikerUI);
    strikerUI->setAnchoredPosition({0, strikerUI->anchoredPosition().y});
}

void FTUEManager::ShowObjectPlaceHere() {
    // A repeated call starts the wait over, so the hint counts from the latest one.
    restartTask(placeHereWait, ActivePlaceHereObject());
}

Task FTUEManager::ActivePlaceHereObject() {
    co_await seconds(placeHereDelay);
    placeHereObject->setActive(true);
}

void FTUEManager::StopCorutinuePlaceHere() {
    // Stopping the wait as well as hiding the hint keeps it from appearing later.
    placeHereWait.stop();
    placeHereObject->setActive(false);
}

// --- Aiming ---

void FTUEManager::LeftStrikerMove() {
    StopCorutinuePlaceHere();
    Active_MessageText(Message::Aim);
    // Needs the hand that Button_FTUE_Continue creates, so that step must come first.
    handPos->setActive(true);
    for (const Ref<Node>& piece : MatchBoard::instance->computerPlayer().tmpAllPieces)
        piece->setActive(true);
    restartTask(aimDemonstration, MoveArrow());
}

Task FTUEManager::MoveArrow() {
    for (;;) {
        // Read once per run, so the aims start from where the striker stood when the task began.
        const Vec3 striker = Striker::inst->node().position();
        for (std::size_t i = 0; i < aimPoses.size(); ++i) {
            const AimPose& from = aimPoses[i];
            // The share stays within 0 to 1. Half a second into the 2-second sweep from 20 to 120
            // it is 0.25, which gives 45 degrees.
            for (float time = 0; time <= from.secondsToNext; time += frameTime().delta) {
                showAim(striker, from, aimPoses[(i + 1) % aimPoses.size()], time / from.secondsToNext);
                co_await nextFrame();
            }
        }
    }
}

void FTUEManager::MoveHand(Vec3 arrowOffset, float angle) {
    if (!handPos)
        return;
    // Negated to put the hand opposite the arrow, where the pull is: an offset of (0.3, 0, 0.5)
    // puts it at (-0.3, 0.04, -0.5).
    handPos->setLocalPosition({-arrowOffset.x, handHeight, -arrowOffset.z});
    handPos->setLocalEuler({90, angle, arrowOffset.x == 0 ? 160 : -90});
}

void FTUEManager::StopMoveArrow(bool openMenu) {
    // With false, the demonstration ends but the current message stays.
    if (openMenu)
        Active_MessageText(Message::Shoot);
    if (handPos)
        handPos->setActive(false);
    aimDemonstration.stop();
}

void FTUEManager::ResetPiecePos() const {
    for (const Ref<Node>& piece : MatchBoard::instance->computerPlayer().tmpAllPieces)
        if (piece)
            piece->setLocalPosition(pieceStartPosition);
}

// --- The end ---

void FTUEManager::Open_CongratulationPanel() {
    MatchBoard::instance->tutorialSkipButton().setActive(false);
    AudioManager::_obj->Play_PopupClose();
    Active_MessageText(Message::None);
    FTUECongratulation->setActive(true);
}

void FTUEManager::Button_FTUE_Congratulation() {
    AudioManager::_obj->Play_ButtonClick();
    FTUE_MATCH_START = true;
    reportTutorialEvent(TutorialEvent::Congratulated);
    MatchSeats::current().setGameMode(MatchMode::TWO_PLAYER_WITH_AI);
    SaveLoad::savedGames.setIsFtueComplete(true);
    ScreenHandOver::current().isFtueCompleted = true;
    OnlineRoom::resetGameVars();
    LoadingManager::instance->ActiveLoadingScreeen(true, "NewGame", false, false);
    HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::UPDATE_PROFILE_ECONOMY);
}

void FTUEManager::openSkipUi() {
    // The demonstrations keep running behind this popup, so ButtonSkipNo has nothing to resume.
    skipUi->setActive(true);
}

void FTUEManager::ButtonSkipNo() {
    skipUi->setActive(false);
    AudioManager::_obj->Play_ButtonClick();
}

void FTUEManager::ButtonSkipYes() {
    reportTutorialEvent(TutorialEvent::Skipped);
    // Shares the normal ending, so a skipped tutorial reports Skipped and then Congratulated.
    Button_FTUE_Congratulation();
    MatchBoard::instance->tutorialSkipButton().setActive(false);
}

} // namespace game
