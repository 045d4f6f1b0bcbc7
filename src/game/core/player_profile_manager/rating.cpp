/*
 * Changes the local player's trophies and shields and works out the trophy range around a given
 * score. Each change reads SaveLoad::savedGames, writes the new amount through its setters and
 * then queues one profile update for the backend. Amounts depend on the rating tables and
 * percentages held by the manager.
 */
#include "game/core/player_profile_manager.h"

#include "game/backend/http_request_handler.h"
#include "game/core/lookup.h"
#include "game/core/save_load.h"

#include <algorithm>

namespace game {
namespace {

// Multiplies before dividing to keep precision, and drops the fraction: 5 percent of 199 is 995 /
// 100, which gives 9.
std::int64_t percentOf(std::int64_t amount, int percent) {
    return amount * percent / 100;
}

std::int64_t notNegative(std::int64_t amount) {
    return std::max<std::int64_t>(amount, 0);
}

/// The backend replaces these tables, so one may be short or even empty.
int shieldsInThisArena(const std::vector<int>& table) {
    // An empty table counts as 0, so the match then leaves the shields unchanged.
    return table.empty() ? 0 : entryOrFirst(table, PlayerProfileManager::matchArena());
}

void reportRating() {
    HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::UPDATE_PROFILE_TROPHIES);
}

} // namespace

void PlayerProfileManager::ReduceMyTrophies() {
    Game& profile = SaveLoad::savedGames;
    profile.setPlayerShields(notNegative(profile.playerShields - shieldsInThisArena(trophiesOnLoss)));

    const std::int64_t stake = percentOf(profile.playerTrophies, reducePercTrophies);
    const std::int64_t left = std::max<std::int64_t>(profile.playerTrophies - stake, reducePercTrophies);
    // Records the loss before the setter below overwrites the old balance. At 10 percent, 250
    // trophies leave 225 and record 25.
    reduceTrophiesofPlayer = notNegative(profile.playerTrophies - left);
    profile.setPlayerTrophies(left);
    reportRating();
    isTrophieReduce = true;
}

// The shields gained come from the table for the arena and do not depend on the trophies passed
// in.
void PlayerProfileManager::AddTrophies(std::int64_t trophies) {
    Game& profile = SaveLoad::savedGames;
    profile.setPlayerShields(profile.playerShields + shieldsInThisArena(trophiesOnVictory));
    profile.setPlayerTrophies(profile.playerTrophies + trophies);
    reportRating();
}

void PlayerProfileManager::AddShield(std::int64_t shields) {
    SaveLoad::savedGames.setPlayerShields(SaveLoad::savedGames.playerShields + shields);
    reportRating();
}

// Shields stop at zero: taking 50 from 30 leaves 0.
void PlayerProfileManager::ReduceShield(std::int64_t shields) {
    SaveLoad::savedGames.setPlayerShields(notNegative(SaveLoad::savedGames.playerShields - shields));
    reportRating();
}

std::int64_t PlayerProfileManager::opponentReduceableTrophies(std::int64_t trophies) const {
    return percentOf(trophies, reducePercTrophies);
}

// With nearPercTrophies at 20, a score of 500 gives 400 here and 600 as the upper end.
std::int64_t PlayerProfileManager::GetMinRangeofMyTrophies(std::int64_t trophies) const {
    return notNegative(trophies - percentOf(trophies, nearPercTrophies));
}

std::int64_t PlayerProfileManager::GetMaxRangeofMyTrophies(std::int64_t trophies) const {
    return trophies + percentOf(trophies, nearPercTrophies);
}

} // namespace game
