// Leaderboard and league replies.
#pragma once

#include "game/backend/http_state.h"

namespace platform {
class Json;
}

namespace game {

/// Why a ranking's fetch ended without rows: the server was not reached, or it answered with a refusal.
enum class FetchFault { none, unreachable, refused };

void onLeaderboard(HTTP_STATE operation, const platform::Json& reply);
void onLeagueUpdated(const platform::Json& reply);
void onLeagueTable(HTTP_STATE operation, const platform::Json& reply);

/// Tells the screen that waits for this operation, if there is one and it is open.
void refreshRankingScreen(HTTP_STATE operation, FetchFault fault = FetchFault::none);

} // namespace game
