// Taking the season's rewards: why one cannot be taken, what each kind pays, and which item it puts on at once.
#include "engine/animation/particle_system.h"
#include "engine/ui/image.h"
#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/ads_analytics/custom_analytics.h"
#include "game/ads_analytics/reports.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/ads_analytics/zyndar_analytics.h"
#include "game/backend/balance_ledger.h"
#include "game/backend/http_request_handler.h"
#include "game/core/coin_adder.h"
#include "game/core/match_kind.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/claims.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/items/item_choices.h"
#include "game/items/striker_store_data.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/season_handler.h"
#include "game/progression/season_screens.h"
#include "game/progression/tasks/task_designer.h"

namespace game {

using namespace menu_access;

namespace {

// Each value goes to seasonItemEnable as a plain number, so a change in their order changes the
// number that each message sends.
enum Message { ClaimFirst, AlreadyCollected, Locked, Applied, NoAdsHour, NoAdsTwoHours, Collected, NoVideo };

constexpr int flyingIcons = 10;

SeasonHandler& season() {
    return *SeasonHandler::instance;
}

// The flag passed in is itself one of the five cleared here, so it has to be set last; afterwards
// it alone is true.
void claimOnly(bool& flag) {
    MenuClaims::is_Claim_Striker = MenuClaims::is_Claim_Pucks = MenuClaims::is_Claim_Frames = false;
    MenuClaims::is_Claim_Avatar = MenuClaims::is_Claim_Board = false;
    flag = true;
}

/// A won look: its own claim is marked, it blasts, and the season keeps it among the won items.
void keepLook(const SeasonReward& reward, bool& claimFlag) {
    claimOnly(claimFlag);
    audio().Play_StarBlast();
    season().keep(reward);
}

/// The in-house analytics hear of each claim, with its stage counted from 1.
void reportClaim(bool isVideo, int rewardIndex) {
    if (!ABTestManager::manager || !ABTestManager::manager->analytics)
        return;
    ZyndarAnalytics& analytics = *ABTestManager::manager->analytics;
    // Both events share one signature, so the choice is made as a pointer to a member and called
    // once below. The reward at index 0 is reported as stage 1.
    const auto event = isVideo ? &ZyndarAnalytics::SeasonVideoRewardCollect : &ZyndarAnalytics::SeasonFreeRewardCollect;
    (analytics.*event)(AnalyticsData::PhysicalDay, SeasonHandler::seasonIndex, rewardIndex + 1);
}

void request(HTTP_STATE operation) {
    HttpRequestHandler::Instance()->addHttpRequest(operation);
}

// This is only the show: the balance is changed by the caller beforehand, so a menu without a coin
// adder loses the animation but not the payment.
void flyToCounter(const Node& source, EffectType effect) {
    if (MenuClaims::instance && MenuClaims::instance->coinAdder)
        MenuClaims::instance->coinAdder->addCoin(source.position(), flyingIcons, effect);
}

/// The store's states and the profile's statistics carry the item worn.
void uploadStore() {
    request(HTTP_STATE::ALL_STORE_DATA_API);
    request(HTTP_STATE::UPDATE_PROFILE_STATICSTICS);
}

void claimGoldName() {
    // The claim and its season are stored before the profile's upload is queued, so the request is
    // not made ahead of the values it follows.
    SaveLoad::savedGames.setIsSeasonPassGoldNameClaim(true);
    SaveLoad::savedGames.setPurchasedGoldIndex(SeasonHandler::seasonIndex);
    request(HTTP_STATE::UPDATE_PROFILE);
}

/// The lobby plays on the season's board from now on.
void useSeasonBoardInLobby() {
    preferences().setInt("xmas_board_lobby", -1);
    preferences().setInt("useLobbyBoard", 1);
    preferences().setInt("XMAS_BOARD", 1);
    preferences().setInt("BoardChallengeChanged", 0);
    preferences().save();
    // The running game's own flag is set too, since writing a preference does not change a value
    // already held in memory.
    MatchKind::useLobbyBoard = true;
}

} // namespace

/// A locked reward pulses the points and says it is locked; a collected one says so.
void SeasonUIHandler::sayWhyNot(RewardState state) {
    audio().Play_TabButtonClick();
    if (state == RewardState::Collected) {
        seasonItemEnable(AlreadyCollected);
        return;
    }
    // The exchange returns the old value, so the first press starts the pulse, and presses made
    // while lockClick is still true only repeat the message.
    if (!std::exchange(lockClick, true))
        startTask(pulse, ResetDiyaCounterView());
    seasonItemEnable(Locked);
}

// Pays a reward or puts it on, without looking at its state or changing it. The callers check
// beforehand that it can be taken and mark it Collected afterwards; a call without that check
// would pay again.
void SeasonUIHandler::grant(const SeasonReward& reward, bool isVideo, const Node& source) {
    const char* origin = isVideo ? "Season_Video_Reward" : "Season_Free_Reward";
    switch (reward.type) {
    case SeasonRewardType::Coin:
        audio().Play_ClaimCoin();
        economy().AddCoins(reward.value, false, false);
        flyToCounter(source, EffectType::TYPE_COIN_OBJE_TO_HUD);
        reportCoinsSource(reward.value, origin);
        break;
    case SeasonRewardType::Gems:
        audio().Play_ClaimCoin();
        economy().AddDiamonds(reward.value);
        flyToCounter(source, EffectType::TYPE_GEMS_OBJE_TO_HUD);
        reportGemsSource(reward.value, origin);
        break;
    case SeasonRewardType::StrikerSkin:
        // The look joins the season's won items first, is then worn, and the uploads are queued
        // last, once the new choice is in place. Puck skins follow the same order.
        keepLook(reward, MenuClaims::is_Claim_Striker);
        StrikerStoreData::instance->wearStrikerSkin(reward.id);
        uploadStore();
        break;
    case SeasonRewardType::PuckSkin:
        keepLook(reward, MenuClaims::is_Claim_Pucks);
        StrikerStoreData::instance->wearPuckSkin(reward.id);
        uploadStore();
        break;
    case SeasonRewardType::Boards:
        keepLook(reward, MenuClaims::is_Claim_Board);
        ItemChoices::current().setSelectedBoards(reward.id);
        request(HTTP_STATE::UPDATE_PROFILE_STATICSTICS);
        // A board from the free row is selected for the player, but only one from the video row
        // also changes the lobby's.
        if (isVideo)
            useSeasonBoardInLobby();
        break;
    case SeasonRewardType::PhotoFrame:
        keepLook(reward, MenuClaims::is_Claim_Frames);
        // The profile is given the id with firstProfileValue added, while the season's own lists
        // and findReward use the plain id; the two must not be mixed.
        player().wearFrame(reward.id + SeasonHandler::firstProfileValue);
        break;
    case SeasonRewardType::Avatars:
        keepLook(reward, MenuClaims::is_Claim_Avatar);
        player().wearPicture(reward.id + SeasonHandler::firstProfileValue);
        break;
    case SeasonRewardType::ExtraCoin:
        // A free reward of this kind claims the gold name. One for a video claims it too if the
        // name is not yet held; once it is held, the reward adds its value in boosters instead,
        // provided the pass is purchased.
        if (!isVideo || !SaveLoad::savedGames.isSeasonPassGoldNameClaim) {
            claimGoldName();
        } else if (SaveLoad::savedGames.isSeasonPassPurchased) {
            audio().Play_StarBlast();
            SaveLoad::savedGames.addBooster(reward.value);
        }
        break;
    case SeasonRewardType::NoAds:
        audio().Play_StarBlast();
        season().openNoAdsWindow(reward.value);
        break;
    case SeasonRewardType::AIM_BOOSTER:
        audio().Play_StarBlast();
        SaveLoad::savedGames.addBooster(reward.value);
        break;
    }
}

void SeasonUIHandler::message(const SeasonReward& reward) {
    switch (reward.type) {
    case SeasonRewardType::NoAds:
        // Only the values 1 and 2 have a message of their own; any other value opens its window
        // without one.
        if (reward.value == 1 || reward.value == 2)
            seasonItemEnable(reward.value == 1 ? NoAdsHour : NoAdsTwoHours);
        break;
    case SeasonRewardType::Coin:
    case SeasonRewardType::Gems: seasonItemEnable(Collected); break;
    default: seasonItemEnable(Applied); break;
    }
}

// Pays a stage's free reward only if it is Avaliable. The other states answer with a message, a
// scroll to a reward that is waiting, or nothing.
void SeasonUIHandler::CollectFreeReward(int rewardIndex) {
    SeasonHandler& pass = season();
    if (rewardIndex < 0 || rewardIndex >= std::ssize(pass.seasonStages))
        return;
    SeasonReward& reward = pass.seasonStages[std::size_t(rewardIndex)].free;
    switch (reward.state) {
    case RewardState::Lock:
    case RewardState::Collected: sayWhyNot(reward.state); return;
    case RewardState::Animation: return;
    case RewardState::Unlock: {
        // The search runs from the last row down, so with rows 2 and 5 waiting the list goes to
        // row 5. If none waits, the press does nothing.
        for (int row = std::ssize(pass.seasonStages) - 1; row >= 0; --row)
            if (pass.seasonStages[std::size_t(row)].free.state == RewardState::Avaliable) {
                SnapTo(std::size_t(row), Pulse::Free);
                break;
            }
        return;
    }
    case RewardState::Avaliable: break;
    }
    reportClaim(false, rewardIndex);
    grant(reward, false, seasonDatas.at(std::size_t(rewardIndex)).free.icon->node());
    // The state has to be set before the points are settled, because CheckRewardUnlock opens a
    // stage only when the free reward before it is Collected. The ledger key records who was paid,
    // by which takeInRestoredCopy recognises a payment made here if another device's claim
    // replaces it.
    reward.state = RewardState::Collected;
    reward.claimedBy = BalanceLedger::key();
    preferences().setInt("SeasonFirstTimeClaim", 1);
    preferences().save();
    seasonDatas.at(std::size_t(rewardIndex)).free.collectParticles->play();
    message(reward);
    raiseTask(QUEST_ID::CLAIM_X_FREE_REWARD, 1);
    CustomAnalytics::SeasonFreeReward(rewardIndex + 1, "Xmas");
    if (rewardIndex < SeasonHandler::stageCount) {
        // First the current stage's points are spent and the stage moves on, then what is left is
        // held against the next one. With 250 points and a stage of 100, 150 remain; if the next
        // needs 120, its free reward goes to Animation at once.
        pass.updateSeasonPoint_AT_COLLECT_REWARD();
        pass.updateSeasonPoint();
        // CheckRewardUnlock saves by itself when it runs; this save covers the points that fall
        // short of the next stage.
        pass.SaveDataSeason(true);
    }
    AssignData();
}

void SeasonUIHandler::CollectVideoReward(int rewardIndex) {
    SeasonHandler& pass = season();
    if (rewardIndex < 0 || rewardIndex >= std::ssize(pass.seasonStages))
        return;
    const auto row = [&](int index) -> SeasonReward& { return pass.seasonStages[std::size_t(index)].video; };
    switch (row(rewardIndex).state) {
    case RewardState::Lock:
    case RewardState::Collected: sayWhyNot(row(rewardIndex).state); return;
    case RewardState::Unlock:
    // These two states give no message and no scroll, so the press simply has no effect.
    case RewardState::Animation: return;
    case RewardState::Avaliable: break;
    }
    // Video rewards are taken in order: the earliest one waiting comes first.
    if (rewardIndex > 0 && row(rewardIndex - 1).state != RewardState::Collected) {
        int first = 0;
        // Walks back over the unbroken run of uncollected rows and keeps the lowest one waiting. A
        // press on row 6, with row 2 collected and rows 3, 4 and 5 waiting, goes to row 3. If none
        // in the run is waiting, it goes to row 0.
        for (int index = rewardIndex - 1; index >= 0 && row(index).state != RewardState::Collected; --index)
            if (row(index).state == RewardState::Avaliable)
                first = index;
        SnapTo(std::size_t(first), Pulse::Video);
        return;
    }
    // ClaimReward takes no argument and reads the row from here, so this must be set both before
    // the direct claim and before the video is shown.
    videoRewardCollectIndex = rewardIndex;
    // With the pass purchased the reward is paid at once, without a video.
    if (SaveLoad::savedGames.isSeasonPassPurchased) {
        ClaimReward();
        return;
    }
    if (!ZyndarAds::Instance || !ZyndarAds::Instance->isAdAvailable(AdUnitType::Rewarded)) {
        seasonItemEnable(NoVideo);
        return;
    }
    preferences().setInt("SeasonFirstTimeClaim", 1);
    preferences().save();
    reportClaim(true, rewardIndex);
    ZyndarAds::Instance->ShowRewared(AdPlacement::SeasonVideoReward, AdUnitPlacement::REWARDED_VIDEO,
                                     "SeasonVideoReward");
}

// Pays the row that CollectVideoReward remembered. An index of -1, or one beyond the stages, means
// that nothing is waiting to be paid.
void SeasonUIHandler::ClaimReward() {
    SeasonHandler& pass = season();
    if (videoRewardCollectIndex < 0 || videoRewardCollectIndex >= std::ssize(pass.seasonStages))
        return;
    // The index is emptied as it is read, so a repeated call finds -1 and returns above.
    const auto index = std::size_t(std::exchange(videoRewardCollectIndex, -1));
    SeasonReward& reward = pass.seasonStages[index].video;
    // One video pays once, however often the ads report it.
    if (reward.state != RewardState::Avaliable && reward.state != RewardState::Unlock)
        return;
    reportClaim(true, int(index));
    raiseAchievement(ACHIEVEMNT_ID::CLAIM_X_VIDEO_REWARDS_FROM_SEASON_PASS, 1);
    raiseTask(QUEST_ID::CLAIM_X_VIDEO_REWARDS_FROM_SEASON_PASS, 1);
    grant(reward, true, seasonDatas.at(index).video.icon->node());
    // The state and the taker must be in place before the save below, since SaveDataSeason writes
    // them into the document and asks for an upload only if the document has changed.
    reward.state = RewardState::Collected;
    reward.claimedBy = BalanceLedger::key();
    seasonDatas.at(index).video.collectParticles->play();
    message(reward);
    CustomAnalytics::SeasonVideoReward(int(index) + 1, "Carrom_Pass");
    // Unlike a free reward, a video reward spends no points and moves no stage, so saving the
    // states is enough.
    pass.SaveDataSeason(true);
    AssignData();
}

void SeasonUIHandler::GoldPassButtonClick() {
    // A player who has the pass gets no purchase popup from this button.
    if (!SaveLoad::savedGames.isSeasonPassPurchased && MenuSeasonPanels::instance)
        MenuSeasonPanels::instance->openSeaonPurchasedPopup(false);
}

} // namespace game
