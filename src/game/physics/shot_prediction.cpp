/*
 * Forecasts a shot up to its second contact: sweeps over the board tell where a disc meets
 * something, and motion under constant friction tells how fast it arrives. calculateBoosters()
 * goes by what the striker reaches first. A piece leads to afterImpact(), which follows the struck
 * piece to a cushion or another piece; a cushion leads to afterCushion(), which follows the
 * striker to a piece. Both launch the second leg from the result of the first.
 */
#include "game/physics/shot_prediction.h"

#include "game/physics/simulation/collisions.h"

namespace game {
namespace {

using Impact = BoosterResult::Impact;
using Rebound = BoosterResult::Rebound;

constexpr unsigned allLayers = LAYER_PIECES | LAYER_POCKETS | LAYER_SIDEWALLS;
constexpr int mostProbes = 100;
/// A cushion that friction would keep the disc from is forecast all the same, at this multiple of the speed.
constexpr float reachAnyway = 100.0f;

struct Probe {
    Vec2 position;
    float speed;
};

/// Nothing when the disc stops short of `distance`.
std::optional<float> calculateBallReachTiming(float distance, float velocityMag, float deceleration) {
    // Solves distance = v*t - a*t*t/2 for its earlier root. With v = 2, a = 1 and distance 1.5 the
    // discriminant is 1 and so is the time; with distance 3 it is -2, as the disc stops after 2.
    const float discriminant = velocityMag * velocityMag - 2.0f * deceleration * distance;
    if (!(discriminant >= 0.0f))
        return std::nullopt;
    return (velocityMag - std::sqrt(discriminant)) / deceleration;
}

/// The velocity of a resting piece after a disc has met it at `arrival`. `normal` is the line of their centres.
Vec2 getPieceDirection(Vec2 normal, Vec2 arrival, float pieceMass, float discMass) {
    // Only the speed along the line of centres acts on the piece. The normal points from the piece
    // to the disc, so an approaching disc has a negative speed along it.
    return normal * calculateV1AfterCollision(pieceMass, 0.0f, discMass, dotOf(arrival, normal));
}

/// The velocity that is left to the disc.
Vec2 getStrikerDirection(Vec2 normal, Vec2 arrival, float pieceMass, float discMass) {
    // The part along the tangent is kept whole: with normal (1, 0) and arrival (-3, 4) only the -3
    // changes.
    const Vec2 tangent{-normal.y, normal.x};
    return normal * calculateV2AfterCollision(pieceMass, 0.0f, discMass, dotOf(arrival, normal)) +
           tangent * dotOf(arrival, tangent);
}

class Forecast {
public:
    Forecast(const BoardView& board, const MotionRules& rules) : board(board), rules(rules) {}

    std::optional<Impact> getPieceVelociyForPieceCollision(const Launch& disc) const {
        // Sweeps for pieces alone, so a pocket or cushion in the way goes unnoticed; callers to
        // whom that matters test with sweepTo() first.
        const auto hit = board.sweep(disc.position, disc.radius, disc.velocity, LAYER_PIECES);
        if (!hit)
            return std::nullopt;
        const ViewedPiece& piece = *hit->piece;
        const auto touches = [&](Vec2 at) { return lengthOf(at - piece.centre) < disc.radius + piece.radius; };
        // If friction stops the disc short or no probe touches, the swept contact and the full
        // launch speed are used.
        const Probe touch = search(disc, hit->centre, touches).value_or(Probe{hit->centre, lengthOf(disc.velocity)});

        const Vec2 arrival = unitOf(disc.velocity) * touch.speed;
        const Vec2 normal = unitOf(touch.position - piece.centre);
        return Impact{.resultPiece = &piece,
                      .projectedPosition = hit->centre,
                      .velocityPiece = getPieceDirection(normal, arrival, piece.mass, disc.mass),
                      .strikerDeflection = getStrikerDirection(normal, arrival, piece.mass, disc.mass)};
    }

    /// Nothing when a pocket or a cushion comes first.
    std::optional<Impact> getPieceVelociyForAnotherPieceCollision(const Launch& piece) const {
        if (!board.sweepTo(LAYER_PIECES, piece.position, piece.radius, piece.velocity, allLayers))
            return std::nullopt;
        return getPieceVelociyForPieceCollision(piece);
    }

