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

/// Tells the screen that waits for this operation, if there is one and it is open.
void refreshRankingScreen(HTTP_STATE operation, FetchFault fault = FetchFault::none);

/// Registers the screen of a subsystem above the backend that shows the rows of `operation`'s reply, or that it has
/// none: `refresh` is told of each reply, and does nothing while the screen is not open. Once, before the first scene
/// loads.
void showRankingIn(HTTP_STATE operation, void (*refresh)(FetchFault fault));
/// Registers who the player's friends are, for the friends' tab of an event's board: none until then. Once, before the
/// first scene loads.
void findFriendsBy(bool (*isFriend)(int userId));

} // namespace game
