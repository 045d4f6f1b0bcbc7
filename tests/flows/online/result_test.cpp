/*
 * Checks when a prize may be doubled and what the offer is worth, by setting the stakes, the
 * preferences, the clock and the arena directly.
 */
#include "flows/online/online_test.h"

#include "game/match/facets/match_result.h"
#include "game/match/match_rewards.h"
#include "game/match/match_stakes.h"
#include "game/online/photon_launcher.h"
#include "host/headless/headless_host.h"
#include "platform/preferences.h"

namespace game {
namespace {

using OnlineResult = OnlineTest;

TEST_F(OnlineResult, TheLowArenasOfferToDoubleAPrizeOnceADay) {
    run(1, [](Device& device) {
        constexpr double hour = 3600;
        device.search(2);
        device.enterMatch();
        MatchStakes::current().selectedPrizeValue = 500;
        EXPECT_EQ(match::doublePrizeOnOffer(), 500);

        platform::preferences().setInt("isExtraRewardCollected", 1);
        platform::preferences().setInt("extraRewardInPercentanage", 20);
        // The extra 20 percent come on top: 500 + 100 = 600.
        EXPECT_EQ(match::doublePrizeOnOffer(), 600);

        MatchResult::instance->rewardSurpriseGift();
        // After 23 hours the offer is still withheld; one more hour completes the 24.
        device.host().clock().advance(23 * hour);
        EXPECT_EQ(match::doublePrizeOnOffer(), std::nullopt);
        device.host().clock().advance(hour);
        EXPECT_EQ(match::doublePrizeOnOffer(), 600);

        // The day's wait is over here, so it is the arena that ends the offer.
        PhotonLauncher::gameArena = 2;
        EXPECT_EQ(match::doublePrizeOnOffer(), std::nullopt);
    });
}

} // namespace
} // namespace game
