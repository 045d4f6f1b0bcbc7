// Turns the aim booster's forecast into lines and rings.
#include "game/physics/shot_prediction.h"

namespace game {
namespace {

using Stroke = BoosterDrawing::Stroke;
using Owner = BoosterDrawing::Owner;

constexpr float stubLength = 0.5f;

/// The ends at which a line keeps clear of the disc or ring that stands there.
enum Trim : unsigned { AtStart = 1, AtEnd = 2, AtBoth = AtStart | AtEnd };

/// The part of a line that a disc at one of its ends covers.
Vec2 getReduedDistance(Vec2 posStart, Vec2 posEnd, float radious) {
    return unitOf(posEnd - posStart) * radious;
}

// The inset is the radius of the owner's disc, so a trimmed line begins or ends at the disc's rim
// instead of its centre.
Stroke path(Owner owner, Vec2 from, Vec2 to, Trim trim) {
    const Vec2 inset = getReduedDistance(from, to, owner == Owner::Striker ? strikerRadius : pieceRadius);
    return {trim & AtStart ? from + inset : from, trim & AtEnd ? to - inset : to, owner};
}

// The length of `direction` does not matter, so a velocity can be passed: a stub shows where a
// disc goes, not how fast.
Vec2 stubEnd(Vec2 from, Vec2 direction) {
    return from + unitOf(direction) * stubLength;
}

// Trimming comes out of the fixed length, so a stub trimmed at its start shows 0.5 less one
// radius.
Stroke stub(Owner owner, Vec2 from, Vec2 direction, Trim trim) {
    Stroke line = path(owner, from, stubEnd(from, direction), trim);
    line.shorterLine = true;
    return line;
}

// Pieces are left out, so the line runs on through them. The answer is the disc's centre at the
// touch, where a ring can be drawn, and is empty if nothing is met within
// `BoardView::maxDistance`.
std::optional<Vec2> getEndPointCollision(const BoardView& board, Vec2 from, Vec2 velocity, float radius) {
    const auto hit = board.sweep(from, radius, velocity, LAYER_POCKETS | LAYER_SIDEWALLS);
    return hit ? std::optional(hit->centre) : std::nullopt;
}

/// The striker's way to the piece and its direction afterwards, with the piece's own path in the first two lines.
BoosterDrawing drawDirectHit(const BoardView& board, Vec2 start, const BoosterResult& result) {
    const BoosterResult::Impact& impact = result.impact;
    // `resultPiece` is read without a check, so the statuses that lead here must come with a
    // piece.
    const Vec2 piece = impact.resultPiece->centre;
    const bool banks = result.status == BoosterResult::COLLISION_WITH_BANK;

    BoosterDrawing drawing;
    drawing.lines[2] = path(Owner::Striker, start, impact.projectedPosition, banks ? AtBoth : AtEnd);
    drawing.lines[3] = stub(Owner::Striker, impact.projectedPosition, impact.strikerDeflection, AtStart);
    drawing.strikerRings[0] = impact.projectedPosition;

    if (banks) {
        drawing.lines[0] = path(Owner::Piece, piece, result.bankShotProjection, AtBoth);
        drawing.lines[1] = stub(Owner::Piece, result.bankShotProjection, result.bankShotRebound, AtStart);
        drawing.pieceRings[0] = result.bankShotProjection;
    } else if (result.status == BoosterResult::COLLISION_GOTI_TO_GOTI) {
        // The first line ends where the struck piece stands as it meets another, and the second
        // belongs to that other piece and starts at its own place. The ring takes the second slot
        // and leaves the first empty.
        drawing.lines[0] = path(Owner::Piece, piece, result.anotherPieceProjectedPos, AtEnd);
        drawing.lines[1] = stub(Owner::Piece, result.anotherPiecePos, result.anotherPieceVelocity, AtBoth);
        drawing.pieceRings[1] = result.anotherPieceProjectedPos;
    } else {
        // If the sweep meets nothing, the line falls back to the length of a stub and no ring is
        // drawn.
        const auto end = getEndPointCollision(board, piece, impact.velocityPiece, impact.resultPiece->radius);
        drawing.lines[0] = path(Owner::Piece, piece, end.value_or(stubEnd(piece, impact.velocityPiece)), AtEnd);
        drawing.pieceRings[0] = end;
    }
    return drawing;
}

BoosterDrawing drawRebound(const BoardView& board, Vec2 start, const BoosterResult& result) {
    const Vec2 bounce = result.rebound.projectedPosition;
    const Vec2 onward = result.rebound.reboundVeocity;

    BoosterDrawing drawing;
    if (result.status == BoosterResult::COLLISION_WITH_EDGE) {
        // The striker starts this sweep against the cushion. That does not stop it at once,
        // because `meetWall` ignores a wall that the direction does not approach.
        const auto end = getEndPointCollision(board, bounce, onward, strikerRadius);
        drawing.lines[0] = path(Owner::Striker, start, bounce, AtEnd);
        drawing.lines[1] = path(Owner::Striker, bounce, end.value_or(stubEnd(bounce, onward)), AtBoth);
        drawing.strikerRings = {bounce, end};
        return drawing;
    }

    const BoosterResult::Impact& impact = result.impact;
    drawing.lines = {path(Owner::Striker, start, bounce, AtBoth),
                     stub(Owner::Piece, impact.resultPiece->centre, impact.velocityPiece, AtStart),
                     path(Owner::Striker, bounce, impact.projectedPosition, AtBoth),
                     stub(Owner::Striker, impact.projectedPosition, impact.strikerDeflection, AtStart)};
    drawing.strikerRings = {bounce, impact.projectedPosition};
    return drawing;
}

// If the striker meets neither pocket nor cushion, the drawing stays empty.
BoosterDrawing drawFreeRun(const BoardView& board, const Launch& striker) {
    BoosterDrawing drawing;
    if (const auto end = getEndPointCollision(board, striker.position, striker.velocity, strikerRadius)) {
        drawing.lines[0] = path(Owner::Striker, striker.position, *end, AtBoth);
        drawing.strikerRings[0] = end;
    }
    return drawing;
}

} // namespace

// `NO_COLLISION` leaves the switch for the free run. Without a default label, a compiler can warn
// about a status that has no case here.
BoosterDrawing drawBoosters(const BoardView& board, const Launch& striker, const BoosterResult& result) {
    switch (result.status) {
    case BoosterResult::COLLISION_WITH_PIECE:
    case BoosterResult::COLLISION_WITH_BANK:
    case BoosterResult::COLLISION_GOTI_TO_GOTI: return drawDirectHit(board, striker.position, result);
    case BoosterResult::COLLISION_WITH_EDGE:
    case BoosterResult::COLLISION_WITH_EDGE_AND_PIECE: return drawRebound(board, striker.position, result);
    case BoosterResult::NO_COLLISION: break;
    }
    return drawFreeRun(board, striker);
}

} // namespace game
