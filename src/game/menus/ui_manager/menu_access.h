// Short ways to what nearly every part of the menu asks of the rest of the game: those of every screen, and the
// requests, the store page, the loading overlay and the match that only the menu starts.
#pragma once

#include "game/backend/http_state.h"
#include "game/core/menu_access.h"

namespace game::menu_access {

void queueRequest(HTTP_STATE operation);
void openStorePage();

void showLoadingOverlay();
void hideLoadingOverlay();
/// Forgets the last match, and loads the next as `MatchSeats` describes it.
void loadOfflineMatch();

} // namespace game::menu_access
