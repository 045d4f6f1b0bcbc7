// The turn of the day's draw of one-time offers. A draw counts only in the copy of the player's state that stands: a
// restore that replaces the device's copy with one that does not hold it gives the turn back, once that copy is in. A
// restore whose copy does not come leaves the draw on the device, and the day's turn with it.
#pragma once

#include <cstdint>
#include <optional>

namespace game::daily_draw {

/// Takes the turn when the draw is due, at most once a day and never at the first start (a clock that was set back a
/// day counts too), and gives the time of the turn before it.
std::optional<std::int64_t> takeTurn();
/// The draw of the turn that followed `turnBefore` has been made on the device's copy, and its uploads asked for.
void drawn(std::int64_t turnBefore);
/// An upload of the items' documents is about to be asked for.
void beforeUpload();
/// A restore is about to replace the device's copy, while what the device owes is still owed: notes whether the last
/// draw is missing from the copy that comes in (it had not reached the server, or that copy is another profile's).
void beforeRestoring();
/// A restore has taken its copy in. Gives the turn back if the last draw is missing from it. True if it did.
bool givesTurnBack();

} // namespace game::daily_draw
