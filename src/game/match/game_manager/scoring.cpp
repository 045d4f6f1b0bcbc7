/*
 * Turns pocketed pieces into points, another shot and the end of the match. piecePockteted1
 * settles the right to shoot again, piecePockteted2 counts a piece once it has arrived, and
 * addScoreForRed counts a covered queen; the last two may then end the match. A second set of
 * counters answers the same question for a pre-simulated shot and must be refilled by
 * resetSimlationData before each one. scoreHelperNewList records who took what and can be sent
 * whole to another device.
 */
#include "game/core/audio_manager.h"
#include "game/core/match_kind.h"
#include "game/match/event_board.h"
#include "game/match/game_manager.h"
#include "game/match/match_analytics.h"
#include "game/match/match_set_up.h"
#include "game/match/online_room.h"
#include "game/match/rules/shot_verdict.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/piece_id_generator.h"

namespace game {
namespace {

using enum MatchOutcome;

/// Pieces that are still in flight count as being on the board.
rules::BoardCensus countBoard() {
    rules::BoardCensus board;
    for (const Ref<CustomRigidbody>& body : CustomPhysicsManager::inst->allBodies) {
        if (!body->isStriker)
            board.add(body->node().get<PieceIdGenerator>()->getPieceColorId());
    }
    return board;
}

rules::BoardCensus countSimulatedBoard(std::span<const Disc> discs) {
    rules::BoardCensus board;
    // The caller has to mark a disc as pocketed before asking, or it still counts as on the board.
    for (const Disc& disc : discs) {
        if (!disc.isStriker && !disc.isPocketedSimulated)
            board.add(static_cast<PieceColor>(disc.colorSimulated));
    }
    return board;
}

} // namespace

int GameManager::getMaxFreeStyleScore() {
    constexpr int lastShortArena = 1;
    if (!isOnlineOneOnOne(match::mode()))
        return rules::fullFreeStyleTarget;
    // Arena 1 between strangers plays to the short target and arena 2 to the full one. Friends
    // play to the full one in any arena, provided that the devices share a version.
    const bool betweenFriends = MatchKind::current().isPlayWithFriendMode && OnlineRoom::peersShareVersion();
    return betweenFriends || OnlineRoom::arena() > lastShortArena ? rules::fullFreeStyleTarget
                                                                  : rules::shortFreeStyleTarget;
}

void GameManager::piecePockteted1(PieceIdGenerator& piece) {
    if (rules::earnsAnotherShot(piece.getPieceColorId(), shooterColor())) {
        // Nothing here sets it back to false, so an opponent's piece in the same shot does not
        // take the earned one away.
        repeatChance = true;
        OnlineRoom::botRemarkOnOwnPot();
    } else {
        OnlineRoom::botRemarkOnOpponentsPot();
    }
}

/// A piece has reached the score display.
void GameManager::piecePockteted2(PieceIdGenerator& piece) {
    if (match::isEventChallenge() && piece.actualColorId == PieceColor::EVENT_CHALLANGE_SPECIAL_PUCK) {
        EventBoard::board->specialPuckCollected();
    } else if (match::isChallenge()) {
        countChallengePiece();
    } else {
        // The piece's colour id picks the team and its actualColorId the value, as the two may
        // differ.
        scoreOfTeam(isFirstTeam(piece.getPieceColorId())) += rules::pieceValue(match::playType(), piece.actualColorId);
    }
    scoreHelperNewList.push_back({whichUserIdHasTurn, piece.actualColorId});
    updateScoreUi();

    if (match::isRotatingBoard() || match::isEventChallenge())
        endEventIfWon();
    else
        endMatchWith(outcomeOfBoard());
}

/// The queen has been covered. She is worth points in free style only.
void GameManager::addScoreForRed() {
    scoreHelperNewList.push_back({whichUserIdHasTurn, PieceColor::RED_PIECE_ID});
    AudioManager::_obj->Play_QueenCoverSuccessfull();
    activateBlackStripMsg(Strip::QueenCovered);

    if (match::isFreeStyle())
        scoreOfTeam(isFirstTeamUserId(whichUserIdHasTurn)) += rules::freeStyleQueenValue;
    if (match::isChallenge())
        countChallengePiece();
    // In these modes the queen can finish the match by herself, since she adds to the score or to
    // the pieces taken.
    if (match::isFreeStyle() || match::isChallenge())
        endMatchWith(outcomeOfBoard());
    updateScoreUi();
}

MatchOutcome GameManager::outcomeOfBoard() const {
    if (match::isChallenge())
        return targetPieces == 0 && currentStrike > 0 ? MY_TEAM_WON : NO_ONE_WON;
    if (match::isFreeStyle())
        return rules::freeStyleOutcome(firstTeamScore, secondTeamScore, getMaxFreeStyleScore());
    const std::optional<PieceColor> cleared = countBoard().clearedColor();
    if (!cleared)
        return NO_ONE_WON;
    // Told from this device's side: the same cleared colour is a win on one device and a loss on
    // its opponent's.
    return *cleared == match::me().targetPieceId ? MY_TEAM_WON : OPPONENET_TEAM_WON;
}

void GameManager::endEventIfWon() {
    EventBoard& event = *EventBoard::board;
    if (match::isRotatingBoard() && countBoard().pieces == 0) {
        match::reportRotatingBoardWin();
        event.rotatingBoardChallangeWon();
    } else if (match::isEventChallenge() && event.levelWon()) {
        match::reportEventLevelWin();
        userWonTheGame(false);
    }
}

// --- The same questions about a shot that is only being pre-simulated ---

void GameManager::resetSimlationData() {
    totalPicesToTakeSimulation = targetPieces;
    totalStrikesSimulated = currentStrike;
    firstTeamScoreSimulated = firstTeamScore;
    secondTeamScoreSimulated = secondTeamScore;
}

bool GameManager::piecePocktetedSimulation(const Disc& piece, std::span<const Disc> bodyList) {
    // Each call takes one piece off the count. With 2 left the first call answers false and the
    // second true, if totalStrikesSimulated is above zero.
    if (match::isChallenge())
        return --totalPicesToTakeSimulation == 0 && totalStrikesSimulated > 0;

    const rules::BoardCensus board = countSimulatedBoard(bodyList);
    if (match::isRotatingBoard())
        return board.pieces == 0;
    // The queen must be gone as well as one colour. The answer says that the match would end, not
    // for whom.
    if (!match::isFreeStyle())
        return !board.hasQueen && board.clearedColor();

    int& score = isFirstTeamUserId(whichUserIdHasTurn) ? firstTeamScoreSimulated : secondTeamScoreSimulated;
    score += rules::pieceValue(match::playType(), static_cast<PieceColor>(piece.actualColorSimulated));
    return rules::freeStyleOutcome(firstTeamScoreSimulated, secondTeamScoreSimulated, getMaxFreeStyleScore()) !=
           NO_ONE_WON;
}

// --- The score list, for a device that has fallen behind ---

GameManager::Bytes GameManager::serilizeScoreHelpers() const {
    return ScoreHelpersPayload::write(scoreHelperNewList);
}

void GameManager::deserilizeScoreHelpers(std::span<const std::uint8_t> data) {
    // A payload that cannot be read leaves the device's own list as it was.
    if (auto received = ScoreHelpersPayload::read(data))
        scoreHelperNewList = std::move(*received);
}

} // namespace game
