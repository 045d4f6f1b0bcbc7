// The views of the social screen, the push messages and the invitations that need more than their files' openers.

#include "app/driver/tour_views.h"

#include "app/driver/menu_tour.h"
#include "game/core/player_profile_manager.h"
#include "game/menus/ui_manager.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/social/push_handler.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"

namespace app {
namespace {

using namespace game;
using namespace game::menu_access;

/// A friend who came through this player's invitation has thanked them.
void showInviteReward(UIManager& menu) {
    PlayerProfileManager::GiftsRecievedData gift;
    gift.giftId = PlayerProfileManager::GiftsRecievedData::inviteReturnGift;
    gift.giftAutoId = 1;
    gift.userName = "Asha Ramaswamy";
    gift.avtar = 3;
    PlayerProfileManager::giftsRecieved.push_back(gift);
    menu.handleAppInviteRewards();
    // Held on, it would be offered again by every menu that the tour opens next.
    PlayerProfileManager::giftsRecieved.pop_back();
}

/// The social screen with a friend, a player asked, a request and two gifts, as it looks in use.
void openSocialInUse(UIManager& menu, SocialManager::Tab tab) {
    SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    const SocialData friendData{.userId = 1042,
                                .playerName = "Asha Ramaswamy",
                                .masterXpLevel = 12,
                                .playerimagevalue = 3,
                                .winnings = 150,
                                .totalWins = 4,
                                .totalLost = 1};
    const SocialData asked{
        .userId = 1077, .playerName = "Vikram", .masterXpLevel = 3, .playerimagevalue = 8, .isSearchedData = true};
    social.challengableFrList = {friendData};
    social.searchedFriendList = {asked};
    social.updateFinalList(true);
    social.requestedFrList = {
        SocialData{.userId = 1099, .playerName = "Meena", .masterXpLevel = 7, .playerimagevalue = 5}};
    social.inboxGiftsList = {SocialData{.userId = 1042,
                                        .playerName = "Asha Ramaswamy",
                                        .playerimagevalue = 3,
                                        .giftAmount = 500,
                                        .giftId = GIFT_ITEM_TYPE::COINS,
                                        .giftAutoId = 9001},
                             SocialData{.userId = 1042,
                                        .playerName = "Asha Ramaswamy",
                                        .playerimagevalue = 3,
                                        .giftAmount = 50,
                                        .giftId = GIFT_ITEM_TYPE::DIAMONDS,
                                        .giftAutoId = 9002}};
    menu.showSocialScreen(tab, false);
}

void openSocialGift(UIManager& menu) {
    openSocialInUse(menu, SocialManager::FRIENDS_TAB);
    SocialManager::Instance->openGiftOptions(SocialNetworkHandler::Instance->challengableFrList.front());
}

void showPush(const char* type) {
    PushHandler::Instance->onMessageReceived({{"senderId", "1042"},
                                              {"senderName", "Asha Ramaswamy"},
                                              {"XP", "12"},
                                              {"pushType", type},
                                              {"giftItemType", "1"}});
}

const TourView inviteJoinedView("InviteJoined", showInviteReward);
const TourView socialView("Social", [](UIManager& menu) { menu.showSocialScreen(SocialManager::FRIENDS_TAB, false); });
const TourView socialFriendsView("SocialFriends",
                                 [](UIManager& menu) { openSocialInUse(menu, SocialManager::FRIENDS_TAB); });
const TourView socialInboxView("SocialInbox", [](UIManager& menu) { openSocialInUse(menu, SocialManager::INBOX_TAB); });
const TourView socialSearchView("SocialSearch",
                                [](UIManager& menu) { menu.showSocialScreen(SocialManager::SEARCH_TAB, false); });
const TourView socialGiftView("SocialGift", openSocialGift);
const TourView pushFriendRequestView("PushFriendRequest", [](UIManager&) { showPush("2"); });
const TourView pushGiftView("PushGift", [](UIManager&) { showPush("1"); });
const TourView pushChallengeView("PushChallenge", [](UIManager&) { showPush("3"); });
const TourView pushOnlineView("PushOnline", [](UIManager&) { showPush("4"); });
const TourView pushPlayNowView("PushPlayNow", [](UIManager&) { showPush("5"); });

} // namespace
} // namespace app
