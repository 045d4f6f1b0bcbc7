#include "app/driver/match_play.h"
#include "engine/frame_time.h"
#include "engine/scene/scenes.h"
#include "flows/ads/ads_test.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/core/arenas.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/reward_panels.h"
#include "game/core/screen_hand_over.h"
#include "game/match/facets/match_result.h"
#include "host/headless/headless_host.h"

namespace game {
namespace {

using enum AdUnitPlacement;

/// No launch delay, and no gaps between the formats.
constexpr const char* unpaced = R"({"AdSettings": {"launchDelay": 0, "FormatBasedGap": []}})";

class FullScreenAds : public AdsTest {
protected:
    /// Asks for an ad and closes it. The answer is the network that showed it, or "-".
    std::string request(AdUnitPlacement placement, bool mindGaps = true) {
        // Empty until a callback runs. An empty optional equals neither true nor false, so a
        // request that never answers fails the check below instead of passing as a refusal.
        std::optional<bool> succeeded;
        ads().Show(placement, [&] { succeeded = true; }, [&] { succeeded = false; }, "", mindGaps);
        runFrames(2);
        // The card's text begins with the letter of its network.
        const std::string network = shows("A · ") ? "A" : shows("B · ") ? "B" : "-";
        if (network != "-")
            closeAd();
        EXPECT_EQ(succeeded, network != "-");
        return network;
    }

