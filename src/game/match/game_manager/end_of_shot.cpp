/*
 * Gathers what happened during a shot, has it judged, and carries out the verdict. clarFaul takes
 * over the fallen pieces and the foul flag, leaving both reset for the next shot, and keeps the
 * state of the queen's cover from one shot to the next. queueFlights then gives each piece its
 * destination, with the physics manager's list of reserved spots shared by the steps that need a
 * free place.
 */
#include "engine/ui/image.h"
#include "game/ai/carrom_ai.h"
#include "game/core/audio_manager.h"
#include "game/match/event_board.h"
#include "game/match/game_manager.h"
#include "game/match/match_reports.h"
#include "game/match/match_set_up.h"
#include "game/match/rules/free_spot.h"
#include "game/match/rules/seats.h"
#include "game/match/rules/shot_verdict.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/piece_id_generator.h"

#include <utility>

// Puts a finished shot before the referee (rules/shot_verdict.h), and queues a flight for each piece that has to move.
// Points are counted when the flights land.

namespace game {
namespace {

using enum PieceTransition::Type;
using rules::PieceFate;

PieceColor colorOf(const Node& piece) {
    return piece.get<PieceIdGenerator>()->getPieceColorId();
}

std::vector<PieceColor> colorsOnBoard() {
    std::vector<PieceColor> colors;
    for (const Ref<CustomRigidbody>& body : CustomPhysicsManager::inst->allBodies) {
        // Disabled bodies and the striker do not count as pieces left on the board.
        if (body->isEnable && !body->isStriker)
            colors.push_back(colorOf(body->node()));
    }
    return colors;
}

/// Keeps a spot from being handed out twice before the first piece has landed on it.
Vec3 reserve(Vec3 spot) {
    CustomPhysicsManager::inst->lastList.list.push_back(spot);
    return spot;
}

} // namespace

void GameManager::clarFaul() {
    std::vector<Ref<Node>> fallen = std::exchange(picesPicketed, {});
    // Filtering has to come before the facts are built: fallen, shot.fallen and verdict.fates are
    // matched by index. Removing a piece later would give its neighbours the wrong fate.
    std::erase_if(fallen, [](const Ref<Node>& piece) { return !piece || !piece->get<PieceIdGenerator>(); });

    rules::ShotFacts shot{.shooterColor = shooterColor(),
                          .strikerFell = std::exchange(isFaul, false),
                          .leftOnBoard = colorsOnBoard(),
                          .cover = {isTryingForCover, stepsToTryForRed},
                          .rotatingBoard = match::isRotatingBoard()};
    for (const Ref<Node>& piece : fallen)
        shot.fallen.push_back({colorOf(*piece), piece->get<CustomRigidbody>()->collisionTime});

    const rules::ShotVerdict verdict = rules::judgeShot(shot);
    // The cover state goes into the next shot's facts, so it has to be written back even if no
    // queen fell this time.
    isTryingForCover = verdict.cover.pending;
    stepsToTryForRed = verdict.cover.shotsSinceFall;
    discardCover = verdict.ownPiecesFellFirst;
    // A foul takes the extra turn away; without one, repeatChance stays as it was.
    if (verdict.foul)
        repeatChance = false;
    if (verdict.queenAwaitsCover)
        activateBlackStripMsg(Strip::CoverTheQueen);
    // Each device reports only the shots of its own seat.
    if (isOwnOnlineTurn())
        MatchReports::ownShotScored(verdict.ownPiecesScored, verdict.queenCovered);

    queueFlights(fallen, verdict);
}

/// Every device queues in this order, since it decides who gets which free spot and which piece lands first.
void GameManager::queueFlights(const std::vector<Ref<Node>>& fallen, const rules::ShotVerdict& verdict) {
    auto& reservedSpots = CustomPhysicsManager::inst->lastList;
    // The reservations are tagged with the current turn, and the tag returns to -1 once this
    // shot's flights are queued.
    reservedSpots.lastSyncCnt = turnSyncCounter;

    const auto forEach = [&](PieceFate fate, void (GameManager::*queue)(Node&)) {
        // One pass per fate, each in the order of fallen, so pieces with the same fate keep their
        // order.
        for (std::size_t index = 0; index < fallen.size(); ++index) {
            if (verdict.fates[index] == fate)
                (this->*queue)(*fallen[index]);
        }
    };
    // Must precede returnQueen, which works on the redPiece that takeQueen stores.
    forEach(PieceFate::QueenTaken, &GameManager::takeQueen);
    if (verdict.queenReturns)
        returnQueen();
    forEach(PieceFate::Scored, &GameManager::addScoredType);
    forEach(PieceFate::PutBack, &GameManager::putPieceBack);
    // Last, so the fallen pieces that go back get their spots before the penalty piece searches
    // for one.
    if (verdict.foul)
        returnPenaltyPiece();

    reservedSpots.list.clear();
    reservedSpots.lastSyncCnt = -1;
}

void GameManager::takeQueen(Node& queen) {
    const bool firstTeam = isFirstTeam(shooterColor());
    redPiece = queen;
    queueFlight(queen, queenSlotPoint(firstTeam), match::isRotatingBoard() ? SCORED_TYPE : RED_AT_SCORE_BOARD);
    // back() is the flight queued on the line before, so nothing may be queued in between.
    pieceTransitionList.back().redPlaceObject = queenSlot(firstTeam);
    // The queen leaves the list of physics bodies here; returnQueen puts her back.
    CustomPhysicsManager::inst->removeCustomBodyPiece(queen.get<CustomRigidbody>(), false);
}

void GameManager::returnQueen() {
    AudioManager::_obj->Play_QueenCoverFail();
    hideQueenImages();
    // Her spot is reserved before her body rejoins the physics list.
    queueFlight(*redPiece, reserveReturnSpot(*redPiece), REPLACE_RED);
    CustomPhysicsManager::inst->removeRedIfExist();
    CustomPhysicsManager::inst->addCustomBodyPiece(*redPiece->get<CustomRigidbody>());
}

void GameManager::addScoredType(Node& piece) {
    // The side is chosen by the piece's colour, not by who shot: an opponent's piece goes to the
    // opponent's slot. In free style isFirstTeam goes by the turn instead.
    queueFlight(piece, scoreSlotPoint(isFirstTeam(colorOf(piece))), SCORED_TYPE);
}

void GameManager::putPieceBack(Node& piece) {
    queueFlight(piece, reserveReturnSpot(piece), PUT_PIECE_BACK_TYPE);
}

void GameManager::returnPenaltyPiece() {
    const bool firstTeam = isFirstTeamUserId(whichUserIdHasTurn);
    int& score = scoreOfTeam(firstTeam);
    const auto color = rules::getFaulPiece(scoreHelperNewList, match::playType(), whichUserIdHasTurn, shooterColor());
    // Nothing comes back if the rules name no piece or the team has no points, but the score
    // display is refreshed either way.
    if (color && score >= 1) {
        // The penalty is deducted right here, without waiting for the piece to land.
        score -= rules::penaltyValue(match::playType(), *color);
        const Vec3 spot = reserve(getVacatePosition());
        // A new piece is created at the team's score slot, so it is seen flying from there to the
        // board.
        Node& piece = *carromAI->InstantiatePiece(*color, scoreSlotPoint(firstTeam));
        piece.get<PieceIdGenerator>()->dress();
        queueFlight(piece, spot, FAUL_TYPE);
    }
    updateScoreUi();
}

Vec3 GameManager::reserveReturnSpot(const Node& piece) {
    // The event's target is a world position, while spots are kept in the local space of
    // ingameParent.
    if (match::isEventChallenge())
        return reserve(ingameParent->toLocal(EventBoard::board->gotiTargetPosEventChallange->position()));
    const Vec3 home = piece.get<CustomRigidbody>()->initialPosition;
    // In a challenge the piece returns to where it started, if that place is free; otherwise, and
    // in other matches, a free spot is searched for.
    if (match::isChallenge() && CustomPhysicsManager::inst->isAvailable(home, CarromAI::pieceRadious))
        return reserve(home);
    return reserve(getVacatePosition());
}

Vec3 GameManager::getVacatePosition() {
    return rules::findFreeSpot(CarromAI::pieceRadious, [](const Vec3& spot) {
        return CustomPhysicsManager::inst->isAvailable(spot, CarromAI::pieceRadious);
    });
}

void GameManager::setFaul(bool faul) {
    // Stores nothing: it only reports a foul made on this player's own online turn.
    if (faul && isOwnOnlineTurn())
        MatchReports::ownFoul();
}

bool GameManager::isOwnOnlineTurn() const {
    return match::isOnline() && whichUserIdHasTurn == match::ownSeat();
}

PieceColor GameManager::shooterColor() const {
    return match::seat(whichUserIdHasTurn).targetPieceId;
}

bool GameManager::isFirstTeamUserId(int userId) {
    // Teams are seen from this device: the first team is the one its own seat belongs to, so the
    // same user can be first here and second elsewhere.
    return rules::areTeamMates(match::ownSeat(), userId);
}

bool GameManager::isFirstTeam(PieceColor color) const {
    // In free style colours belong to no side, so whoever has the turn decides. Otherwise the
    // first team is the one with this player's colour.
    return match::isFreeStyle() ? isFirstTeamUserId(whichUserIdHasTurn) : color == match::me().targetPieceId;
}

} // namespace game
