/*
 * Values pieces and penalties, picks the piece a foul costs, and decides when a match ends and how
 * many stars a level earns. The functions keep no state of their own: getFaulPiece shortens the
 * list its caller passes in, and a BoardCensus grows by one add for each piece before clearedColor
 * is asked.
 */
#include "game/match/rules/scoring.h"

#include "game/match/rules/seats.h"

#include <algorithm>
#include <array>

namespace game::rules {
namespace {

using enum PieceColor;

constexpr int freeStyleBlackValue = 10;
constexpr int freeStyleWhiteValue = 20;

constexpr float piecesShareOfRating = 0.33f;
constexpr float strikesShareOfRating = 0.66f;
constexpr std::array starThresholds{0.33f, 0.66f, 0.99f};

template <class Predicate>
bool takeFirst(std::vector<ScoreHelperNew>& scoreList, Predicate matches) {
    const auto entry = std::ranges::find_if(scoreList, matches);
    if (entry == scoreList.end())
        return false;
    scoreList.erase(entry);
    return true;
}

} // namespace

int pieceValue(PlayType type, PieceColor actualColor) {
    if (type != PlayType::FREESTYLE_TYPE)
        return 1;
    switch (actualColor) {
    case BLACK_PIECE_ID: return freeStyleBlackValue;
    case WHITE_PIECE_ID: return freeStyleWhiteValue;
    default: return 0;
    }
}

int penaltyValue(PlayType type, PieceColor actualColor) {
    // The queen is worth 0 in pieceValue, so her 50 points have to be charged here.
    if (type == PlayType::FREESTYLE_TYPE && actualColor == RED_PIECE_ID)
        return freeStyleQueenValue;
    return pieceValue(type, actualColor);
}

std::optional<PieceColor> getFaulPiece(std::vector<ScoreHelperNew>& scoreList, PlayType type, int fouler,
                                       PieceColor foulerColor) {
    if (type != PlayType::FREESTYLE_TYPE) {
        // Outside free style the colour alone tells the side, so the seat stored in the entry is
        // ignored.
        if (takeFirst(scoreList, [&](const ScoreHelperNew& entry) { return entry.color == foulerColor; }))
            return foulerColor;
        return std::nullopt;
    }
    // The order is the priority: a white piece goes first, then a black one, and the queen only
    // when the fouler's team has scored neither.
    for (const PieceColor color : {WHITE_PIECE_ID, BLACK_PIECE_ID, RED_PIECE_ID}) {
        const auto scoredByFoulersTeam = [&](const ScoreHelperNew& entry) {
            return entry.color == color && areTeamMates(fouler, entry.whichUserId);
        };
        if (takeFirst(scoreList, scoredByFoulersTeam))
            return color;
    }
    return std::nullopt;
}

void BoardCensus::add(PieceColor color) {
    ++pieces;
    black += color == BLACK_PIECE_ID;
    white += color == WHITE_PIECE_ID;
    hasQueen |= color == RED_PIECE_ID;
}

std::optional<PieceColor> BoardCensus::clearedColor() const {
    if (black == 0)
        return BLACK_PIECE_ID;
    if (white == 0)
        return WHITE_PIECE_ID;
    return std::nullopt;
}

MatchOutcome freeStyleOutcome(int firstTeamScore, int secondTeamScore, int target) {
    if (firstTeamScore >= target)
        return MatchOutcome::MY_TEAM_WON;
    return secondTeamScore >= target ? MatchOutcome::OPPONENET_TEAM_WON : MatchOutcome::NO_ONE_WON;
}

float starRating(int piecesLeft, int piecesAtStart, int strikesLeft, int strikesAtStart) {
    // Both start counts are divisors here, so neither may be zero.
    const float pocketed = static_cast<float>(piecesAtStart - piecesLeft) / static_cast<float>(piecesAtStart);
    return pocketed * piecesShareOfRating +
           static_cast<float>(strikesLeft) * strikesShareOfRating / static_cast<float>(strikesAtStart);
}

int starsFor(float rating) {
    return static_cast<int>(std::ranges::count_if(starThresholds, [&](float needed) { return rating >= needed; }));
}

} // namespace game::rules
