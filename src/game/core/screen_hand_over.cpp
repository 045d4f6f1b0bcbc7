/*
 * Carries the leaderboard's filter and the count of closed interstitials from one screen to the
 * next. Both functions change static state and then involve the menu only if `MenuOffers` exists.
 */
#include "game/core/screen_hand_over.h"

#include "game/core/menu_facets/offers.h"
#include "game/core/save_load.h"
#include "game/core/zyndar_constant.h"

namespace game {
namespace {

constexpr int interstitialsBeforeOffer = 2;

} // namespace

void ScreenHandOver::ResetLeaderBoardFilterData(std::string country, std::string date) {
    Country = std::move(country);
    Date = std::move(date);
    if (MenuOffers::instance)
        MenuOffers::instance->HandleMadeINdiaBUtton();
}

void ScreenHandOver::InterestialAdClosed(bool incrementAdsCounter) {
    if (incrementAdsCounter)
        ++adsShownCounter;
    const bool hasAds = !SaveLoad::savedGames.isRemoveAds && !SaveLoad::savedGames.isRemoveAdsSeason;
    // The comparison is strict, so with a limit of 2 the flag is first set at a count of 3. Either
    // kind of ad removal prevents it.
    if (MenuOffers::instance && adsShownCounter > interstitialsBeforeOffer && hasAds)
        ZyndarConstant::isAdClosed = true;
}

} // namespace game