    std::optional<Rebound> getPieceVelociyForEdgeCollision(Launch disc) const {
        const auto hit = board.sweepTo(LAYER_SIDEWALLS, disc.position, disc.radius, disc.velocity, allLayers);
        if (!hit)
            return std::nullopt;
        // Reach grows with the square of the speed, so this factor stretches it 10000 times.
        // `disc` is a copy, so the caller's launch keeps its speed.
        if (!timeTo(disc, hit->centre))
            disc.velocity *= reachAnyway;

        const auto touch = search(disc, hit->centre, [&](Vec2 at) { return cushionAt(at, disc.radius).has_value(); });
        if (!touch)
            return std::nullopt;
        const Cushion cushion = *cushionAt(touch->position, disc.radius);
        // The swept centre is the contact point, while the resting place is where afterCushion()
        // starts the next leg. The rebound comes from the launch velocity, without the loss to
        // friction on the way.
        return Rebound{hit->centre,
                       onPlane(restingAgainst(cushion, board.cushions, atHeight(touch->position, 0.0f), disc.radius)),
                       onPlane(reboundFrom(cushion, atHeight(disc.velocity, 0.0f)))};
    }

private:
    // Mass cancels out: friction 0.2 under gravity 5.4 takes 1.08 off a disc's speed each second,
    // whatever it weighs.
    float decelerationOf(const Launch& disc) const { return std::fabs(disc.friction * rules.gravity); }

    std::optional<float> timeTo(const Launch& disc, Vec2 point) const {
        return calculateBallReachTiming(lengthOf(point - disc.position), lengthOf(disc.velocity), decelerationOf(disc));
    }

    /// The first whole step near `contact` at which the disc touches. The simulation finds its contacts at whole
    /// steps too, a little deeper than geometry would, and that decides the directions afterwards.
    template <class Touches>
    std::optional<Probe> search(const Launch& disc, Vec2 contact, Touches touches) const {
        const auto arrival = timeTo(disc, contact);
        if (!arrival)
            return std::nullopt;
        const float dt = rules.deltaTime;
        const float speed = lengthOf(disc.velocity);
        const float deceleration = decelerationOf(disc);
        // Starts one step before the last whole step ahead of the arrival: with steps of 0.004 and
        // an arrival at 0.0103 the probes run 0.004, 0.008, 0.012 and so on.
        float time = dt * std::trunc(*arrival / dt) - dt;
        for (int probe = 0; probe < mostProbes; ++probe, time += dt) {
            const Vec2 at = disc.position + unitOf(disc.velocity) * (speed * time - deceleration * time * time / 2.0f);
            if (touches(at))
                return Probe{at, speed - deceleration * time};
        }
        return std::nullopt;
    }

    std::optional<Cushion> cushionAt(Vec2 position, float radius) const {
        // In a corner a disc may be beyond two cushions at once; the earlier one in cushionOrder
        // counts.
        for (const Cushion cushion : cushionOrder)
            if (isBeyond(cushion, board.cushions, atHeight(position, 0.0f), radius))
                return cushion;
        return std::nullopt;
    }

    const BoardView& board;
    const MotionRules& rules;
};

BoosterResult afterCushion(const Forecast& forecast, Launch striker, const Rebound& rebound) {
    striker.position = rebound.projectedPositionActual;
    striker.velocity = rebound.reboundVeocity;
    if (const auto impact = forecast.getPieceVelociyForPieceCollision(striker))
        return {BoosterResult::COLLISION_WITH_EDGE_AND_PIECE, rebound, *impact};
    return {BoosterResult::COLLISION_WITH_EDGE, rebound};
}

BoosterResult afterImpact(const Forecast& forecast, const Impact& impact) {
    const ViewedPiece& struck = *impact.resultPiece;
    const Launch piece{struck.centre, impact.velocityPiece, struck.radius, struck.mass, struck.friction};
    // Each of the two tests needs its own target to come first on the piece's path, so they do not
    // compete. If a pocket comes first, neither holds and the plain impact is left.
    if (const auto rebound = forecast.getPieceVelociyForEdgeCollision(piece))
        return {.status = BoosterResult::COLLISION_WITH_BANK,
                .impact = impact,
                .bankShotProjection = rebound->projectedPosition,
                .bankShotRebound = rebound->reboundVeocity};
    if (const auto another = forecast.getPieceVelociyForAnotherPieceCollision(piece))
        return {.status = BoosterResult::COLLISION_GOTI_TO_GOTI,
                .impact = impact,
                .anotherPiecePos = another->resultPiece->centre,
                .anotherPieceProjectedPos = another->projectedPosition,
                .anotherPieceVelocity = another->velocityPiece};
    return {BoosterResult::COLLISION_WITH_PIECE, {}, impact};
}

} // namespace

BoosterResult calculateBoosters(const BoardView& board, const Launch& striker, const MotionRules& rules) {
    const Forecast forecast(board, rules);
    // The sweep has just met a piece, so the optional holds a value.
    if (board.sweepTo(LAYER_PIECES, striker.position, striker.radius, striker.velocity, allLayers))
        return afterImpact(forecast, *forecast.getPieceVelociyForPieceCollision(striker));
    if (const auto rebound = forecast.getPieceVelociyForEdgeCollision(striker))
        return afterCushion(forecast, striker, *rebound);
    return {};
}

} // namespace game