    void minimiseAndRestore() {
        pause();
        // The pause has to reach the ad network as well as the game.
        EXPECT_TRUE(standIns().placementNetwork.isPaused());
        resume();
        runFrames(2);
    }
};

TEST_F(FullScreenAds, ALaunchNeitherWaitsForAnAdNorShowsOne) {
    relaunchWithAds();
    AnalyticsData::totalMatches = 5;
    EXPECT_TRUE(waitUntil([&] { return canTap("PlayOnline"); }, 1));
    // The first return after a launch is spared in any case, so only the second one can show that
    // no ad comes.
    for (int restores = 0; restores < 2; ++restores) {
        wait(31);
        minimiseAndRestore();
    }
    EXPECT_THAT(eventsNamed("AdShownEvent"), testing::IsEmpty());
}

// A returning player's home opens as the logo's clip ends, unless an interstitial that could be shown is on its way;
// for that one it waits a little.
TEST_F(FullScreenAds, HomeOpensAsTheLogoEndsUnlessAShowableAdIsComing) {
    constexpr float logoClip = 3.3f;
    constexpr float comesAfter = 3;
    struct Case {
        const char* served;
        bool fills;
        bool waits;
    };
    const Case cases[] = {
        {"{}", false, false},    // what --no-ads does
        {unpaced, false, false}, // neither network has anything, and both give up at once
        {"{}", true, false},     // one comes, but the launch delay would hold it back
        {unpaced, true, true},
    };
    // An earlier run, so that each case below starts as a returning player.
    inLaunch({}, [&] { app::enterMenu(*this); });
    for (const Case& each : cases) {
        // Each case needs its own launch, because the logo plays only there and the networks must
        // begin unloaded.
        inLaunch({.ads = true}, [&] {
            backend().configure(Json::parse(each.served));
            standIns().setFill(each.fills);
            if (each.fills)
                standIns().unitNetwork.delaySeconds = standIns().placementNetwork.delaySeconds = comesAfter;
            waitForScene("MainMenu", logoClip + 1);
            ScreenHandOver::current().isOnlyOneTimeRewardShow = true;
            // Measured from the launch: home has until 3.3 + 1 = 4.3 seconds, less the time
            // already spent reaching the scene.
            const float left = logoClip + 1 - engine::frameTime().now;
            const bool quick = waitUntil([&] { return canTap("PlayOnline"); }, left);
            EXPECT_EQ(quick, !each.waits) << each.served << " fills " << each.fills;
            if (each.waits)
                EXPECT_TRUE(waitUntil([&] { return canTap("PlayOnline"); }, comesAfter + 1));
        });
    }
    launch();
}

TEST_F(FullScreenAds, TheHomeScreenShowsOnePastTheServedCountOfMatchesButNotOnTheBackKey) {
    relaunchWithAds(R"({"AdSettings": {"launchDelay": 0, "FormatBasedGap": []}, "shitAdFromAbTesting": 5})");
    wait(1);
    // The served count is 5, and an ad needs more than that: none at 5 matches, one at 6.
    AnalyticsData::totalMatches = 5;
    tapThrough({"ShopTab", "HomeTab"});
    EXPECT_FALSE(ads().isShowingAd());

    AnalyticsData::totalMatches = 6;
    tapThrough({"ShopTab"});
    // Reaches the same home screen as the tab does, but must bring no ad.
    back();
    EXPECT_FALSE(ads().isShowingAd());
    tapThrough({"ShopTab", "HomeTab"});
    EXPECT_TRUE(ads().isShowingAd());
}

TEST_F(FullScreenAds, TheServedLaunchDelayAndGapsHold) {
    launchWithAds();
    wait(114);
    tap("ShowAd");
    EXPECT_TRUE(shows("No ad can be shown"));
    // The launch delay holds back interstitials only; a rewarded video can be had during it.
    EXPECT_TRUE(ads().isAdAvailable(REWARDED_VIDEO));
    wait(3);
    EXPECT_EQ(request(HOME_SCREEN), "A");

    // The gap between two interstitials is 300 seconds: none after 299, one after 300.
    wait(299);
    EXPECT_EQ(request(RESULT_SCREEN), "-");
    wait(1);
    EXPECT_EQ(request(RESULT_SCREEN), "A");
    // Follows the previous ad at once, because this request does not mind the gaps.
    EXPECT_EQ(request(TRIGGERED_AD_UNIT, false), "A");

    // Uses up the gap after the last interstitial, so that only the video's own gap of 120 seconds
    // is measured next.
    wait(300);
    ads().ShowRewared(AdPlacement::Reward1, REWARDED_VIDEO, "");
    watchVideo();
    wait(119);
    EXPECT_EQ(request(HOME_SCREEN), "-");
    wait(1);
    EXPECT_EQ(request(HOME_SCREEN), "A");
    // Four interstitials and the video; the refused requests do not count.
    EXPECT_EQ(eventsNamed("AdShownEvent").size(), 5u);
}

TEST_F(FullScreenAds, StrategiesAndUnitGapsChooseTheUnit) {
    launchWithAds(R"({"AdSettings": {"launchDelay": 0, "FormatBasedGap": [], "placements": [
        {"placement": 0, "allAdUnit": [{"adunit": 0, "stratagy": 0},
                                       {"adunit": 8, "stratagy": 3, "allGaps": [{"adunit": 8, "time": 20, "scope": 1}]}]},
        {"placement": 77, "allAdUnit": []},
        {"placement": 1, "allAdUnit": [{"adunit": 8, "stratagy": 2},
                                       {"adunit": 0, "stratagy": 0, "allGaps": [{"adunit": 8, "time": 20, "scope": 0}]}]}
    ]}})");
    // B has priority on the home screen, but rests for 20 seconds after being shown there. On the
    // result screen A comes first, unless B was shown in any slot within 20 seconds; then B fills
    // in.
    EXPECT_EQ(request(RESULT_SCREEN), "A");
    EXPECT_EQ(request(HOME_SCREEN), "B") << "priority";
    EXPECT_EQ(request(HOME_SCREEN), "A") << "its gap in this slot";
    wait(10);
    // Availability does not count the fall-back, although the request right after it is served by
    // it.
    EXPECT_FALSE(ads().isAdAvailable(RESULT_SCREEN));
    EXPECT_EQ(request(RESULT_SCREEN), "B") << "the fall-back, while the other keeps its distance";
    wait(10);
    // B was last on the home screen more than 20 seconds ago. Its showing on the result screen, 10
    // seconds ago, does not hold it back here.
    EXPECT_EQ(request(HOME_SCREEN), "B") << "an ad in another slot does not count";
}

TEST_F(FullScreenAds, TheTestGroupOrdersTheNetworks) {
    launchWithAds(
        R"({"AdSettings": {"launchDelay": 0, "FormatBasedGap": []}, "ABTestGroups": {"AdsAB": "ironsource_admob"}})");
    // The ad that B loaded during the launch can still be shown, but no other follows it. The
    // second request therefore has to move on to A.
    standIns().placementNetwork.fills = false;
    EXPECT_EQ(request(HOME_SCREEN), "B");
    EXPECT_EQ(request(HOME_SCREEN), "A");
}

