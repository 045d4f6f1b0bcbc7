#pragma once

#include "services/backend/protocol.h"

namespace services {

class Database;

/// The ladder of leagues. Each player runs through his own table of `placesPerLeague`: himself and rivals drawn
/// from his id, his league and its start, whose coins grow over the league's length. Of equal coins the player ranks
/// first. Once a league's end has passed, the next request rolls it over: the final rank waits as the previous
/// league's result until the device settles it, and the best places go up a league and the worst down.
class Leagues {
public:
    static constexpr int placesPerLeague = 20;
    static constexpr int leagueCount = 10;
    static constexpr int promotedPlaces = 3;
    static constexpr int relegatedPlaces = 3;

    explicit Leagues(Database& database);

    /// Adds the match's coins ("Coins") and answers with the player's rank.
    Json update(UserId user, const Json& request, std::int64_t nowMilliseconds, std::int64_t lengthMilliseconds);
    /// The player's table, and the previous league's result while it waits.
    Json table(UserId user, const Json& request, std::int64_t nowMilliseconds, std::int64_t lengthMilliseconds);
    /// The device has shown the previous league's result and paid its prize.
    void settle(UserId user);
    /// Whether a previous league's result waits, after rolling over a league that has ended.
    bool resultWaits(UserId user, std::int64_t nowMilliseconds, std::int64_t lengthMilliseconds);
    /// Lets every running league end now: the next request rolls it over.
    void endAll(std::int64_t nowMilliseconds);
    void forget(UserId user);

private:
    struct Standing;

    Standing enter(UserId user, const Json& request, std::int64_t now, std::int64_t length);
    void rollOver(Standing& standing, std::int64_t now, std::int64_t length);
    void save(const Standing& standing);
    Json reply(Standing& standing, const Json& request, std::int64_t now);

    Database& database_;
};

} // namespace services
