/*
 * Changes the player's balances and then tells the analytics about it. The order matters in each
 * function that pays: the reports read the balances back from the economy or the save, so
 * crediting must come first. Sending icons to a counter is a separate step, which callers pair
 * with earn.
 */
#include "game/items/income.h"

#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/ads_analytics/reports.h"
#include "game/ads_analytics/zyndar_analytics.h"
#include "game/core/coin_adder.h"
#include "game/core/menu_access.h"

namespace game::income {

using namespace menu_access;

namespace {

ZyndarAnalytics& analytics() {
    return *ABTestManager::manager->analytics;
}

void credit(Currency currency, int amount) {
    if (currency == Currency::Coins)
        economy().AddCoins(amount, false, false);
    else
        economy().AddDiamonds(amount);
}

void reportSource(Currency currency, int amount, std::string_view source) {
    (currency == Currency::Coins ? reportCoinsSource : reportGemsSource)(amount, source);
}

} // namespace

void earn(Currency currency, int amount, std::string_view source) {
    credit(currency, amount);
    reportSource(currency, amount, source);
}

void buy(Currency currency, int amount) {
    const bool isCoins = currency == Currency::Coins;
    credit(currency, amount);
    // A pointer to member picks the event, which works because both take the same arguments; a
    // parameter added to one must be added to the other.
    const auto event = isCoins ? &ZyndarAnalytics::CoinsPurchased : &ZyndarAnalytics::GemsPurchased;
    (analytics().*event)(AnalyticsData::PhysicalDay, economy().masterDiamonds(), economy().masterCoins(),
                         economy().MasterXpLevel, amount);
    reportSource(currency, amount, isCoins ? "CoinPurchased" : "GemsPurchased");
}

void buyBoosters(int count) {
    // Comes before the report, which sends both the number bought and the new total: 3 boosters
    // and a purchase of 5 are reported as 5 and 8.
    SaveLoad::savedGames.addBooster(count);
    analytics().BoosterPurchased(AnalyticsData::PhysicalDay, economy().masterDiamonds(), economy().masterCoins(),
                                 economy().MasterXpLevel, count, SaveLoad::savedGames.getBooster());
}

void flyToCounter(Currency currency, int amount, const Node& from) {
    CoinAdder::Instance()->addCoin(from.position(), amount,
                                   currency == Currency::Coins ? EffectType::TYPE_COIN_OBJE_TO_HUD
                                                               : EffectType::TYPE_GEMS_OBJE_TO_HUD);
}

} // namespace game::income
