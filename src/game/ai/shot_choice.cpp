#include "game/ai/shot_choice.h"

#include "game/ai/search/shot_search.h"

namespace game {
namespace {

using Shot = ShotSearch::Shot;

constexpr PieceColor queen = PieceColor::RED_PIECE_ID;

// Percentages of full power. The estimates run high, so a shot somewhat above it is still worth playing.
constexpr float usualLimit = 130.0f;
constexpr float combinationLimit = 170.0f;

constexpr int levelForRebounds = 2;
constexpr int levelForCushionShots = 3;
constexpr int levelForCombinations = 4;

float forceLimit(const ShotSearch& search, float percent) {
    return search.fullForce() * percent / 100.0f;
}

bool isResultOkToUse(const ShotSearch& search, const Shot& shot, float percent) {
    return shot && lengthOf(shot->fource) <= forceLimit(search, percent);
}

bool isAnyPieceAvailableToPlay(const ShotSearch& search, PieceColor color) {
    return search.board.count(color) > 0;
}

/// The queen must go before the last piece, and otherwise goes when there is a shot at her.
bool isRedAvailable(const ShotSearch& search, PieceColor color) {
    const auto usable = [&](const Shot& shot) { return isResultOkToUse(search, shot, usualLimit); };
    if (!isAnyPieceAvailableToPlay(search, queen))
        return false;
    return search.board.count(color) == 1 || usable(search.takeAIShot(queen)) ||
           usable(search.takeShotRebound(queen)) || usable(search.takeShotReboundPositionPieceToEdge(queen)) ||
           usable(search.takePieceToPieceStrike(queen, forceLimit(search, usualLimit)));
}

std::optional<PieceColor> colorToPlay(const ShotSearch& search, PieceColor color, PlayType playType) {
    if (isAnyPieceAvailableToPlay(search, color))
        return playType != PlayType::POOL_TYPE && isRedAvailable(search, color) ? queen : color;
    // Only free style can leave the queen alone on the board.
    if (playType == PlayType::FREESTYLE_TYPE && isAnyPieceAvailableToPlay(search, queen))
        return queen;
    return std::nullopt;
}

AIShotResult as(ShotKind kind, AIShotResult shot) {
    shot.aiType = kind;
    return shot;
}

/// A search that a bot does not know leaves the last candidate standing, to be judged by the next limit.
AIShotResult simplestUsableShot(const ShotSearch& search, PieceColor color, const ShotChoiceRules& rules) {
    const auto knows = [&](int level) { return !rules.botLevel || *rules.botLevel >= level; };

    Shot shot = search.takeAIShot(color);
    if (isResultOkToUse(search, shot, usualLimit))
        return as(ShotKind::Direct, *shot);

    if (knows(levelForRebounds))
        shot = search.takeShotRebound(color);
    if (isResultOkToUse(search, shot, usualLimit) && !rules.isCircularBoard)
        return as(ShotKind::StrikerRebound, *shot);

    if (knows(levelForCushionShots))
        shot = search.takeShotReboundPositionPieceToEdge(color);
    if (isResultOkToUse(search, shot, usualLimit) && !rules.isCircularBoard)
        return as(ShotKind::PieceOffCushion, *shot);

    if (knows(levelForCombinations))
        shot = search.takePieceToPieceStrike(color, forceLimit(search, combinationLimit));
    if (isResultOkToUse(search, shot, combinationLimit))
        return as(ShotKind::Combination, *shot);

    AIShotResult lastResort = as(ShotKind::Random, search.takeRandomShot(color, false));
    lastResort.isRandomShot = !rules.botLevel;
    return lastResort;
}

} // namespace

std::optional<AIShotResult> ShotChoice::choose(const ShotSearch& search, PieceColor color,
                                               const ShotChoiceRules& rules) {
    const auto target = colorToPlay(search, color, rules.playType);
    if (!target)
        return std::nullopt;

    AIShotResult shot = simplestUsableShot(search, *target, rules);
    // A shot that changed nothing would be chosen for ever, so the piece is knocked elsewhere.
    if (repeatsLastShot(shot))
        shot = search.takeRandomShot(*target, true);
    lastResult = shot;
    return shot;
}

bool ShotChoice::repeatsLastShot(const AIShotResult& shot) const {
    const auto same = [](Vec3 a, Vec3 b) { return dotOf(a - b, a - b) < noDirection * noDirection; };
    return shot.aiType == lastResult.aiType && same(shot.fource, lastResult.fource) &&
           same(shot.strikerPosition, lastResult.strikerPosition);
}

} // namespace game
