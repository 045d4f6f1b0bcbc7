/*
 * Brings a freshly loaded match scene to its first turn. onStart settles which network layer is
 * used, dresses the board, chooses the display for the mode, places the strikers and only then
 * lets callStartTurn wait for them. Three seconds later ShowFirstBlackMessage shows the goal and,
 * online, deals with the users who left while the scene was loading. RoomActors keeps those users
 * in usersLeft until then.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/audio_manager.h"
#include "game/core/debug.h"
#include "game/core/loading_manager.h"
#include "game/core/match_choices.h"
#include "game/core/match_seats.h"
#include "game/core/save_load.h"
#include "game/core/server_settings.h"
#include "game/items/aim_booster_state.h"
#include "game/match/challenge_levels.h"
#include "game/match/event_board.h"
#include "game/match/game_manager.h"
#include "game/match/match_analytics.h"
#include "game/match/match_set_up.h"
#include "game/match/online_room.h"
#include "game/match/room_popups.h"
#include "game/match/rules/seats.h"
#include "game/online/multiplyer_handling.h"
#include "game/online/room_actors.h"
#include "game/physics/custom_physics_manager.h"
#include "platform/preferences.h"

#include <utility>

namespace game {
namespace {

constexpr float goalStripDelay = 3; // until the opening banner has gone

/// The easy computer errs less as this count grows.
void countEasyMatch() {
    constexpr const char* key = "totalGamesEazy";
    // Only offline easy matches count, and only once isFtueComplete is set. The first stores 0,
    // the second 1.
    if (match::isOnline() || MatchChoices::current().DifficultyMode != Difficulty::EAZY_DIFFICULTY_MODE ||
        !SaveLoad::savedGames.isFtueComplete)
        return;
    platform::Preferences& preferences = platform::preferences();
    preferences.setInt(key, preferences.hasKey(key) ? preferences.getInt(key) + 1 : 0);
}

void styleScore(Label& score, Image& puck, platform::TextAlign besidePuck) {
    constexpr float pointsSize = 56;
    constexpr float twoSeatFractionSize = 48;
    constexpr float fourSeatFractionSize = 36;

    const bool fourSeats = GameManager::is4x4Mode();
    const bool fraction = match::isFreeStyle();
    puck.setEnabled(!fraction);
    // The longer text takes the puck's room. Its node stays, as the place that pieces fly to.
    if (fraction)
        puck.node().setSize(Vec2(0));
    // Plain points get 56 in either display; a fraction gets 48 with two seats and 36 with four.
    score.setFontSize(!fraction ? pointsSize : fourSeats ? fourSeatFractionSize : twoSeatFractionSize);
    if (!fourSeats)
        score.align = fraction ? platform::TextAlign::Center : besidePuck;
}

} // namespace

bool MatchOnlineTurns::is4x4Mode() {
    return rules::hasFourSeats(match::mode());
}

// The pieces are laid out after this, so they can wear the puck sets that are chosen here.
void GameManager::onStart() {
    useNewMultiplayerSystem = OnlineRoom::speaksNewerLayer();
    Debug::Log("useNewMultiplayerSystem :{}", useNewMultiplayerSystem);

    ChallengePowerUps::isHandCarrying = false;
    AimBoosterState::AIM_BOOSTER_DIAMOD = ServerSettings::Deafult_Booster;
    countEasyMatch();
    if (ChallengeLevels::levels)
        ChallengeLevels::levels->matchStarted();
    match::reportStart();
    CustomPhysicsManager::inst->turnSimulationData.reset();

    AudioManager::_obj->Stop_SearchingPlayer();
    LoadingManager::instance->DeActiveLoadingScreen();

    SetPieceImagesAll();
    dressBoard();
    if (match::isChallenge())
        setUpChallenge();
    setUpView();
    setUpHud();
    showAddFriendButtons();

    placeStrikers();
    startTask(callStartTurn());
    callAfter(goalStripDelay, [this] { ShowFirstBlackMessage(); });
    startFirstEffect();

    // Comes last, so this device is not marked ready before its display is set up.
    if (canUseNewMultiplayerSystem())
        multiplyer->markReady();
}

Task GameManager::callStartTurn() {
    // The task yields a frame at a time until strikersSet equals the seat count, 4 in a four-seat
    // match, so the strikers may arrive over several frames.
    while (strikersSet != match::seatCount())
        co_await nextFrame();
    setState(TURN_TO_SHOOT);
}

void GameManager::setUpHud() {
    // A challenge or a mode with one seat has no teams to score, so both score displays are off
    // and setUpScores is skipped.
    const bool scoresTeams = !match::isChallenge() && !rules::hasOneSeat(match::mode());
    hud1v1->setActive(scoresTeams && !is4x4Mode());
    hud2v2->setActive(scoresTeams && is4x4Mode());
    // match::setActive is used for fields that a scene may leave empty; the two score displays
    // above are required and are called directly.
    match::setActive(hudChallanges, match::isChallenge());
    match::setActive(ftueParentObject, match::isTutorial());
    showMatchButtons(!match::isTutorial()); // its only way out is to skip it
    match::setActive(EventBoard::board->hudEventChallanges, match::isEventChallenge());
    match::setActive(EventBoard::board->hudRoatatingBoard, match::isRotatingBoard());
    if (scoresTeams)
        setUpScores();
}

void GameManager::setUpScores() {
    using platform::TextAlign;
    if (is4x4Mode()) {
        freeStyle4v4Group->setActive(match::isFreeStyle());
        styleScore(*fourPlayersLeftUserScoreText, *leftScoreFourPlayerTransitionPosition, TextAlign::Left);
        styleScore(*fourPlayersRightUserScoreText, *rightScoreFourPlayerTransitionPosition, TextAlign::Right);
    } else {
        freeStyle2v2Group->setActive(match::isFreeStyle());
        styleScore(*twoPlayersLeftUserScoreText, *leftScoreTransitionPosition, TextAlign::Left);
        styleScore(*twoPlayersRightUserScoreText, *rightScoreTransitionPosition, TextAlign::Right);
    }
    // No queen has been covered yet, so neither side may start with her image showing.
    hideQueenImages();
}

void GameManager::ShowFirstBlackMessage() {
    startTask(Active_BlackMessagesStrip(goalStrip()));
    if (match::isOnline())
        handleUsersLeftWhileLoading();
    // callRematch raised this; online it comes down only after the users who left during loading
    // have been handled.
    isRematchStarting = false;
}

void GameManager::handleUsersLeftWhileLoading() {
    // The exchange empties the shared list before the loop, so no entry is handled twice and a
    // user added meanwhile cannot disturb the loop.
    const std::vector<int> seatsLeft = std::exchange(RoomActors::current().usersLeft, {});
    for (const int userId : seatsLeft)
        RoomPopups::popups->OnPlayerLeftRoomImpl(userId);

    if (seatsLeft.empty() || !canUseNewMultiplayerSystem())
        return;
    multiplyer->initReconnctTimer();
    // All seats are refreshed, not just those in the list, so each flag agrees with what
    // isPlayerActive says now.
    for (UsersInfo& seat : MatchSeats::current().usersInfo)
        seat.setConnected(MultiplyerHandling::isPlayerActive(seat.userId));
}

} // namespace game
