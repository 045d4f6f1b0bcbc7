// The whole board's way between the scene and its snapshot.
#include "game/physics/turn_simulation_data.h"

#include "game/core/debug.h"
#include "game/core/match_seats.h"
#include "game/core/match_status.h"
#include "game/physics/board_copy.h"
#include "game/physics/board_pieces.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/piece_id_generator.h"
#include "game/physics/records/board_state_snapshot.h"
#include "game/physics/shot_tally.h"

namespace game {
namespace {

constexpr PieceColor queen = PieceColor::RED_PIECE_ID;

// Creates the node with its look first, then overwrites the id and colours that creation gave it
// with the saved ones. `dress()` comes last, when the id and both colours are in place.
Ref<Node> recreate(const BoardStateSnapshot::Piece& saved) {
    // The saved colour is capped at the queen's for choosing what to instantiate: a lower id keeps
    // its own look, the queen's id or a higher one gets the queen's. The uncapped id is still
    // stored in `actualColorId` below.
    const PieceColor look = saved.actualColorId < queen ? saved.actualColorId : queen;
    const Ref<Node> node = BoardPieces::keeper->InstantiatePiece(look, saved.position);
    PieceIdGenerator& piece = *node->get<PieceIdGenerator>();
    piece.setId(saved.id);
    piece.actualColorId = saved.actualColorId;
    piece.pieceColorIdIntial = saved.pieceColorIdIntial;
    piece.dress();
    return node;
}

// First and second team are meant from the sender's side, so they are swapped unless the sender is
// this device's partner. If an opponent sends 5 and 3, this device stores 3 and 5, and the left
// and right queen images change places in the same way.
void adoptScores(const BoardStateSnapshot& snapshot) {
    BoardCopy& match = *BoardCopy::instance;
    const bool sameTeam = snapshot.senderSeat == MatchSeats::current().getMyParterId();
    match.firstTeamScore = sameTeam ? snapshot.firstTeamScore : snapshot.secondTeamScore;
    match.secondTeamScore = sameTeam ? snapshot.secondTeamScore : snapshot.firstTeamScore;
    match.setLeftRedPieceImageEnabled(sameTeam ? snapshot.leftQueenImage : snapshot.rightQueenImage);
    match.setRightRedPieceImageEnabled(sameTeam ? snapshot.rightQueenImage : snapshot.leftQueenImage);
}

// Empties the board before it rebuilds it, so no old piece stays beside a new one. The pieces are
// created in the snapshot's order, which is the order of the sender's `allPieces`.
void adoptPieces(const BoardStateSnapshot& snapshot) {
    const auto& pieces = BoardPieces::keeper->allPieces;
    // `pieces` is a reference to the live list. The loop takes index 0 each time and ends only
    // because removing a body also takes its piece off this list.
    while (pieces.Count() > 0)
        CustomPhysicsManager::inst->removeCustomBodyPiece(pieces[0]->get<CustomRigidbody>());
    for (const BoardStateSnapshot::Piece& piece : snapshot.pieces)
        recreate(piece);
}

/// A queen that waits for her cover lies hidden at her slot of the score board.
void adoptCover(const BoardStateSnapshot& snapshot) {
    BoardCopy& match = *BoardCopy::instance;
    ShotTally& tally = *ShotTally::instance;
    // Set before the early return, so a snapshot without a cover also ends a wait that this device
    // still had.
    tally.isTryingForCover = snapshot.cover.has_value();
    if (!snapshot.cover)
        return;
    match.stepsToTryForRed = snapshot.cover->stepsToTryForRed;
    // The snapshot's cover holds no id, so the queen gets the `redPieceId` of this device's tally.
    // Being re-created puts her among the pieces in play, and the next call takes her out again
    // while `redPiece` keeps her node.
    match.redPiece = recreate({queen, tally.redPieceId, queen, snapshot.cover->queenPosition});
    CustomPhysicsManager::inst->removeCustomBodyPiece(match.redPiece->get<CustomRigidbody>(), false);
    match.redPiece->setActive(false);
    // The saved position only served to create her. She now moves to the slot of the seat whose
    // turn it is.
    match.redPiece->setPosition(match.getRedPieceHudPosition(snapshot.turnSeat));
}

} // namespace

// Scores and queen images are written as this device sees them, together with its seat, which is
// what lets `adoptScores` turn them round on the receiving side.
std::vector<std::uint8_t> TurnSimationData::serilizeCompleteStateData() const {
    const MatchStatus& match = *MatchStatus::instance;
    const BoardCopy& copy = *BoardCopy::instance;
    const ShotTally& tally = *ShotTally::instance;
    BoardStateSnapshot snapshot{.turnSyncCounter = match.turnSyncCounter,
                                .onlyTurnSyncCounter = copy.onlyTurnSyncCounter,
                                .nextPieceId = tally.pieceIdGenerator,
                                .turnSeat = match.whichUserIdHasTurn,
                                .senderSeat = MatchSeats::current().userId,
                                .firstTeamScore = copy.firstTeamScore,
                                .secondTeamScore = copy.secondTeamScore,
                                .leftQueenImage = copy.isLeftRedPieceImageEnabled(),
                                .rightQueenImage = copy.isRightRedPieceImageEnabled()};
    for (const Ref<Node>& node : BoardPieces::keeper->allPieces) {
        const PieceIdGenerator& piece = *node->get<PieceIdGenerator>();
        // The values are given by position, so their order must stay that of the fields of
        // `BoardStateSnapshot::Piece`; `recreate` reads them back by name.
        snapshot.pieces.push_back({piece.actualColorId, piece.id, piece.pieceColorIdIntial, node->localPosition()});
    }
    // The cover is present exactly while a cover is being tried for. Without a queen node its
    // position is zero, so the number of steps still gets across.
    if (tally.isTryingForCover)
        snapshot.cover = {copy.stepsToTryForRed, copy.redPiece ? copy.redPiece->localPosition() : Vec3(0.0f)};
    return CustomPhysicsManager::Compress(snapshot.write());
}

bool TurnSimationData::deserilizeCompleteStateData(std::span<const std::uint8_t> data, bool opponenetTakingMyTurn) {
    // Everything is decompressed and parsed before the first change to the match, so a failure in
    // either step leaves the present board as it was.
    const auto bytes = CustomPhysicsManager::Decompress(data);
    const auto snapshot =
        bytes ? BoardStateSnapshot::read(*bytes, MatchSeats::current().totalUsersInGame) : std::nullopt;
    if (!snapshot) {
        Debug::LogWarning("Dropped a damaged board snapshot of {} bytes", data.size());
        return false;
    }

    MatchStatus& match = *MatchStatus::instance;
    BoardCopy& copy = *BoardCopy::instance;
    ShotTally& tally = *ShotTally::instance;
    tally.isFaul = false;
    // Stays set while pieces are removed and created and the turn is handed over. No return lies
    // between here and the line that clears it; an early exit added in between would have to clear
    // it too.
    copy.disableAsUnderDeserilization = true;
    match.turnSyncCounter = snapshot->turnSyncCounter;
    copy.onlyTurnSyncCounter = snapshot->onlyTurnSyncCounter;
    adoptScores(*snapshot);
    adoptPieces(*snapshot);
    adoptCover(*snapshot);
    // Only now, as each re-created piece has drawn an id.
    tally.pieceIdGenerator = snapshot->nextPieceId;

    // The turn's defaults are set before the turn is handed over, and the state is written after
    // both calls, so the match ends up in `TURN_TO_SHOOT` whatever they left there.
    copy.setDefaultTurnVariables(snapshot->turnSeat);
    copy.callSetTurnImpl(snapshot->turnSeat, opponenetTakingMyTurn);
    match.state = MatchStatus::TURN_TO_SHOOT;
    copy.disableAsUnderDeserilization = false;
    return true;
}

} // namespace game