TEST_F(FullScreenAds, ATestGroupOverridesTheConfigurationsSwitch) {
    launchWithAds(
        R"({"AdSettings": {"launchDelay": 0, "FormatBasedGap": [], "mediationGroup": [{"name": "AdMob", "enable": true}]},
                      "ABTestGroups": {"AdsAB": "ironsource_only"}})");
    EXPECT_EQ(request(HOME_SCREEN), "B");
    // The configuration enables this network, yet the group leaves it out, so it must not even be
    // set up.
    EXPECT_FALSE(standIns().unitNetwork.isInitialised());
}

TEST_F(FullScreenAds, AStartWithoutANetworkUsesTheStoredConfiguration) {
    inLaunch({}, [&] {
        // Only the first run configures the backend. The seconds after it let the settings arrive
        // and be stored for the launch below.
        backend().configure(Json::parse(R"({"AdSettings": {"launchDelay": 45, "mediationGroup": [
            {"name": "IronSource", "allAdUnits": [{"adUnit": 3, "adUnitType": 1}, {"adUnit": 4, "adUnitType": 0}]}]}})"));
        wait(4);
    });
    launchAtHome();
    const Json setUp = ads().convertToJson();
    EXPECT_EQ(setUp["launchDelay"].asInt(), 45);
    ASSERT_EQ(setUp["mediationGroup"][1]["allAdUnits"].size(), 1u) << "that network has no launch ads";
    EXPECT_EQ(setUp["mediationGroup"][1]["allAdUnits"][0]["adUnit"].asInt(), 4);
}

TEST_F(FullScreenAds, AFailedConsentIsTriedAgainOnRequestAtMostEveryTenSeconds) {
    // The form has to fail before the game asks for consent, so it is set in `prepare`, which runs
    // ahead of the menu.
    launchWithAds(R"({"AdSettings": {"launchDelay": 5}})", [&] { standIns().consent.formFails = true; });
    standIns().consent.formFails = false;
    EXPECT_EQ(request(HOME_SCREEN), "-");
    // Too soon after the failure, so the request has not started a second attempt.
    EXPECT_EQ(standIns().consent.updates().size(), 1u);
    wait(10);
    // Waiting alone does not retry. The next request does, and is itself refused, since the
    // consent is still to come.
    EXPECT_FALSE(standIns().unitNetwork.isInitialised() || standIns().placementNetwork.isInitialised());

    EXPECT_EQ(request(HOME_SCREEN), "-");
    wait(4);
    EXPECT_TRUE(standIns().placementNetwork.hasConsent());
    // The launch delay of 5 seconds counts from the consent: 4 seconds on it still blocks, and 2
    // more are enough.
    EXPECT_EQ(request(HOME_SCREEN), "-") << "the launch block begins now";
    wait(2);
    EXPECT_EQ(request(HOME_SCREEN), "A");
}

TEST_F(FullScreenAds, WithoutFillAUnitGivesUpAfterTenAttemptsUntilItIsWanted) {
    launchWithAds(unpaced, [&] { standIns().setFill(false); });
    wait(10);
    // Three ad units with ten attempts each; the other network makes ten in all.
    EXPECT_EQ(standIns().unitNetwork.loadCount(), 3 * 10);
    EXPECT_EQ(standIns().placementNetwork.loadCount(), 10);
    EXPECT_FALSE(canTap("ShowAd"));

    standIns().setFill(true);
    standIns().unitNetwork.delaySeconds = 5;
    // Nothing is loaded, so this request fails, but it sets both networks loading again.
    EXPECT_EQ(request(HOME_SCREEN), "-");
    // The second that eventsNamed() waits is enough for B to load, while A needs 5.
    EXPECT_EQ(eventsNamed("AdShownFailed").at(0)["AdType"].asString(), "Interstitial");
    EXPECT_EQ(request(HOME_SCREEN), "B") << "the first network is late";
}

TEST_F(FullScreenAds, TheCardTakesAllInputUntilItIsClosed) {
    launchWithAds(unpaced);
    tapThrough({"ShowAd"});
    EXPECT_THAT(layoutFaults(), testing::IsEmpty());
    EXPECT_FALSE(canTap("PlayOnline"));
    app::enterMenu(*this);
    EXPECT_TRUE(shows("Test Ad")) << "it outlasts a scene";
    back();
    EXPECT_FALSE(ads().isShowingAd());
    // Had the key also reached the menu, home would no longer be free to tap.
    EXPECT_TRUE(canTap("PlayOnline")) << "the back key went no further";
}

