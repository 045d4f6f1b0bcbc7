#include "game/backend/balance_ledger.h"

#include "game/backend/http_request_handler.h"
#include "game/core/economy_manager.h"
#include "game/core/save_load.h"
#include "platform/cipher.h"
#include "platform/device.h"
#include "platform/json.h"
#include "platform/preferences.h"

#include <array>
#include <optional>

namespace game {

using platform::Json;

namespace {

constexpr const char* ledgerKey = "balanceLedger";
constexpr std::size_t keyDigits = 32;
constexpr int noProfile = -1;

enum Balance { coins, gems, xp, trophies, shields, balanceCount };
/// As the services name them in a ledger, and the profile's field that holds each.
constexpr std::array<const char*, balanceCount> names{"coins", "diamonds", "xp", "playerTrophies", "playerShields"};
constexpr std::array<const char*, balanceCount> fields{"coins", "diamonds", "xpTotal", "playerTrophies",
                                                       "playerShields"};

using Balances = std::array<std::int64_t, balanceCount>;

struct Ledger {
    std::string key;
    int user = noProfile;
    std::string device;
    Balances anchor{};
    /// What the server last said that it had applied of this key.
    Balances acked{};
};

Json toJson(const Balances& balances) {
    Json object = Json::object();
    for (std::size_t index = 0; index < balanceCount; ++index)
        object.set(names[index], balances[index]);
    return object;
}

Balances fromJson(const Json& object) {
    Balances balances{};
    for (std::size_t index = 0; index < balanceCount; ++index)
        balances[index] = object[names[index]].asLong();
    return balances;
}

Balances held() {
    const Game& saved = SaveLoad::savedGames;
    const EconomyManager* economy = EconomyManager::instance ? &*EconomyManager::instance : nullptr;
    const std::int64_t xpInAll = economy ? economy->xpInAll(saved.xpsLevel, saved.xps) : 0;
    return {saved.coins, saved.diamonds, xpInAll, saved.playerTrophies, saved.playerShields};
}

std::optional<Ledger> stored() {
    const std::optional<Json> kept = Json::tryParse(platform::preferences().getString(ledgerKey));
    if (!kept || !kept->isObject() || !(*kept)["key"].isString())
        return std::nullopt;
    return Ledger{.key = (*kept)["key"].asString(),
                  .user = (*kept)["user"].asInt(noProfile),
                  .device = (*kept)["device"].asString(),
                  .anchor = fromJson((*kept)["anchor"]),
                  .acked = fromJson((*kept)["acked"])};
}

/// Flushed with the next save of the profile, or by `flush`.
void keep(const Ledger& ledger, bool flush) {
    const Json kept = Json::object({{"key", ledger.key},
                                    {"user", ledger.user},
                                    {"device", ledger.device},
                                    {"anchor", toJson(ledger.anchor)},
                                    {"acked", toJson(ledger.acked)}});
    platform::preferences().setString(ledgerKey, kept.dump());
    if (flush)
        platform::preferences().save();
}

/// Counting from the balances held now, with `carried` of the device's own changes that the server has yet to add.
Ledger beginCounting(const Balances& carried = {}) {
    Ledger ledger{.key = platform::secureRandomHex(keyDigits),
                  .user = SaveLoad::savedGames.user_Id,
                  .device = platform::device().uniqueIdentifier()};
    const Balances now = held();
    for (std::size_t index = 0; index < balanceCount; ++index)
        ledger.anchor[index] = now[index] - carried[index];
    keep(ledger, true);
    return ledger;
}

/// The ledger of the profile that the device plays.
Ledger current() {
    std::optional<Ledger> ledger = stored();
    const int user = SaveLoad::savedGames.user_Id;
    if (!ledger || (ledger->user != user && ledger->user != noProfile))
        return beginCounting();
    if (ledger->user != user) {
        // A new player's welcome made his profile from the balances that began the count.
        ledger->user = user;
        keep(*ledger, true);
    }
    if (ledger->device != platform::device().uniqueIdentifier()) {
        // A copy of another device's save: that device goes on with the key, and this one carries what the save had
        // changed beyond what the server had applied.
        Balances carried{};
        const Balances now = held();
        for (std::size_t index = 0; index < balanceCount; ++index)
            carried[index] = now[index] - ledger->anchor[index] - ledger->acked[index];
        return beginCounting(carried);
    }
    return *ledger;
}

/// What the reply holds of a balance, or none.
std::optional<std::int64_t> serverBalance(const Json& balances, std::size_t index) {
    const Json& value = balances[fields[index]];
    if (index != xp)
        return value.isInteger() ? std::optional(value.asLong()) : std::nullopt;
    // A profile that no device has counted XP for yet holds only its level and the XP within it, and a write of an
    // older copy may have raised them past what was counted.
    const std::int64_t counted = value.isInteger() ? value.asLong() : 0;
    if (!balances["masterXpLevel"].isInteger())
        return value.isInteger() ? std::optional(counted) : std::nullopt;
    return std::max(counted,
                    EconomyManager::instance->xpInAll(balances["masterXpLevel"].asInt(), balances["masterXp"].asInt()));
}

void setXp(Game& saved, std::int64_t xpInAll) {
    const auto [level, within] = EconomyManager::instance->levelOfXp(xpInAll);
    // A level is never taken back.
    if (level < saved.xpsLevel)
        return;
    saved.xpsLevel = level;
    saved.xps = within;
}

} // namespace

Json BalanceLedger::forWrite() {
    const Ledger ledger = current();
    const Balances now = held();
    Balances totals{};
    for (std::size_t index = 0; index < balanceCount; ++index)
        totals[index] = now[index] - ledger.anchor[index];
    return Json::object({{"key", ledger.key}, {"totals", toJson(totals)}, {"held", toJson(now)}});
}

std::string BalanceLedger::key() {
    return current().key;
}

void BalanceLedger::beginForNewPlayer() {
    beginCounting();
}

void BalanceLedger::beginAfresh() {
    beginCounting();
}

void BalanceLedger::take(const Json& balances) {
    const Json& applied = balances["ledger"]["applied"];
    if (!applied.isObject() || !EconomyManager::instance)
        return;
    Ledger ledger = current();
    if (balances["ledger"]["key"].asString() != ledger.key)
        return;
    Game& saved = SaveLoad::savedGames;
    const Balances now = held();
    Balances merged = now;
    for (std::size_t index = 0; index < balanceCount; ++index) {
        const std::int64_t done = applied[names[index]].asLong();
        const std::optional<std::int64_t> server = serverBalance(balances, index);
        if (!server)
            continue;
        const std::int64_t own = now[index] - ledger.anchor[index];
        const std::int64_t added = *server - done + own;
        merged[index] = std::max<std::int64_t>(added, 0);
        // What the device spent that the server has yet to hear of stays in its totals where the balance that it holds
        // stops at zero, so that it is owed there: the anchor moves by what the hold cut off.
        ledger.anchor[index] = *server - done + (merged[index] - added);
        ledger.acked[index] = done;
    }
    saved.coins = Game::inBalanceRange(merged[coins]);
    saved.diamonds = Game::inBalanceRange(merged[gems]);
    setXp(saved, merged[xp]);
    saved.playerTrophies = merged[trophies];
    saved.playerShields = merged[shields];
    // The anchor and the balances that it counts from are stored in one write.
    keep(ledger, false);
    SaveLoad::Save();
    EconomyManager::instance->takeSavedBalances();

    // The level is raised on the server only by a device that sends a higher one.
    const int level = balances["masterXpLevel"].asInt();
    const bool levelBehind =
        saved.xpsLevel != level ? saved.xpsLevel > level : saved.xps > balances["masterXp"].asInt();
    if (levelBehind && balances["masterXpLevel"].isInteger())
        HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::UPDATE_PROFILE_ECONOMY);
}

} // namespace game
