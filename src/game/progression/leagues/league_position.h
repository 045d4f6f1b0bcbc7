// The popup of the player's new position in his league, shown when a league reply asks for it.
#pragma once

namespace game {

/// Shows the new position over the menu, or refills it if it is up already.
void showLeaguePosition();

/// Registers popups of a subsystem above progression over which a league's new position does not pop up: `anyIsUp`
/// tells whether one of them is up. Once, before the first scene loads.
void showNoLeaguePositionOver(bool (*anyIsUp)());

} // namespace game
