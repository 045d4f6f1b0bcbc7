/*
 * Changes the player's coins, gems and XP, and tells the interface, the backend and the reports
 * about it. Coins and gems are read from `SaveLoad::savedGames` each time; XP and its level have
 * working copies here, which `SaveXp` writes back. XP flows from `AddXp` through `CheckXpLevel`,
 * which turns it into levels, to `Recalculate` for the bar. The XP table has to be loaded before
 * any of this, since levels are clamped to a top level derived from it.
 */
#include "game/core/economy_manager.h"

#include "engine/scene/fields.h"
#include "game/backend/http_request_handler.h"
#include "game/core/data_table.h"
#include "game/core/debug.h"
#include "game/core/dont_destroy_on_load_manager.h"
#include "game/core/economy_rates.h"
#include "game/core/economy_reports.h"
#include "game/core/lookup.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "platform/preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

void queue(HTTP_STATE operation) {
    HttpRequestHandler::Instance()->addHttpRequest(operation);
}

// Profile and gem updates pass through here and are dropped without a registered user. The coin
// leaderboards and the league call `queue` directly.
void queueIfRegistered(HTTP_STATE operation) {
    if (PlayerProfileManager::instance->isUserPresent())
        queue(operation);
}

/// The amount waits in a preference until the backend has taken it, so that none is lost offline.
void addToLeaderboard(std::int64_t& pending, const char* preferenceKey, HTTP_STATE operation, int coins) {
    // Adds to what is still waiting: with 50 unsent, a win of 30 stores "80". The preference is
    // saved before the request is queued, so the amount is already on disk when sending begins.
    pending += coins;
    platform::preferences().setString(preferenceKey, std::to_string(pending));
    platform::preferences().save();
    queue(operation);
}

void addToWorldLeaderboard(int coins) {
    addToLeaderboard(HttpRequestHandler::world_lb_win_CoinsToAdd, HttpRequestHandler::worldCoinsKey,
                     HTTP_STATE::UPDATE_WORLD_LEADERBOARD_BACKGROUND, coins);
}

void addToTodaysLeaderboardAndLeague(int coins) {
    addToLeaderboard(HttpRequestHandler::currentCoinsToAdd, HttpRequestHandler::currentCoinsKey,
                     HTTP_STATE::UPDATE_TODAY_LEADERBOARD_BACKGROUND, coins);
    if (PlayerProfileManager::instance->isLeagueSystemActive) {
        EconomyReports::leagueCoins(coins);
        queue(HTTP_STATE::UPDATE_LEAGUE);
    }
}

/// Row 0 of the table is never reached; beyond its last row, every level costs as much as that row.
int highestXpLevel(const std::vector<XpLevelData>& table) {
    if (table.size() < 2)
        return 1;
    // The top level is the one whose completion would take the total XP past the range of an int,
    // so the XP of all completed levels together still fits.
    std::int64_t xpLeft = std::numeric_limits<int>::max();
    int level = 1;
    for (; level < std::ssize(table); ++level) {
        xpLeft -= std::max(table[level].xpRequired, 1);
        if (xpLeft < 0)
            return level;
    }
    // With costs of 100 and 200 in rows 1 and 2, the loop leaves 2147483347 at level 3, and
    // dividing by 200 adds 10737416 levels. The minimum of 1 prevents a division by zero.
    return level + static_cast<int>(xpLeft / std::max(table.back().xpRequired, 1));
}

} // namespace

SCENE_COMPONENT(EconomyManager);

void EconomyManager::onCreate() {
    // A duplicate's node is already being destroyed, so it loads nothing.
    if (!DontDestroyOnLoadManager::keepFirst(instance, *this))
        return;
    XPDATA = readRows(loadDataTable("xp_levels")["xpRequired"],
                      [](const platform::Json& xp) { return XpLevelData{xp.asInt()}; });
    topXpLevel_ = highestXpLevel(XPDATA);
}

void EconomyManager::onStart() {
    LoadXp();
    announceBalances();
}

void EconomyManager::announceBalances() {
    changeEvent.emit(masterCoins());
    diamondsChangeEvent.emit(masterDiamonds());
    xpLevelChangeEvent.emit(MasterXpLevel);
    xpsChangeEvent.emit(MasterXp);
}

void EconomyManager::updateAllUI() {
    Recalculate();
    updateUI.emit();
}

void EconomyManager::takeSavedBalances() {
    // A level that this device reached waits for its popup, which pays its gems: the balances that come in are the
    // server's count of what the device sent, so that level stays reached. One that only another device's XP brings
    // was shown and paid there, and is only drawn here.
    const bool levelUpWaits = levelUpgrade;
    // Goes through `CheckXpLevel`, which resets `levelUpgrade`; hence the copy taken before it.
    LoadXp();
    levelUpgrade = levelUpgrade || levelUpWaits;
    announceBalances();
    updateUI.emit();
}

