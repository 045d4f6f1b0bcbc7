#pragma once

#include "services/backend/protocol.h"

namespace services {

class Database;

/// How several devices of one player add up his balances. Each device counts, under a random key of its own, the
/// running total of its changes to each balance since it began counting; a profile write carries those totals. What
/// the services keep of each key is the totals that they last applied, so that a write sent again after its answer was
/// lost changes nothing, and a device's changes are added to what the others did, never written over it.
class BalanceLedgers {
public:
    explicit BalanceLedgers(Database& database);

    /// Adds to `fields` what the totals of `ledger` ({"key", "totals", "held"}) hold beyond what was applied for its
    /// key, each balance held at zero or more. A balance that `fields` lacks (XP before any device counted it, or a
    /// damaged profile made again) comes to what the device holds. Refuses a malformed ledger, with nothing stored.
    void apply(UserId user, const Json& ledger, Json& fields);
    /// {"key", "applied"}: what was applied for `key`, all zero for a key never seen.
    Json describe(UserId user, const std::string& key);
    void forget(UserId user);
    /// The table is made with the first write that carries a ledger.
    static void makeTable(Database& database);

    /// The profile's field that each balance of a ledger counts.
    struct Balance {
        const char* name;
        const char* field;
    };
    static const Balance balances[5];

private:
    bool isMade();

    Database& database_;
};

} // namespace services
