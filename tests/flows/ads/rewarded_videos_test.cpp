/*
 * Goes to each place that offers a rewarded video and checks that the reward is paid when the
 * video is watched and withheld when it is closed early. The table `placements` describes each
 * place by how to reach its video, what it raises and by how much, and one parameterised test runs
 * through it. The single tests after that cover what the table cannot: asking again, daily caps,
 * the offers that open by themselves and the owner of a gold pass.
 */
#include "app/driver/match_play.h"
#include "flows/ads/ads_test.h"
#include "game/core/menu_facets/reward_panels.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/core/server_settings.h"
#include "game/items/free_coin_handler.h"
#include "game/items/item_upgrade_popup_handler.h"
#include "game/items/striker_store_data.h"
#include "game/match/facets/match_result.h"
#include "game/progression/reward_manager.h"
#include "game/progression/season_handler.h"
#include "host/headless/headless_host.h"

#include <fmt/format.h>

namespace game {
namespace {

// Declared early because Placement's function pointer takes a reference to it.
class RewardedVideos;

// One row of the table. Both functions are plain pointers, so the lambdas there must capture
// nothing and get the test as their argument.
struct Placement {
    const char* name;
    /// From the home screen to the video.
    void (*ask)(RewardedVideos& player);
    /// What the video should raise, and by how much.
    std::int64_t (*holding)();
    // For an item or a flag this is 1, as its holding goes from 0 to 1.
    std::int64_t reward;
};

class RewardedVideos : public AdsTest, public testing::WithParamInterface<std::tuple<Placement, const char*>> {
public:
    using AdsTest::tapThrough;

    /// The slots open one after the other.
    void claimSlot(int slot) {
        // Slots count from 0: for slot 2 this marks 0 and 1 as collected, and then Video2 can be
        // tapped.
        for (int earlier = 0; earlier < slot; ++earlier)
            FreeCoinHandler::markCollected(earlier);
        tapThrough({"OpenFreeCoins", "Video" + std::to_string(slot)});
    }

    void takeOfferOfAPuck() {
        // Locks puck 6 and unlocks all the others, so that the offer has only this one to propose.
        for (Pucks& puck : StrikerStoreData::instance->pucks)
            puck.isLockPuck = &puck == &StrikerStoreData::instance->puck(6);
        storeNumber("CurrentView", 1);
        storeNumber("puckIndexCount", 0);
        ItemUpgradePopupHandler::instance->AssignItemData();
        tapThrough({"TakeOffer"});
    }

    void upgradeStriker() {
        // Set anew on every call, so both passes of the test start from level 2 and a watched
        // video makes it 3.
        StrikerStoreData::instance->striker(0).upgradeLevel = 2;
        tapThrough({"ItemsTab", "Upgrade0"});
    }

    void loseAMatch() {
        app::startMatch(*this, MatchMode::TWO_PLAYER_WITH_AI, PlayType::POOL_TYPE, Difficulty::EAZY_DIFFICULTY_MODE);
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(waitUntil(app::canShoot));
        MatchResult::instance->userLostTheGame(false);
    }

    /// The first stage's points are there, so both of its rewards wait.
    void openSeason() {
        SeasonHandler::setSeasonEnable(true);
        SeasonHandler::instance->AddSeasonPoint(SeasonHandler::instance->seasonStages[0].requiredPoints);
        MenuSeasonPanels::instance->Active_SeasonPanel();
        tapThrough({"Video1"});
    }

