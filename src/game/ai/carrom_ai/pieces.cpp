// The pieces of a match: their layout, their creation and their highlights.
#include "game/ai/carrom_ai.h"

#include "engine/scene/fields.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/screen_hand_over.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/layouts.h"
#include "game/physics/piece_id_generator.h"
#include "game/physics/striker_turn.h"
#include "platform/random.h"

namespace game {
namespace {

constexpr int fullTurn = 360;
constexpr int rematchTurn = 30;
constexpr float highlightRetryDelay = 0.3f;
/// In a challenge level the queen is pointed out once no more pieces than this are left.
constexpr int piecesLeftForQueenHighlight = 2;

LayoutSituation currentSituation() {
    // While the online play has not registered its hooks, no match counts as a friend game and the
    // arena is 0.
    return {.mode = MatchKind::current().gameMode,
            .playType = MatchKind::current().getPlayType(),
            .isOnline = MatchKind::isOnlineGame,
            .followsTutorial = ScreenHandOver::current().isFtueCompleted,
            .isFriendGame = MatchKind::isOnlineGame && MatchKind::current().isPlayWithFriendMode &&
                            CarromAI::peersShareVersion && CarromAI::peersShareVersion(),
            .arena = CarromAI::onlineArena ? CarromAI::onlineArena() : 0};
}

bool isHighlighted(PieceColor color, bool ofOpponent) {
    const bool isQueen = color == UsersInfo::RED_PIECE_ID;
    const bool isOwn = color == MatchSeats::current().getMyUserInfo()->targetPieceId;
    // Tested before the challenge rule, so the opponent's highlight works alike in each play type
    // and leaves out the queen.
    if (ofOpponent)
        return !isQueen && !isOwn;
    // A challenge level never highlights the player's own colour: with three pucks left nothing
    // shines, with two the queen does.
    if (MatchKind::current().getPlayType() == PlayType::CHALLANGES_TYPE)
        return isQueen && CustomPhysicsManager::inst->getPucksCount() <= piecesLeftForQueenHighlight;
    return !isQueen && isOwn;
}

} // namespace

SCENE_COMPONENT(CarromAI);

void CarromAI::describe(Fields& fields) {
    SCENE_FIELDS(whitePiecePrefeb, blackPiecePrefeb, redPiecePrefeb, maxGotisAllowed);
}

void CarromAI::ranomizeRotation() {
    pieceRandomRotation = platform::random().range(0, fullTurn);
    newPieceRandomRotation = platform::random().range(0.0f, static_cast<float>(fullTurn));
    // Choosing the second rotation has to come after this call, which resets the choice.
    useNewRotation = false;
}

void CarromAI::incrRanomizeRotation() {
    // Adding a fixed step keeps devices that agreed on the first angle in agreement without a new
    // draw. The sum is not wrapped, so 350 becomes 380.
    pieceRandomRotation += rematchTurn;
    newPieceRandomRotation += rematchTurn;
}

void CarromAI::onStart() {
    if (MatchKind::current().gameMode == MatchMode::MODE_EVENT_CHALLANGES) {
        if (layOutEventChallenge)
            layOutEventChallenge();
        // An event level skips both the usual layout and the change of target colours below.
        return;
    }
    layOutPieces();
    const PlayType type = MatchKind::current().getPlayType();
    if (type == PlayType::FREESTYLE_TYPE || type == PlayType::CHALLANGES_TYPE)
        convertFreeStyle();
}

void CarromAI::layOutPieces() {
    const LayoutSituation situation = currentSituation();
    if (const auto layout = chooseLayout(situation)) {
        // Only the layout as a whole is to turn, so the ring's own angle is cleared. This
        // overwrites the shared static, and a later incrRanomizeRotation counts on from 0.
        if (useNewRotation)
            pieceRandomRotation = 0;
        const LayoutOptions options{.withQueen = situation.playType != PlayType::POOL_TYPE,
                                    .ringRotation = pieceRandomRotation,
                                    .wholeRotation = useNewRotation ? newPieceRandomRotation : 0.0f,
                                    .maxGotisAllowed = maxGotisAllowed};
        for (const PiecePlacement& piece : arrangePieces(*layout, options))
            InstantiatePiece(piece.color, atHeight(piece.position, pieceHeight));
    }
    // Runs once all the pieces of the layout exist. Pieces created later through InstantiatePiece
    // are not dressed here.
    for (const Ref<Node>& piece : tmpAllPieces)
        piece->get<PieceIdGenerator>()->dress();
}

void CarromAI::convertFreeStyle() {
    // Every seat may now play both colours, so code that compares a piece with targetPieceId has
    // to allow for this value.
    for (UsersInfo& seat : MatchSeats::current().usersInfo)
        seat.targetPieceId = UsersInfo::BOTH_PIECE_ID;
}

Ref<Node> CarromAI::InstantiatePiece(const Node& prefeb, Vec3 position) {
    Node& piece = prefeb.instantiate(StrikerTurn::instance->boardParent().get());
    // The position is relative to the board's parent node. It is set before the body joins the
    // simulation, which therefore never receives a piece still at its prefab's place.
    piece.setLocalPosition(position);
    piece.get<PieceIdGenerator>()->customStartNew();
    tmpAllPieces.push_back(piece);
    CustomPhysicsManager::inst->addCustomBodyPiece(piece.get<CustomRigidbody>());
    return piece;
}

Ref<Node> CarromAI::InstantiatePiece(PieceColor color, Vec3 position) {
    switch (color) {
    case PieceColor::BLACK_PIECE_ID: return InstantiatePiece(*blackPiecePrefeb, position);
    case PieceColor::WHITE_PIECE_ID: return InstantiatePiece(*whitePiecePrefeb, position);
    case PieceColor::RED_PIECE_ID: return InstantiatePiece(*redPiecePrefeb, position);
    // A colour without a prefab, such as BOTH_PIECE_ID, creates nothing, so the result can be
    // null.
    default: return nullptr;
    }
}

void CarromAI::Active_DeActive_ShineEffect(bool isActive, bool isOpponent) {
    // The highlight may be asked for before the layout has run. The request is then repeated every
    // 0.3 seconds until there is a piece; switching off needs no retry.
    if (isActive && tmpAllPieces.empty())
        startTask(callAgainShineEffect());
    for (const Ref<Node>& node : tmpAllPieces) {
        // The list keeps entries for destroyed pieces, so each node is tested before use.
        const auto piece = node ? node->get<PieceIdGenerator>() : nullptr;
        // The same test picks the pieces for switching off, so that call needs the isOpponent
        // value used for switching on.
        if (piece && isHighlighted(piece->actualColorId, isOpponent))
            piece->showHighlight(isActive);
    }
}

Task CarromAI::callAgainShineEffect() {
    co_await seconds(highlightRetryDelay);
    Active_DeActive_ShineEffect(true, false);
}

bool CarromAI::hasAllPicesStoped() const {
    // Empty entries are skipped, and a board without pieces counts as stopped. The striker is
    // tested only if it is in allPieces.
    for (const Ref<Node>& piece : allPieces)
        if (piece && !piece->get<CustomRigidbody>()->isStopped())
            return false;
    return true;
}

} // namespace game
