#pragma once

#include "game/core/match_types.h"

#include <optional>
#include <vector>

// What pieces are worth, which one a foul costs, and when a match is over.

namespace game {

/// One entry of the score list: a piece that was scored, and the seat whose turn it was.
struct ScoreHelperNew {
    int whichUserId = 0;
    PieceColor color = PieceColor::BLACK_PIECE_ID;

    bool operator==(const ScoreHelperNew&) const = default;
};

} // namespace game

namespace game::rules {

inline constexpr int freeStyleQueenValue = 50;
inline constexpr int fullFreeStyleTarget = 160;
inline constexpr int shortFreeStyleTarget = 120; ///< in the two lowest online arenas

/// The points of a piece that reaches the score board. The queen's come with her cover instead.
int pieceValue(PlayType type, PieceColor actualColor);

/// The points that a side loses with its penalty piece.
int penaltyValue(PlayType type, PieceColor actualColor);

/// Takes the piece that a foul costs off the score list, if the fouler's side has one to give.
std::optional<PieceColor> getFaulPiece(std::vector<ScoreHelperNew>& scoreList, PlayType type, int fouler,
                                       PieceColor foulerColor);

struct BoardCensus {
    int pieces = 0;
    int black = 0;
    int white = 0;
    bool hasQueen = false;

    void add(PieceColor color);
    /// Carrom and pool end when a colour has left the board. Black counts when both have.
    std::optional<PieceColor> clearedColor() const;
};

/// The first team is tested first, so it wins when both have reached the target.
MatchOutcome freeStyleOutcome(int firstTeamScore, int secondTeamScore, int target);

/// A challenge level's rating: a third for its pieces, two thirds for the strikes that were not needed.
float starRating(int piecesLeft, int piecesAtStart, int strikesLeft, int strikesAtStart);

/// From 0 to 3.
int starsFor(float rating);

} // namespace game::rules
