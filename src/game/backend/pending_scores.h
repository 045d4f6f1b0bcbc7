#pragma once

#include "game/backend/http_state.h"

#include <array>
#include <cstdint>
#include <deque>

namespace game {

/// Sees to it that each coin won counts once on each leaderboard, however the requests overlap or fail.
///
/// The economy adds to the handler's pending amounts. A request takes the part that no earlier request carries, and
/// that part stops being pending only when the backend has acknowledged it.
class PendingScores {
public:
    /// Reads the pending amounts back from the preferences.
    static void load();

    /// The amount for the body of a leaderboard request that is about to be queued.
    std::int64_t take(HTTP_STATE operation);
    /// Must follow each take() once, in the same order. Other operations are ignored.
    void settle(HTTP_STATE operation, bool counted);

private:
    /// For the world, today and country boards: the amounts of their queued requests, oldest first.
    std::array<std::deque<std::int64_t>, 3> underWay_;
};

} // namespace game
