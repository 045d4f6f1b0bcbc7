#include "services/backend/balance_ledgers.h"

#include "services/backend/database.h"

#include <fmt/format.h>

#include <limits>

namespace services {

namespace {

/// A device makes a key of 32 hexadecimal digits.
constexpr std::size_t longestKey = 64;
/// A new key comes with each reinstall, adoption or new device; the oldest beyond these are forgotten.
constexpr std::int64_t mostKeysPerPlayer = 64;
/// As a device holds them, so that no payment of a 32-bit amount can overflow them.
constexpr std::int64_t highestBalance =
    std::numeric_limits<std::int64_t>::max() - std::numeric_limits<std::int32_t>::max();

/// Sums of values that a request gives may pass what 64 bits hold before they are held in range.
using Wide = __int128;

std::int64_t held(Wide balance) {
    return static_cast<std::int64_t>(balance < 0 ? 0 : std::min<Wide>(balance, highestBalance));
}

/// A total is a sum of 32-bit changes; one beyond the balances' range is no device's.
std::int64_t requireTotal(const Json& totals, std::string_view name) {
    const std::int64_t total = requireInteger(totals, name);
    if (total > highestBalance || total < -highestBalance)
        throw Refusal(ErrorCode::Malformed, fmt::format("the ledger's total of {} is out of range", name));
    return total;
}

/// The field is there only while the account owes something.
void keepDebt(Json& fields, Json debt) {
    if (debt.size() > 0)
        fields.set(BalanceLedgers::debtField, std::move(debt));
    else
        fields.erase(BalanceLedgers::debtField);
}

} // namespace

const BalanceLedgers::Balance BalanceLedgers::balances[5] = {{"coins", "coins", true},
                                                             {"diamonds", "diamonds", true},
                                                             {"xp", "xpTotal", false},
                                                             {"playerTrophies", "playerTrophies", false},
                                                             {"playerShields", "playerShields", false}};

BalanceLedgers::BalanceLedgers(Database& database) : database_(database) {}

void BalanceLedgers::makeTable(Database& database) {
    database.run("CREATE TABLE IF NOT EXISTS ledgers (user INTEGER NOT NULL, key TEXT NOT NULL,"
                 " coins INTEGER NOT NULL, diamonds INTEGER NOT NULL, xp INTEGER NOT NULL,"
                 " playerTrophies INTEGER NOT NULL, playerShields INTEGER NOT NULL, PRIMARY KEY (user, key))");
}

bool BalanceLedgers::isMade() {
    return database_.first("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'ledgers'").has_value();
}

void BalanceLedgers::apply(UserId user, const Json& ledger, Json& fields) {
    // Made with the first write that carries one, within its request, so that it goes if the request is refused.
    makeTable(database_);
    const std::string key = requireText(ledger, "key");
    if (key.empty() || key.size() > longestKey)
        throw Refusal(ErrorCode::Malformed, fmt::format("a ledger's key is empty or longer than {} bytes", longestKey));
    const Json& totals = ledger["totals"];
    const Json& heldByDevice = ledger["held"];
    const Json applied = describe(user, key)["applied"];
    Json debt = fields[debtField].isObject() ? fields[debtField] : Json::object();
    std::int64_t sums[std::size(balances)];
    for (std::size_t index = 0; index < std::size(balances); ++index) {
        const auto [name, field, owesWhatIsCut] = balances[index];
        sums[index] = requireTotal(totals, name);
        const Wide before = fields[field].isInteger() ? Wide{fields[field].asLong()}
                            : heldByDevice[name].isInteger()
                                ? Wide{held(heldByDevice[name].asLong())} - (Wide{sums[index]} - applied[name].asLong())
                                : 0;
        Wide balance = before + (Wide{sums[index]} - applied[name].asLong());
        if (owesWhatIsCut) {
            // The balance as the account's changes add up, whatever order they came in: what was owed is paid first.
            balance -= held(debt[name].asLong());
            if (balance < 0)
                debt.set(name, held(-balance));
            else
                debt.erase(name);
        }
        fields.set(field, held(balance));
    }
    keepDebt(fields, std::move(debt));
    // Found by the table's primary key; a key written again becomes the newest.
    database_.run("DELETE FROM ledgers WHERE user = ? AND key = ?", {user, key});
    database_.run("INSERT INTO ledgers VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {user, key, sums[0], sums[1], sums[2], sums[3], sums[4]});
    database_.run("DELETE FROM ledgers WHERE user = ? AND rowid NOT IN"
                  " (SELECT rowid FROM ledgers WHERE user = ? ORDER BY rowid DESC LIMIT ?)",
                  {user, user, mostKeysPerPlayer});
}

void BalanceLedgers::storeWhole(const Json& changes, Json& fields) {
    if (!fields[debtField].isObject())
        return;
    Json debt = fields[debtField];
    for (const Balance& balance : balances)
        if (changes.has(balance.field))
            debt.erase(balance.name);
    keepDebt(fields, std::move(debt));
}

Json BalanceLedgers::describe(UserId user, const std::string& key) {
    Json applied = Json::object();
    if (!isMade()) {
        for (const Balance& balance : balances)
            applied.set(balance.name, 0);
        return Json::object({{"key", key}, {"applied", std::move(applied)}});
    }
    const auto row = database_.first("SELECT coins, diamonds, xp, playerTrophies, playerShields FROM ledgers"
                                     " WHERE user = ? AND key = ?",
                                     {user, key});
    for (std::size_t index = 0; index < std::size(balances); ++index)
        applied.set(balances[index].name, row ? row->integer(index) : 0);
    return Json::object({{"key", key}, {"applied", std::move(applied)}});
}

void BalanceLedgers::forget(UserId user) {
    if (isMade())
        database_.run("DELETE FROM ledgers WHERE user = ?", {user});
}

} // namespace services
