#pragma once

#include "services/backend/protocol.h"

namespace services {

class Database;

/// One score per player on each board. The highest ranks first; of equal scores, the older profile. The coin boards
/// of today and of the world also hold stand-in players, as the leagues do, drawn anew with each period.
class Leaderboards {
public:
    explicit Leaderboards(Database& database);

    /// Adds or replaces the player's score, and answers with the top rows, those just above him, and his own.
    Json updateAndGet(UserId user, const Json& request, std::int64_t nowMilliseconds);
    void forget(UserId user);

private:
    void record(const std::string& table, UserId user, const Json& request);
    void seatRegulars(const std::string& table, std::int64_t board, std::int64_t period);
    Json rows(const std::string& table, std::int64_t firstRank, std::int64_t count);

    Database& database_;
};

} // namespace services
