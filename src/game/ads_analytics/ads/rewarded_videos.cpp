// Who hears of a rewarded video's outcome. A receiver that is gone by then is skipped.

#include "game/ads_analytics/zyndar_ads.h"

#include "engine/scene/scenes.h"
#include "game/ads_analytics/ads/shop_video_cap.h"
#include "game/ads_analytics/ads/video_rewards.h"
#include "game/core/economy_manager.h"
#include "game/core/menu_facets/reward_panels.h"
#include "game/core/registration_points.h"
#include "game/core/scene_names.h"
#include "game/core/util.h"

#include <array>
#include <vector>

namespace game {
namespace {

using enum AdPlacement;

/// Lets the game show again before a reward flies in.
constexpr float dispatchDelay = 0.2f;
/// A player with fewer coins is never kept from the coin video.
constexpr std::int64_t uncappedBelowCoins = 2000;

constinit ShopVideoCap coinVideos("videoToCoinCount", "videoToCoinTime");
constinit ShopVideoCap gemVideos("videoToGemsCount", "videoToGemsTime");

// Built on first use, so that a registration can't come before the array exists. Its size ends at
// EventTicketReward; a placement with a higher number makes at() throw.
std::array<VideoRewardReceiver, std::size_t(AdPlacement::EventTicketReward) + 1>& receivers() {
    static std::array<VideoRewardReceiver, std::size_t(AdPlacement::EventTicketReward) + 1> each{};
    return each;
}

std::vector<void (*)()>& redraws() {
    static std::vector<void (*)()> each;
    return each;
}

bool isPaid(AdPlacement placement) {
    return receivers().at(std::size_t(placement)) != nullptr;
}

/// Every placement but the surprise gift, which the menu pays, has a receiver.
TARNWICK_REGISTRATION_POINTS videoRewardPoints{
    TARNWICK_KEY(receiveVideoRewards, Reward1, isPaid),
    TARNWICK_KEY(receiveVideoRewards, Reward2, isPaid),
    TARNWICK_KEY(receiveVideoRewards, Reward3, isPaid),
    TARNWICK_KEY(receiveVideoRewards, Reward4, isPaid),
    TARNWICK_KEY(receiveVideoRewards, UpgradeStriker, isPaid),
    TARNWICK_KEY(receiveVideoRewards, BuyStriker, isPaid),
    TARNWICK_KEY(receiveVideoRewards, BuyPiece, isPaid),
    TARNWICK_KEY(receiveVideoRewards, ReviveAds, isPaid),
    TARNWICK_KEY(receiveVideoRewards, BuyBoard, isPaid),
    TARNWICK_KEY(receiveVideoRewards, BuyBoard_Offline_Mode, isPaid),
    TARNWICK_KEY(receiveVideoRewards, shopCoinReward, isPaid),
    TARNWICK_KEY(receiveVideoRewards, shopGemsReward, isPaid),
    TARNWICK_KEY(receiveVideoRewards, LobbyRewardVideo, isPaid),
    TARNWICK_KEY(receiveVideoRewards, DoubleCoinReward, isPaid),
    TARNWICK_KEY(receiveVideoRewards, LoseScreenReward, isPaid),
    TARNWICK_KEY(receiveVideoRewards, SeasonVideoReward, isPaid),
    TARNWICK_KEY(receiveVideoRewards, EventTicketReward, isPaid),
    {"redrawWhenVideosLoad", registration_points::SetBy::start, [] { return !redraws().empty(); }},
};

void redrawAfterVideo() {
    for (void (*redraw)() : redraws())
        redraw();
}

// The receiver's flag is true here and false in Close_Ads. The surprise gift is handled first
// because it has no receiver, and a placement without one is passed over silently.
void Complete_Ads(AdPlacement purpose, int strikerNo) {
    if (purpose == SurpriseReward)
        return tell(MenuRewardPanels::instance, &MenuRewardPanels::rewardSurpriseGift);
    if (const VideoRewardReceiver receiver = receivers().at(std::size_t(purpose)))
        receiver(purpose, true, strikerNo);
}

void Close_Ads(AdPlacement purpose, int strikerNo) {
    if (purpose == SurpriseReward)
        return tell(MenuRewardPanels::instance, &MenuRewardPanels::closeGiftsPopup);
    if (const VideoRewardReceiver receiver = receivers().at(std::size_t(purpose)))
        receiver(purpose, false, strikerNo);
}

std::string timeToWait(ShopVideoCap& videos) {
    const std::optional<std::int64_t> left = videos.millisecondsToWait();
    // The text "-1" stands for no wait.
    return left ? Util::GetTimeStringfromMilliseconnds(double(*left)) : "-1";
}

} // namespace

// A second registration for a placement replaces the first. Redraws are different: they add up, so
// one registered twice runs twice.
void receiveVideoRewards(std::initializer_list<AdPlacement> placements, VideoRewardReceiver receiver) {
    for (AdPlacement placement : placements)
        receivers().at(std::size_t(placement)) = receiver;
}

void redrawWhenVideosLoad(void (*redraw)()) {
    redraws().push_back(redraw);
}

void ZyndarAds::ShowRewared(AdPlacement purpose, AdUnitPlacement placement, std::string_view placementDetails) {
    // If no ad can show, the second action runs as well, so the receiver hears a refusal in the
    // same way as a video that was closed early.
    ShowImpl(
        placement, [this, purpose] { HandleUserEarnedReward(purpose); },
        [this, purpose] { HandleRewardedAdClosed(purpose); }, placementDetails, true);
}

void ZyndarAds::HandleUserEarnedReward(AdPlacement purpose) {
    // Counted before the delay, so that a receiver that asks for the waiting time already sees
    // this video included.
    if (purpose == shopCoinReward)
        coinVideos.countVideo();
    else if (purpose == shopGemsReward)
        gemVideos.countVideo();
    // `upgradeStrikerNo` is read when the delay ends, not when the video was asked for, so it must
    // keep its value until then.
    callAfter(dispatchDelay, [this, purpose] { Complete_Ads(purpose, upgradeStrikerNo); });
}

// Counts nothing, so a video without a reward doesn't use up the shop's allowance.
void ZyndarAds::HandleRewardedAdClosed(AdPlacement purpose) {
    callAfter(dispatchDelay, [this, purpose] { Close_Ads(purpose, upgradeStrikerNo); });
}

void ZyndarAds::RewardedAdLoaded() {
    // The scene is checked when the video loads; in other scenes the news is dropped, not kept for
    // later.
    if (activeSceneName() == scenes::mainMenu)
        callAfter(dispatchDelay, redrawAfterVideo);
}

void ZyndarAds::resetShopVideoTimes() {
    coinVideos.load();
    gemVideos.load();
}

std::string ZyndarAds::getTimeStringForCoinsToVideo() {
    // With a wait running, a player with 1999 coins gets a new window at once, while one with 2000
    // has to wait. The text is made afterwards, so it reflects the new window.
    if (coinVideos.millisecondsToWait() && EconomyManager::instance->masterCoins() < uncappedBelowCoins)
        coinVideos.openWindow();
    return timeToWait(coinVideos);
}

// Gems have no such exception: the wait holds whatever the player owns.
std::string ZyndarAds::getTimeStringForGemsToVideo() {
    return timeToWait(gemVideos);
}

} // namespace game