TEST_F(FullScreenAds, AResumeAdSparesTheFirstReturnAndTheLobby) {
    relaunchWithAds(R"({"AdSettings": {"launchDelay": 0, "FormatBasedGap": []}, "blockResumeAd": false})");
    wait(6);
    // The first return is spared even on the menu, the second because the player is in the lobby.
    // Only the third brings the ad.
    minimiseAndRestore();
    EXPECT_FALSE(ads().isShowingAd());
    tapThrough({"PlayOnline", "Pool"});
    minimiseAndRestore();
    EXPECT_FALSE(ads().isShowingAd());

    app::enterMenu(*this);
    minimiseAndRestore();
    EXPECT_TRUE(shows("A · launch"));
}

TEST_F(FullScreenAds, ThePromotionLeadsToItsPage) {
    launchWithAds();
    tapThrough({"OtherGame", "GetGame", "Close"});
    EXPECT_THAT(host().openedUrls(), testing::ElementsAre(testing::HasSubstr("drovenmark")));
    EXPECT_TRUE(canTap("PlayOnline"));
}

TEST_F(FullScreenAds, RemovingAdsLeavesOnlyTheRewardedVideos) {
    launchWithAds(unpaced);
    wait(5);
    // Lifts the block on resume ads, so that the refusal below comes from the purchase and not
    // from this setting.
    ZyndarAds::blockResumeAd = false;
    // Either flag must be enough by itself, so each is cleared before the next is tried.
    for (bool Game::* const flag : {&Game::isRemoveAds, &Game::isRemoveAdsSeason}) {
        SaveLoad::savedGames.*flag = true;
        // Gaps are ignored here, which leaves the purchase as the only reason for "-".
        for (const AdUnitPlacement slot : {HOME_SCREEN, RESULT_SCREEN, TRIGGERED_AD_UNIT, RESUME_AD})
            EXPECT_EQ(request(slot, false), "-");
        MenuRewardPanels::instance->ShowInHouseAds();
        wait(1);
        EXPECT_FALSE(canTap("GetGame") || canTap("ShowAd") || canTap("OtherGame"));

        const auto coins = economy().masterCoins();
        MenuRewardPanels::instance->collectGiftWithAd();
        watchVideo();
        EXPECT_GT(economy().masterCoins(), coins);
        SaveLoad::savedGames.*flag = false;
    }
}

TEST_F(FullScreenAds, TheResultScreenPaysWhetherItsAdShowsFailsOrIsMissing) {
    launchWithAds(unpaced);
    // Plays one match to a win and checks that the arena's reward is paid exactly once. The
    // balance is read after the match has begun, so that only the win can change it.
    const auto winAMatch = [&](bool expectAd) {
        app::startMatch(*this, MatchMode::TWO_PLAYER_WITH_AI, PlayType::POOL_TYPE, Difficulty::EAZY_DIFFICULTY_MODE);
        ASSERT_TRUE(waitUntil(app::canShoot));
        const auto coins = economy().masterCoins();
        MatchResult::instance->userWonTheGame(false);
        wait(8);
        ASSERT_EQ(shows("Test Ad"), expectAd);
        if (expectAd)
            closeAd();
        EXPECT_EQ(economy().masterCoins(), coins + Arenas::current().computerModeWinRewards.at(0).coinReward);
    };
    winAMatch(false); // The first match is spared.
    winAMatch(true);

    // Both networks still hold a loaded interstitial. Each match uses up one of them in a failed
    // show, and without fill no new one follows, so the last match finds none at all.
    standIns().unitNetwork.failsToShow = standIns().placementNetwork.failsToShow = true;
    standIns().setFill(false);
    for (int network = 0; network < 2; ++network)
        winAMatch(false);
    ASSERT_FALSE(ads().isAdAvailable(AdUnitType::Interstitial));
    winAMatch(false);
}

TEST_F(FullScreenAds, TheTestersScreenShowsAndReloads) {
    // The served launch delay still holds at this point, yet the testers' button shows an ad.
    launchWithAds();
    loadNode("menu/debug_controls", &MenuNavigation::instance->node());
    tapThrough({"OpenDebug", "TestAdNetwork", "ShowTestAd", "CloseAd"});
    // Leaves time for the reload that follows the closing, which the last line of the text
    // reports.
    wait(1.5f);
    EXPECT_TRUE(shows("ads showing.\n ads Closing and loading new ads.\n Admob Loading success"));
}

} // namespace
} // namespace game
