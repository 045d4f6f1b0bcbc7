// Starting a match and playing it with the pointer.
#pragma once

#include "app/driver/driver.h"
#include "game/core/match_types.h"
#include "platform/json.h"

#include <string>

namespace app {

/// A shot as its player sees it.
struct Flick {
    float x = 0;        ///< along the baseline, in board units; positive is to the right
    float degrees = 90; ///< 0 is to the right, 90 straight ahead
    float power = 1;    ///< from 0 to 1
};

/// The one shortcut past the menus: waits for them, sets up an offline match and loads it.
void startMatch(Driver& driver, game::MatchMode mode, game::PlayType type, game::Difficulty difficulty);

/// Whether a match is running, and would take a shot from this device now.
bool canShoot();

/// The result screen's buttons, by the names that `Driver::tap` takes. Throws unless a match is loaded.
std::string resultHomeButton();
std::string rematchButton();
/// Presses the rematch button, whatever covers it.
void pressRematch();
/// Whether the result screen offers its buttons, and whether the level-up panel covers it.
bool showsResultButtons();
bool showsLevelUp();

/// Drags the slider, then pulls the striker back and lets go. Throws unless `canShoot`.
void shoot(Driver& driver, Flick flick);

/// The flick that gives the striker of the seat on turn `force` at `position`, both in board coordinates.
Flick flickFor(engine::Vec3 position, engine::Vec3 force);

/// Takes this turn's shot with the pointer as a middling online bot would choose and miss it, whatever the
/// computer's difficulty, and returns it. With nothing to aim at, a soft shot straight ahead. Throws unless `canShoot`.
Flick shootLikeABot(Driver& driver);

/// The facts of an event match, under "event"; nothing outside one.
void describeEventMatch(platform::Json& answer);

} // namespace app
