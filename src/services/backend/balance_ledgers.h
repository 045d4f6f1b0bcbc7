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
    /// key, each balance held at zero or more. What the hold at zero cuts off coins or gems is owed by the account,
    /// and taken from what it gains next before that shows. A balance that `fields` lacks (XP before any device counted
    /// it, or a damaged profile made again) comes to what the device holds. Refuses a malformed ledger, with nothing
    /// stored.
    void apply(UserId user, const Json& ledger, Json& fields);
    /// A write without a ledger, from an older copy, stores the balances that it carries whole, and with them forgets
    /// what the account owed of them.
    static void storeWhole(const Json& changes, Json& fields);
    /// {"key", "applied"}: what was applied for `key`, all zero for a key never seen.
    Json describe(UserId user, const std::string& key);
    void forget(UserId user);
    /// The table is made with the first write that carries a ledger.
    static void makeTable(Database& database);

    /// The profile's field that each balance of a ledger counts.
    struct Balance {
        const char* name;
        const char* field;
        /// Coins and gems pay for what two devices may buy at once, each before it hears of the other: what the two
        /// spent past the balance is owed. Trophies and shields that a lost match takes stop at zero on one device as
        /// well, and XP only grows.
        bool owesWhatIsCut;
    };
    static const Balance balances[5];
    /// The profile's field that keeps what the account owes of each balance, {"coins", "diamonds"}, while it owes any.
    /// It is never served, nor written by a request.
    static constexpr const char* debtField = "balanceDebt";

private:
    bool isMade();

    Database& database_;
};

} // namespace services
