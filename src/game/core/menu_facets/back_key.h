// What the menu's back key asks of the screens and popups that other subsystems show in it. Each registers its answer
// by a constant in its own file, before the first scene loads, so that the back key knows none of those screens.
#pragma once

#include "game/core/menu_facets/game_state.h"

namespace game::menu_back {

/// A screen's own step, once no popup took the press. It answers false where the screen holds the player back; the
/// home screen's ad then stays off until the next press.
using Step = bool (*)();

/// Registers the step of `screen`, which is another subsystem's; one for each screen.
void stepBackFrom(GameState screen, Step step);
/// The step registered for `screen`, or null.
Step stepOf(GameState screen);

/// While `held` answers true, the back key leads nowhere from `screen`, where something must be answered first; the
/// home screen's ad then stays off until the next press.
void holdOn(GameState screen, bool (*held)());
/// Whether something that `holdOn` registered for `screen` holds the back key now.
bool isHeldOn(GameState screen);

/// Runs at each press that no offer took: the voice chat's agreement to talk in the next match ends there.
inline void (*pastTheOffers)() = [] {};

/// Where backing out of the search for a match that a push message opened leads: the social screen registers it.
inline void (*leavePushedSearch)() = [] {};

} // namespace game::menu_back
