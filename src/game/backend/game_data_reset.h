// What a device forgets of its own season when its player adopts another profile (`HttpRequest::resetGameData`), before
// the adopted profile is taken in. The backend runs the reset; a subsystem above it registers what it forgets in each
// step.
#pragma once

namespace game {

/// The steps of the reset that the subsystems above the backend take part in, in the order in which they run.
enum class ResetStep {
    /// First: the season's progress.
    seasonProgress,
    /// What the player wears that a season or an event gave.
    wornLooks,
    /// Once the won frame and picture are gone: the season's board, if the player chose one.
    seasonBoard,
    /// Once the season's perks are gone: the screens that show what was taken, before the player's own picture.
    redraw,
    /// Last: the season's own state.
    seasonData,
};

/// Registers what a subsystem above the backend does in `step` of the reset, once, before the first scene loads.
/// Those of a step run in the order in which they registered.
void resetInStep(ResetStep step, void (*reset)());

} // namespace game
