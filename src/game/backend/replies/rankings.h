// Leaderboard and league replies.
#pragma once

#include "game/backend/http_state.h"

namespace platform {
class Json;
}

namespace game {

void onLeaderboard(HTTP_STATE operation, const platform::Json& reply);
void onLeagueUpdated(const platform::Json& reply);
void onLeagueTable(HTTP_STATE operation, const platform::Json& reply);

/// Tells the screen that waits for this operation, if there is one and it is open.
void refreshRankingScreen(HTTP_STATE operation, bool error);

} // namespace game