    void winOnline() {
        tapThrough({"PlayOnline", "Pool", "PlayArena0"});
        waitForScene("NewGame");
        // Waits longer than against the computer, because an opponent has to be found first.
        ASSERT_TRUE(waitUntil(app::canShoot, 90));
        MatchResult::instance->userWonTheGame(false);
    }
};

std::int64_t coins() {
    return economy().masterCoins();
}
std::int64_t gems() {
    return economy().masterDiamonds();
}
// The season's first video reward is a gold name, kept as a flag; as a number it can be compared
// like coins.
std::int64_t goldName() {
    return SaveLoad::savedGames.isSeasonPassGoldNameClaim;
}
std::int64_t strikerLevel() {
    return StrikerStoreData::instance->striker(0).upgradeLevel;
}
// Kind and id are template arguments, so that each item gets a plain function that fits
// Placement::holding.
template <ItemKind kind, int id>
std::int64_t owned() {
    return !Item{kind, id}.isLocked();
}

// clang-format off
const Placement placements[] = {
    {"Slot1", [](RewardedVideos& p) { p.claimSlot(0); }, coins, 200},
    {"Slot2", [](RewardedVideos& p) { p.claimSlot(1); }, coins, 300},
    {"Slot3", [](RewardedVideos& p) { p.claimSlot(2); }, gems, 10},
    {"Slot4", [](RewardedVideos& p) { p.claimSlot(3); }, coins, 600},
    {"ShopCoins", [](RewardedVideos& p) { p.tapThrough({"ShopTab", "videoCoins"}); }, coins, ServerSettings::lobbyVideoRewards},
    {"ShopGems", [](RewardedVideos& p) { p.tapThrough({"ShopTab", "videoGems"}); }, gems, ServerSettings::lobbyVideoGemsRewards},
    {"Upgrade", [](RewardedVideos& p) { p.upgradeStriker(); }, strikerLevel, 1},
    {"Striker", [](RewardedVideos& p) { p.tapThrough({"ItemsTab", "Striker4", "Buy"}); }, owned<ItemKind::Striker, 4>, 1},
    {"Puck", [](RewardedVideos& p) { p.tapThrough({"ItemsTab", "PucksTab", "Puck6", "Buy"}); }, owned<ItemKind::Puck, 6>, 1},
    {"PuckOnOffer", [](RewardedVideos& p) { p.takeOfferOfAPuck(); }, owned<ItemKind::Puck, 6>, 1},
    {"Board", [](RewardedVideos& p) { p.tapThrough({"ItemsTab", "BoardsTab", "Board2", "Buy"}); }, owned<ItemKind::Board, 2>, 1},
    {"CarouselBoard", [](RewardedVideos& p) { p.tapThrough({"PlayComputer", "Pool", "NextBoard", "NextBoard", "UnlockBoard"}); }, owned<ItemKind::Board, 2>, 1},
    {"SurpriseGift", [](RewardedVideos& p) { MenuRewardPanels::instance->openGiftsPopup(); p.tapThrough({"WatchForGift"}); }, coins, 200},
    {"Lobby", [](RewardedVideos& p) { p.tapThrough({"PlayOnline", "Pool", "LobbyVideo"}); }, coins, ServerSettings::lobbyVideoRewards},
    {"Consolation", [](RewardedVideos& p) { p.loseAMatch(); p.tapThrough({"Consolation"}); }, coins, ServerSettings::lobbyVideoRewards},
    {"DoublePrize", [](RewardedVideos& p) { p.winOnline(); p.tapThrough({"DoublePrize"}); }, coins, 400},
    {"Season", [](RewardedVideos& p) { p.openSeason(); }, goldName, 1},
};
// clang-format on

TEST_P(RewardedVideos, PaysWhenWatchedAndNotWhenSkipped) {
    const auto& [placement, testGroup] = GetParam();
    // The doubled braces are literal ones for fmt. The count of 99 matches keeps interstitials
    // away from the home screen, where they would cover the controls.
    launchWithAds(fmt::format(R"({{"shitAdFromAbTesting": 99, "ABTestGroups": {{"AdsAB": "{}"}}}})", testGroup));
    economy().setMasterXpLevel(3);

    // Skipping comes first: it must leave the item unowned, so that the second pass can still win
    // it. The other way round there would be nothing left to gain.
    for (const bool watches : {false, true}) {
        app::enterMenu(*this);
        placement.ask(*this);
        // Read after the way to the video, so that coins spent on it, such as an online match's
        // fee, do not count.
        const std::int64_t before = placement.holding();
        // Shortly before the video's end, so that the skipped pass shows that even an almost
        // complete viewing pays nothing.
        wait(services::TestAdNetwork::videoSeconds - 0.5f);
        ASSERT_TRUE(shows("Test Ad"));
        if (watches)
            watchVideo();
        else
            closeAd();
        wait(5);
        EXPECT_EQ(placement.holding() - before, watches ? placement.reward : 0);
    }
}

// Names a case after its placement alone. Names must be unique within a suite and hold only
// letters, digits or underscores; the suite's prefix keeps the two Slot1 cases apart.
std::string caseName(const testing::TestParamInfo<RewardedVideos::ParamType>& test) {
    return std::get<Placement>(test.param).name;
}

INSTANTIATE_TEST_SUITE_P(FirstNetwork, RewardedVideos,
                         testing::Combine(testing::ValuesIn(placements), testing::Values("admob_ironsource")),
                         caseName);
// One placement is enough here, as only the network differs and not the way the reward is paid.
INSTANTIATE_TEST_SUITE_P(SecondNetwork, RewardedVideos,
                         testing::Combine(testing::Values(placements[0]), testing::Values("ironsource_only")),
                         caseName);

using Videos = AdsTest;

TEST_F(Videos, OneThatWasSkippedOrFailedCanBeAskedForAgainOnTheSameScreen) {
    launchWithAds();
    economy().setMasterXpLevel(3);
    const auto before = coins();
    // Three attempts without leaving the screen: one skipped, one that fails to show and one
    // watched. Only the last pays, and it pays once.
    tapThrough({"OpenFreeCoins", "Video0", "CloseAd"});
    standIns().placementNetwork.failsToShow = true;
    tapThrough({"Video0"});
    wait(1);
    EXPECT_EQ(coins(), before);
    tapThrough({"Video0"});
    watchVideo();
    EXPECT_EQ(coins(), before + 200);
}

TEST_F(Videos, ARegisteredPlayersLaunchOpensTheFreeCoinsOnce) {
    inLaunch({}, [&] {
        app::enterMenu(*this);
        queueRequest(HTTP_STATE::WELCOME_API);
        wait(1);
        economy().setMasterXpLevel(3);
        // Today's login reward is taken, on the account that keeps it.
        ASSERT_TRUE(waitUntil([] { return RewardManager::rewardDay > 0; }));
        RewardManager::showRewardMenu(RewardManager::rewardDay);
        RewardManager::Instance()->CollectReward(true);
        ASSERT_TRUE(waitUntil([] { return RewardManager::isRewardCollect; }));
    });
    launch({.ads = true});
    // Nothing is tapped before this, so the free coins must have opened by themselves.
    waitForControl("Video0");
    back();
    app::enterMenu(*this);
    // Gives the popup time to open a second time, which it must not do within the same launch.
    wait(2);
    EXPECT_TRUE(canTap("PlayOnline"));
}

TEST_F(Videos, TheSurpriseGiftMeetsAPlayerWhoComesBackFromAMatchWithFewCoins) {
    launchWithAds();
    // The limit lies between the two: at 200 coins no gift is offered, at 199 it is.
    for (const int balance : {200, 199}) {
        economy().setMasterCoins(balance);
        app::startMatch(*this, MatchMode::TWO_PLAYER_WITH_AI, PlayType::POOL_TYPE, Difficulty::EAZY_DIFFICULTY_MODE);
        ASSERT_TRUE(waitUntil(app::canShoot));
        back();
        tapThrough({"Leave"});
        waitForScene("MainMenu");
        wait(2);
        EXPECT_EQ(canTap("WatchForGift"), balance < 200);
    }
}

TEST_F(Videos, TheShopsAreCappedForADay) {
    // The text is "-1" when there is nothing to wait for, and the remaining time otherwise.
    const auto isOffered = [](const std::string& timeLeft) { return timeLeft == "-1"; };
    launchWithAds();
    // One short of the cap of 500.
    storeNumber("videoToCoinCount", 499);
    storeNumber("videoToGemsCount", 499);
    app::enterMenu(*this);
    tapThrough({"ShopTab"});
    for (const char* button : {"videoCoins", "videoGems"}) {
        // The video closed early does not count, so the button can be tapped again. The watched
        // one reaches the cap and takes the button away.
        tapThrough({button, "CloseAd", button});
        watchVideo();
        EXPECT_FALSE(canTap(button));
    }

    economy().setMasterCoins(2000);
    host().clock().advance(23 * 3600);
    app::enterMenu(*this);
    EXPECT_FALSE(isOffered(ZyndarAds::getTimeStringForCoinsToVideo()));
    // With fewer than 2000 coins the coin video comes back before the day is over. The gem video
    // has no such exception.
    economy().setMasterCoins(1999);
    EXPECT_TRUE(isOffered(ZyndarAds::getTimeStringForCoinsToVideo()));
    EXPECT_FALSE(isOffered(ZyndarAds::getTimeStringForGemsToVideo()));

    // Completes the 24 hours. Asking for the time left then also sets the stored count back to 0.
    host().clock().advance(3600);
    EXPECT_TRUE(isOffered(ZyndarAds::getTimeStringForGemsToVideo()));
    EXPECT_EQ(preferences().getInt("videoToGemsCount"), 0);
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(Videos, AGoldPassOwnerTakesTheSeasonsVideoRewardsWithoutAnAd) {
    launchWithAds();
    economy().setMasterXpLevel(3);
    SaveLoad::savedGames.setIsSeasonPassPurchased(true);
    SeasonHandler::setSeasonEnable(true);
    SeasonHandler& pass = *SeasonHandler::instance;
    pass.AddSeasonPoint(pass.seasonStages[0].requiredPoints);
    MenuSeasonPanels::instance->Active_SeasonPanel();
    // The same tap starts a video for a player without the pass. Here the reward has to be
    // collected within the second, with no card on screen.
    tapThrough({"Video1"});
    wait(1);
    EXPECT_FALSE(shows("Test Ad"));
    EXPECT_EQ(pass.seasonStages[0].video.state, RewardState::Collected);
    EXPECT_TRUE(SaveLoad::savedGames.isSeasonPassGoldNameClaim);
    EXPECT_EQ(platform::preferences().getInt("SeasonFirstTimeClaim"), 0);
}

} // namespace
} // namespace game
