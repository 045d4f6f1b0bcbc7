/*
 * Passes tutorial steps and coin or gem changes to the analytics client, adding the player's day,
 * match count, level and balances so that callers give only an amount and its source.
 */
#include "game/ads_analytics/reports.h"

#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/ads_analytics/zyndar_analytics.h"
#include "game/core/economy_manager.h"

namespace game {
namespace {

ZyndarAnalytics& analytics() {
    return *ABTestManager::manager->analytics;
}

// The four client methods take gems before coins in the same type, so swapping the two balances
// would still compile.
template <class Event>
void reportBalanceChange(Event event, std::int64_t amount, std::string_view source) {
    const EconomyManager& economy = *EconomyManager::instance;
    (analytics().*event)(AnalyticsData::PhysicalDay, AnalyticsData::totalMatches, economy.MasterXpLevel,
                         economy.masterDiamonds(), economy.masterCoins(), amount, source);
}

} // namespace

void reportTutorialEvent(TutorialEvent step) {
    // The enum's number is what gets sent, so renumbering TutorialEvent would change what the
    // recorded steps mean.
    analytics().FTUE_EVENT(int(step));
}

void reportCoinsSource(std::int64_t amount, std::string_view source) {
    reportBalanceChange(&ZyndarAnalytics::CoinsSource, amount, source);
}

void reportCoinsSink(std::int64_t amount, std::string_view source) {
    reportBalanceChange(&ZyndarAnalytics::CoinsSink, amount, source);
}

void reportGemsSource(std::int64_t amount, std::string_view source) {
    reportBalanceChange(&ZyndarAnalytics::GemsSource, amount, source);
}

void reportGemsSink(std::int64_t amount, std::string_view source) {
    reportBalanceChange(&ZyndarAnalytics::GemsSink, amount, source);
}

} // namespace game
