// What the event matches count: the rotating board's points and moving multipliers, and the hearts and goal of a
// challenge level. Plain arithmetic, so that tests/board can hold it to its numbers.
#pragma once

#include "game/core/match_types.h"

#include <array>

namespace game::event_rules {

/// The multipliers of the rotating board by the pocket where each was made (its id), once the first shot of a run has
/// been scored at x1.
inline constexpr std::array rotatingMultipliers{2, 5, 10, 20};
inline constexpr int pocketsOfRotatingBoard = 4;
/// A run of the rotating board forgives a dry shot in its first two turns.
inline constexpr int turnsOfGrace = 2;

/// The multiplier that the marker made at `pocketId` carries after the first shot; `current` for an id that names no
/// pocket.
int rotatingMultiplier(int pocketId, int current);
/// A piece's own worth on the rotating board: black 10, white 20, anything else 50.
int rotatingPiecePoints(PieceColor color);
/// What a piece pocketed under a marker of `multiplier` scores.
int rotatingScore(PieceColor color, int multiplier);
/// The pocket a marker moves on to after a shot, round the board: top left, top right, bottom right, bottom left.
/// An id that names no pocket stays.
int nextPocketRound(int pocket);
/// Whether a finished turn ends the run: the striker fell, or a shot past the grace turns pocketed nothing.
/// `turnsGone` counts the hand-overs of the match, the one at its start included.
bool rotatingRunLost(bool pocketedPiece, bool strikerFell, int turnsGone);

/// How many hearts a challenge level's shot costs: one if it pocketed no special puck or took a forbidden one, and
/// one more if the striker fell.
int heartsLostByShot(bool pocketedSpecial, bool tookForbidden, bool strikerFell);
/// Hearts are never fewer than none nor more than the level's slots, after a loss as after a continue.
int heartsWithin(int hearts, int slots);
bool heartsGone(int hearts);
/// A level is won once enough special pucks are in; one that asks none is won at once.
bool levelWon(int collected, int needed);
/// How full the level's bar stands, from 0; full where the level asks none.
float levelProgress(int collected, int needed);

} // namespace game::event_rules
