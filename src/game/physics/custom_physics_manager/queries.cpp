// What the rules, the power-ups and the computer ask about the board.
#include "game/physics/custom_physics_manager.h"

#include "game/core/match_status.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/piece_id_generator.h"
#include "game/physics/pocket.h"
#include "game/physics/shot_tally.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

// The node must carry a PieceIdGenerator; callers sort out the strikers before they ask.
PieceColor colorOf(const CustomRigidbody& piece) {
    return piece.node().get<PieceIdGenerator>()->getPieceColorId();
}

bool isQueen(const Ref<CustomRigidbody>& piece) {
    return colorOf(*piece) == PieceColor::RED_PIECE_ID;
}

/// The first of equally near pockets wins.
int nearestPocket(const std::vector<Ref<Pocket>>& pockets, std::span<const Vec3> points) {
    // Stays 0 when there are no points or no pockets, so an answer of 0 does not prove that
    // anything is near the first pocket.
    int nearest = 0;
    float shortest = std::numeric_limits<float>::max();
    for (const Vec3 point : points) {
        for (int index = 0; index < std::ssize(pockets); ++index) {
            const float distance = get2DDistance(point, pockets[index]->node().position());
            if (distance < shortest) {
                shortest = distance;
                nearest = index;
            }
        }
    }
    return nearest;
}

} // namespace

void CustomPhysicsManager::view(BoardView& view) const {
    view.cushions = cushions();
    view.pockets.clear();
    for (const Ref<Pocket>& pocket : allPockets)
        view.pockets.push_back(pocket->aimSpot());

    view.pieces.clear();
    // Goes by whether the node is shown, not by isEnable and the tally of fallen pieces as
    // piecesOnBoard does, so the two can differ.
    for (const Ref<CustomRigidbody>& body : allBodies)
        if (!body->isStriker && body->node().isShown())
            view.pieces.push_back({body->idSimulated, colorOf(*body), onPlane(body->position()), body->radious,
                                   body->mass, body->friction});
}

Ref<CustomRigidbody> CustomPhysicsManager::findPiece(int id) const {
    // A piece with the id is answered at once, even a disabled one, while the first enabled
    // striker is only remembered for the end. A piece must therefore not bear strikerId, or it
    // would hide the striker. An unknown id gives null.
    Ref<CustomRigidbody> striker;
    for (const Ref<CustomRigidbody>& body : allBodies) {
        if (!body->isStriker && body->idSimulated == id)
            return body;
        if (!striker && body->isStriker && body->isEnable)
            striker = body;
    }
    return id == strikerId ? striker : nullptr;
}

Ref<Pocket> CustomPhysicsManager::findPocket(int pocketId) const {
    const auto found = std::ranges::find(allPockets, pocketId, [](const Ref<Pocket>& pocket) { return pocket->id; });
    // Null when no pocket has the id.
    return found == allPockets.end() ? nullptr : *found;
}

std::vector<Ref<CustomRigidbody>> CustomPhysicsManager::piecesOnBoard() const {
    // A piece counts as gone once the tally lists it, even if it is still registered and enabled.
    // The tally holds nodes, so each body is compared by its node.
    const auto& fallen = ShotTally::instance->picesPicketed;
    std::vector<Ref<CustomRigidbody>> pieces;
    for (const Ref<CustomRigidbody>& body : allBodies)
        if (!body->isStriker && body->isEnable && std::ranges::count(fallen, Ref<Node>(body->node())) == 0)
            pieces.push_back(body);
    return pieces;
}

int CustomPhysicsManager::getPucksCount() const {
    return static_cast<int>(piecesOnBoard().size());
}

CustomPhysicsManager::CoversCount CustomPhysicsManager::getCoversCount() const {
    const auto pieces = piecesOnBoard();
    const auto queens = std::ranges::count_if(pieces, isQueen);
    // Nine pieces with one queen among them give a count of 8 and hasQueen true.
    return {static_cast<int>(std::ssize(pieces) - queens), queens > 0};
}

Ref<CustomRigidbody> CustomPhysicsManager::getAnydPiece(Wanted wanted) const {
    const auto pieces = piecesOnBoard();
    // Compares the result of isQueen with the wanted answer, so one search finds either the queen
    // or the first piece that is not her.
    const auto found = std::ranges::find(pieces, wanted == Wanted::Queen, isQueen);
    return found == pieces.end() ? nullptr : *found;
}

Ref<CustomRigidbody> CustomPhysicsManager::getAnyPuck() const {
    const CoversCount covers = getCoversCount();
    // The queen with three others gives the first of the others, and the queen with one other
    // gives the queen. The queen alone has a count of 0, so another piece is sought and the answer
    // is null.
    return getAnydPiece(covers.hasQueen && covers.count == 1 ? Wanted::Queen : Wanted::Other);
}

int CustomPhysicsManager::getShortestDistanceIndex() const {
    std::vector<Vec3> points;
    for (const Ref<CustomRigidbody>& piece : piecesOnBoard())
        points.push_back(piece->node().position());
    return nearestPocket(allPockets, points);
}

int CustomPhysicsManager::getShortestDistanceIndex(Vec3 position) const {
    return nearestPocket(allPockets, {&position, 1});
}

bool CustomPhysicsManager::isAvailable(Vec3 position, float radius) const {
    // All registered bodies count, strikers and disabled ones included, so a disc tested at its
    // own place is blocked by itself. Touching is allowed: radii of 0.05 and 0.06 need centres at
    // least 0.11 apart.
    for (const Ref<CustomRigidbody>& body : allBodies)
        if (lengthOf(body->position() - position) < body->radious + radius)
            return false;
    const auto isInTheWay = [&](Vec3 promised) { return lengthOf(promised - position) < pieceRadius + radius; };
    // Promises from another turn are ignored here rather than erased. Only positions are stored
    // for them, so each is taken to have the standard piece radius.
    return lastList.lastSyncCnt != MatchStatus::instance->turnSyncCounter ||
           std::ranges::none_of(lastList.list, isInTheWay);
}

} // namespace game