// At level 3 with 40 XP, and costs of 100 and 200 for the first two levels, the total is 340.
// `levelOfXp` undoes this: 340 leaves 240, then 40, at level 3.
std::int64_t EconomyManager::xpInAll(int level, int xp) const {
    std::int64_t total = std::max(xp, 0);
    for (int below = 1; below < std::min(level, topXpLevel_); ++below)
        total += xpRequiredAt(below);
    return total;
}

std::pair<int, int> EconomyManager::levelOfXp(std::int64_t xpInAll) const {
    std::int64_t left = std::max<std::int64_t>(xpInAll, 0);
    int level = 1;
    while (level < topXpLevel_ && left >= xpRequiredAt(level))
        left -= xpRequiredAt(level++);
    // At the last level, as a restored copy is held: the bar stops short of full.
    return {level, static_cast<int>(std::min<std::int64_t>(left, xpRequiredAt(level) - 1))};
}

std::int64_t EconomyManager::masterCoins() const {
    return SaveLoad::savedGames.coins;
}

void EconomyManager::setMasterCoins(std::int64_t coins) {
    SaveLoad::savedGames.setCoins(coins);
    changeEvent.emit(masterCoins());
}

void EconomyManager::AddCoins(int tempMoney, bool isAddedOnGameOver, bool isLobbyWinner) {
    if (isLobbyWinner)
        addToWorldLeaderboard(tempMoney);
    addCoins(tempMoney, isAddedOnGameOver);
}

void EconomyManager::AddCoins_For_WorldLB(int tempMoney, bool isAddedOnGameOver, bool isLobbyWinner) {
    // Only the leaderboard gets half, rounded down: of 101 coins it receives 50, and the balance
    // still grows by 101.
    if (isLobbyWinner)
        addToWorldLeaderboard(tempMoney / 2);
    addCoins(tempMoney, isAddedOnGameOver);
}

void EconomyManager::addCoins(int amount, bool isAddedOnGameOver) {
    if (isAddedOnGameOver)
        addToTodaysLeaderboardAndLeague(amount);
    setMasterCoins(masterCoins() + amount);
    SaveCoins();
    EconomyReports::earned(Currency::Coins, amount);
}

void EconomyManager::ReduceCoins(std::int64_t tempMoney) {
    // Tested before the subtraction, since afterwards the balance no longer tells. Nothing is
    // refused here: an uncovered amount is still passed on for subtraction but not reported as
    // spent. `CheckReduceCoins` is the test to make beforehand.
    const bool isCovered = masterCoins() >= tempMoney;
    setMasterCoins(masterCoins() - tempMoney);
    SaveCoins();
    if (isCovered)
        EconomyReports::spent(Currency::Coins, tempMoney);
}

bool EconomyManager::CheckReduceCoins(std::int64_t amount) const {
    if (masterCoins() < amount)
        Debug::Log("Not Enough Coins");
    return masterCoins() >= amount;
}

void EconomyManager::SaveCoins() {
    changeEvent.emit(masterCoins());
    queueIfRegistered(HTTP_STATE::UPDATE_PROFILE_ECONOMY);
}

std::int64_t EconomyManager::ConvertCoinsToGems(std::int64_t coins) {
    // Divides as a float and rounds up, so a started gem costs a whole one: at a ratio of 100, 250
    // coins would become 3 gems.
    return static_cast<std::int64_t>(std::ceil(static_cast<float>(coins) / EconomyRates::conversionRatio));
}

std::int64_t EconomyManager::masterDiamonds() const {
    return SaveLoad::savedGames.diamonds;
}

void EconomyManager::setMasterDiamonds(std::int64_t gems) {
    SaveLoad::savedGames.setDiamonds(gems);
    diamondsChangeEvent.emit(masterDiamonds());
}

void EconomyManager::AddDiamonds(int tempGems) {
    setMasterDiamonds(masterDiamonds() + tempGems);
    SaveDiamonds();
    // The leaderboards add what they are sent, so only a gain is reported, and only here.
    HttpRequestHandler::CUURENTGEMSTOADD = tempGems;
    queueIfRegistered(HTTP_STATE::UPDATE_TODAY_GEMS_LEADERBOARD);
    queueIfRegistered(HTTP_STATE::UPDATE_WEEK_LEADERBOARD);
    EconomyReports::earned(Currency::Gems, tempGems);
}

