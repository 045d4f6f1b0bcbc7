/*
 * Judges one finished shot from its facts alone. judgeShot settles first whether the shot is
 * faulty, lets judgeFairShot work out the queen's cover only if it is not, then ages the cover and
 * gives each fallen piece its fate. The cover is the one thing that lasts between shots: it comes
 * in with the facts and leaves, updated, in the verdict.
 */
#include "game/match/rules/shot_verdict.h"

#include <algorithm>
#include <optional>

namespace game::rules {
namespace {

constexpr PieceColor queen = PieceColor::RED_PIECE_ID;
constexpr int shotsAllowedForCover = 2; // the queen's own shot and the next

bool clearedColourBeforeQueen(const ShotFacts& shot) {
    return std::ranges::count(shot.leftOnBoard, shot.shooterColor) == 0 &&
           std::ranges::count(shot.leftOnBoard, queen) > 0;
}

// Gives the latest fall time of that colour, or nothing if no such piece fell.
std::optional<float> lastFallOf(const ShotFacts& shot, PieceColor color) {
    std::optional<float> last;
    for (const FallenPiece& piece : shot.fallen) {
        if (piece.color == color)
            last = std::max(last.value_or(0.0f), piece.fallTime);
    }
    return last;
}

/// Returns whether the shot holds a piece that covers the queen, should she need it.
bool judgeFairShot(const ShotFacts& shot, ShotVerdict& verdict) {
    const std::optional<float> queenFall = lastFallOf(shot, queen);
    const std::optional<float> ownFall = lastFallOf(shot, shot.shooterColor);

    verdict.ownPiecesScored = static_cast<int>(std::ranges::count(shot.fallen, shot.shooterColor, &FallenPiece::color));
    verdict.ownPiecesFellFirst = queenFall && ownFall && *ownFall < *queenFall;
    // The last own piece decides, and a tie covers. With own pieces falling at 1.2 and 1.9 and the
    // queen at 1.5, 1.9 is not before 1.5, so she is covered.
    const bool covers = shot.rotatingBoard || (ownFall && !verdict.ownPiecesFellFirst);

    if (queenFall) {
        // judgeShot raises this to 1 for the queen's own shot. If the next shot does not cover
        // her, it becomes 2 and she returns.
        verdict.cover.shotsSinceFall = 0;
        verdict.queenCovered = covers;
        verdict.queenAwaitsCover = !covers;
        verdict.cover.pending |= !covers;
    } else {
        verdict.queenCovered = covers && shot.cover.pending && shot.cover.shotsSinceFall < shotsAllowedForCover;
    }
    return covers;
}

PieceFate fateOf(PieceColor color, PieceColor shooterColor, bool foul) {
    // On a foul the shooter's own pieces and the queen go back, while other colours still score.
    if (foul)
        return earnsAnotherShot(color, shooterColor) ? PieceFate::PutBack : PieceFate::Scored;
    return color == queen ? PieceFate::QueenTaken : PieceFate::Scored;
}

} // namespace

ShotVerdict judgeShot(const ShotFacts& shot) {
    ShotVerdict verdict;
    verdict.cover = shot.cover;

    const bool faulty = shot.strikerFell || clearedColourBeforeQueen(shot);
    const bool covers = !faulty && judgeFairShot(shot, verdict);
    verdict.foul = faulty && !shot.rotatingBoard;

    // Faulty shots are counted too, so a foul uses up one of the queen's shots.
    ++verdict.cover.shotsSinceFall;
    if (verdict.cover.pending && !covers && verdict.cover.shotsSinceFall >= shotsAllowedForCover) {
        verdict.queenReturns = true;
        verdict.cover.pending = false;
    }

    for (const FallenPiece& piece : shot.fallen)
        verdict.fates.push_back(fateOf(piece.color, shot.shooterColor, verdict.foul));
    return verdict;
}

} // namespace game::rules