void EconomyManager::ReduceDiamonds(std::int64_t tempGems) {
    // Read before the balance changes, as in `ReduceCoins`.
    const bool isCovered = masterDiamonds() >= tempGems;
    setMasterDiamonds(masterDiamonds() - tempGems);
    SaveDiamonds();
    if (isCovered)
        EconomyReports::spent(Currency::Gems, tempGems);
}

bool EconomyManager::CheckReduceDiamonds(std::int64_t amount) const {
    if (masterDiamonds() < amount)
        Debug::Log("Not Enough Diamonds");
    return masterDiamonds() >= amount;
}

void EconomyManager::SaveDiamonds() {
    diamondsChangeEvent.emit(masterDiamonds());
    queueIfRegistered(HTTP_STATE::UPDATE_PROFILE_ECONOMY);
}

void EconomyManager::setMasterXp(int xp) {
    // Only keeps XP from going negative; turning it into levels is left to `CheckXpLevel`.
    MasterXp = std::max(xp, 0);
    SaveLoad::savedGames.setXps(MasterXp);
}

void EconomyManager::setMasterXpLevel(int level) {
    MasterXpLevel = std::clamp(level, 1, topXpLevel_);
    SaveLoad::savedGames.setXpsLevel(MasterXpLevel);
    xpLevelChangeEvent.emit(MasterXpLevel);
}

void EconomyManager::restoreXp(int level, int xp) {
    // A device stores its XP only once the levels that it completes have been taken.
    setMasterXpLevel(level);
    // Comes after the level, because the limit depends on the clamped level. Where a level costs
    // 200, a stored 250 becomes 199, so a restore cannot complete a level and set off its rewards
    // again.
    setMasterXp(std::min(xp, xpRequiredAt(MasterXpLevel) - 1));
}

int EconomyManager::xpRequiredAt(int level) const {
    return entryOrLast(XPDATA, std::max(level, 0)).xpRequired;
}

void EconomyManager::AddXp(int tempXp, bool saveOnServer) {
    // Added in 64 bits and then clamped, so a large gain cannot overflow. A negative amount stops
    // at 0 and never lowers the level.
    MasterXp =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{MasterXp} + tempXp, 0, std::numeric_limits<int>::max()));
    // Cleared first because `CheckXpLevel` appends the unlocks of each level gained.
    itemsUnlocked.clear();
    CheckXpLevel();
    Recalculate();
    SaveXp();
    if (saveOnServer)
        queueIfRegistered(HTTP_STATE::UPDATE_PROFILE_ECONOMY);
}

void EconomyManager::CheckXpLevel() {
    levelUpgrade = false;
    // One gain may complete several levels. At level 1 with 350 XP and costs of 100 and 200, this
    // ends at level 3 with 50 XP, having announced levels 2 and 3.
    while (MasterXpLevel < topXpLevel_ && MasterXp >= xpRequiredAt(MasterXpLevel)) {
        MasterXp -= xpRequiredAt(MasterXpLevel);
        xpLevelChangeEvent.emit(++MasterXpLevel);
        // The receiver is given no level, so it is asked only after `MasterXpLevel` has risen.
        std::ranges::move(unlocksOfNewLevel(), std::back_inserter(itemsUnlocked));
        levelUpgrade = true;
    }
    // At the top level no more levels follow, so XP stops at the full cost and the bar at 1.
    if (MasterXpLevel >= topXpLevel_)
        MasterXp = std::min(MasterXp, xpRequiredAt(MasterXpLevel));
    // `LoadXp` does not save by itself, so levels gained while loading are stored here.
    if (levelUpgrade)
        SaveXp();
    EconomyReports::xpChecked();
}

void EconomyManager::Recalculate() {
    nextLevelXPRequire = xpRequiredAt(MasterXpLevel);
    completeXPBarValue = static_cast<float>(MasterXp) / static_cast<float>(nextLevelXPRequire);
    xpBarStatusEvent.emit(completeXPBarValue);
}

void EconomyManager::LoadXp() {
    // Reads the saved fields without the setters, so a load that completes no level writes nothing
    // back.
    MasterXp = std::max(SaveLoad::savedGames.xps, 0);
    MasterXpLevel = std::clamp(SaveLoad::savedGames.xpsLevel, 1, topXpLevel_);
    CheckXpLevel();
    Recalculate();
}

void EconomyManager::SaveXp() {
    setMasterXp(MasterXp);
    // This emits `xpLevelChangeEvent` even when the level is the same, so listeners cannot take
    // the event as proof of a new level; `levelUpgrade` records that.
    setMasterXpLevel(MasterXpLevel);
    xpsChangeEvent.emit(MasterXp);
}

} // namespace game
