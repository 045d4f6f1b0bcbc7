// The views of the social screen, the push messages and the invitations that need more than their files' openers.

#include "app/driver/tour_views.h"

#include "app/driver/menu_tour.h"
#include "game/backend/http_request.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/replies/account_chain.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/core/menu_facets/reward_panels.h"
#include "game/core/menu_facets/social_panels.h"
#include "game/core/player_profile_manager.h"
#include "game/social/about_us.h"
#include "game/social/challengable_friends.h"
#include "game/social/enums_and_variables.h"
#include "game/social/push_handler.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"
#include "game/social/social_pop_up_handler.h"
#include "game/social/user_id_exist_pop_up.h"
#include "platform/clock.h"

namespace app {
namespace {

using namespace game;
using namespace game::menu_access;

/// A friend who came through this player's invitation has thanked them.
void showInviteReward() {
    // The gift stands in the shared giftsRecieved list only while handleAppInviteRewards() runs,
    // because that call takes no argument and a caller can reach it only through shared state.
    PlayerProfileManager::GiftsRecievedData gift;
    gift.giftId = PlayerProfileManager::GiftsRecievedData::inviteReturnGift;
    gift.giftAutoId = 1;
    gift.userName = "Asha Ramaswamy";
    gift.avtar = 3;
    PlayerProfileManager::giftsRecieved.push_back(gift);
    MenuRewardPanels::instance->handleAppInviteRewards();
    // Held on, it would be offered again by every menu that the tour opens next.
    PlayerProfileManager::giftsRecieved.pop_back();
}

/// As a registered player sees it: to one without an id, the screen says that his profile is not on the server yet.
void openSocial(SocialManager::Tab tab) {
    constexpr int firstIssuedId = 101;
    PlayerProfileManager& profile = *PlayerProfileManager::instance;
    // Kept so that the id lent below can be taken back. The lending covers just the two calls that
    // open the screen; whatever a caller does after openSocial() returns, such as opening a
    // pop-up, already runs with the player's own id again.
    const int userId = profile.playerUser_Id;
    // A player who is present keeps his id. Only one who is not gets 101, and only until the end
    // of this function.
    if (!profile.isUserPresent())
        profile.playerUser_Id = firstIssuedId;
    MenuSocialPanels::instance->showSocialScreen();
    SocialManager::Instance->open(tab, false);
    // For a present player this writes the same value once more; for another it takes 101 away, so
    // that a later view such as SocialWithoutId still meets him without it.
    profile.playerUser_Id = userId;
}

/// The social screen with a friend, a player asked, a request and two gifts, as it looks in use.
void openSocialInUse(SocialManager::Tab tab) {
    // The handler's lists are shared by the whole screen, so they are filled first and
    // openSocial() comes last, to find them ready. Each list is assigned and not appended to: a
    // tour that opens several of these views gets the same entries every time and not a growing
    // pile of them.
    SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    // The id 1042 ties the sample data together: both gifts below, the profile in
    // openSocialProfile() and the sender in showPush() carry it too. Change it in all of them, or
    // the gifts and the profile no longer belong to this friend.
    const SocialData friendData{.userId = 1042,
                                .playerName = "Asha Ramaswamy",
                                .masterXpLevel = 12,
                                .playerimagevalue = 3,
                                .winnings = 150,
                                .totalWins = 4,
                                .totalLost = 1};
    // The one entry here with isSearchedData set, and it goes into searchedFriendList, apart from
    // the friend.
    const SocialData asked{
        .userId = 1077, .playerName = "Vikram", .masterXpLevel = 3, .playerimagevalue = 8, .isSearchedData = true};
    social.challengableFrList = {friendData};
    social.searchedFriendList = {asked};
    // Stays below the two assignments above: called any earlier, it could see only what a former
    // view had left in those lists.
    social.updateFinalList(true);
    social.requestedFrList = {
        SocialData{.userId = 1099, .playerName = "Meena", .masterXpLevel = 7, .playerimagevalue = 5}};
    // The clock counts milliseconds and giftTime counts seconds. At 1,700,000,000,500 ms, now is
    // 1,700,000,000, and the second gift, 86,400 seconds or one day older, gets 1,699,913,600.
    const std::int64_t now = platform::clock().utcMilliseconds() / 1000;
    // Both gifts come from the same friend, so userId cannot tell them apart; giftAutoId does, and
    // must differ. One is of coins and one of diamonds, which puts both kinds into the inbox.
    social.inboxGiftsList = {SocialData{.userId = 1042,
                                        .playerName = "Asha Ramaswamy",
                                        .masterXpLevel = 12,
                                        .playerimagevalue = 3,
                                        .giftTime = now,
                                        .giftAmount = 500,
                                        .giftId = GIFT_ITEM_TYPE::COINS,
                                        .giftAutoId = 9001},
                             SocialData{.userId = 1042,
                                        .playerName = "Asha Ramaswamy",
                                        .masterXpLevel = 12,
                                        .playerimagevalue = 3,
                                        .giftTime = now - 86'400,
                                        .giftAmount = 50,
                                        .giftId = GIFT_ITEM_TYPE::DIAMONDS,
                                        .giftAutoId = 9002}};
    openSocial(tab);
}

// Calling front() on an empty list is undefined, so a caller must have opened the friends tab
// through openSocialInUse() first, as both callers do. The row belongs to the screen: use the
// reference at once and do not keep it.
ChallengableFriends& firstFriendRow() {
    return *SocialManager::Instance->friendRows().front();
}

void openSocialGift() {
    openSocialInUse(SocialManager::FRIENDS_TAB);
    // openSocialInUse() puts exactly one friend into this list, which is why front() has something
    // to refer to. The reference points into the list itself, so nothing may reassign the list
    // before the pop-up has been opened.
    const SocialData& friendData = SocialNetworkHandler::Instance->challengableFrList.front();
    // Name and picture are read from the friend's own entry, so the pop-up agrees with the row
    // behind it. The amounts are SocialManager's defaults, and the view follows when those change.
    SocialManager::Instance->popUpHandler->openGiftOptionPopUp({.playerName = friendData.playerName,
                                                                .diamondGiftAmt = SocialManager::defaultDiamondGift,
                                                                .coinGiftAmt = SocialManager::defaultCoinGift,
                                                                .playerImageValue = friendData.playerimagevalue,
                                                                .playerFrameValue = 2},
                                                               friendData);
}

/// The search has found a player, as its reply brings him.
void openSocialFound() {
    openSocial(SocialManager::SEARCH_TAB);
    // The reply is handed straight to the manager once the search tab is open, so this view sends
    // no search and needs no answer from a server. SocialOlderVersion opens its pop-up on top of
    // this same state.
    SocialManager::Instance->OnProfileRecieved(
        platform::Json::object({{"Result", "OK"},
                                {"Data", platform::Json::object({{"userId", 1088},
                                                                 {"playerName", "Vikram Subramaniam"},
                                                                 {"coins", 48'200},
                                                                 {"playerimagevalue", 8},
                                                                 {"countryFlag", 4},
                                                                 {"masterXpLevel", 3},
                                                                 {"SocialEnabled", 1}})}}));
}

void openSocialRemoval() {
    openSocialInUse(SocialManager::FRIENDS_TAB);
    // The delete mode comes on before the question, so that the friends list behind the pop-up
    // stands as it does in the SocialDeleteMode view.
    SocialManager::Instance->onClickOfDeleteFriends();
    // The callback ignores the answer, so pressing either button in this view removes nobody
    // through it.
    SocialManager::Instance->popUpHandler->openRemovePopUp(&firstFriendRow(), [](bool) {});
}

/// A friend's profile as the backend sends it: 2 online wins of 3.
void openSocialProfile() {
    openSocialInUse(SocialManager::FRIENDS_TAB);
    // Built as an object of its own because the profile does not carry it as JSON: it is dumped to
    // text and passed through ZipData() for analyticsData below.
    const platform::Json statistics = platform::Json::object({{"totalMatches", 9},
                                                              {"totalMatches_online", 3},
                                                              {"totalVictoriesOnline", 2},
                                                              {"CurrentWinsStreak", 1},
                                                              {"BestWinStreak", 2}});
    const GetFriendProfile profile{.userId = 1042,
                                   .playerName = "Asha Ramaswamy",
                                   .playerImageValue = 3,
                                   .coins = 12'500,
                                   .selectedPieces = 1,
                                   .selectedStrickers = 2,
                                   .masterXp = 40,
                                   .masterXpLevel = 12,
                                   .playerShields = 320,
                                   .analyticsData = HttpRequestHandler::ZipData(statistics.dump()),
                                   .countryFlag = 4,
                                   .playerFrame = 2};
    // Set before the profile is delivered, so that onReceived() already finds the profile marked
    // as open.
    EnumsAndVariables::IsProfileOpen = true;
    // The pointer is to a local that ends with this function, so it is good only for the length of
    // the call.
    SocialManager::Instance->onReceived(&profile);
}

// The texts come as functions that make them, not as finished strings. SocialGiftWait passes true
// for timed together with a time to show; SocialNotice passes false and a maker that returns no
// text.
void openSocialNotice(MakeText message, MakeText time, bool timed) {
    openSocialInUse(SocialManager::FRIENDS_TAB);
    SocialPopUpHandler& popups = *SocialManager::Instance->popUpHandler;
    // The result of openGiftsPopUp() goes to startTask() of the same handler, which runs it; both
    // makers are moved in, so they are spent after this line.
    popups.startTask(popups.openGiftsPopUp(std::move(message), std::move(time), timed));
}

/// A later step of deleting the account.
void openAccountStep(AboutUs::Panel step) {
    // The delete button's own handler runs first, as after a tap. OpenPopup() then goes directly
    // to the step wanted, without passing through those before it.
    MenuProfilePanels::instance->Delete_profile_Button();
    AboutUs::Instance->OpenPopup(step);
}

/// The account question about a saved game at level 7 with three strikers, as a login finds it.
Node& askAboutFoundGame() {
    // Both static setters come before setActive(true), so that the question has its data by the
    // time it appears. The node is returned for DeleteFoundGame, which goes on from there.
    UserIdExistPopUP::setData("4711000000", PlayerProfileManager::socialPictureValue, "", "", false);
    UserIdExistPopUP::setFoundGame({.level = 7, .coins = 15'200, .gems = 80, .strikers = 3});
    Node& question = *MenuProfilePanels::instance->userExistPopup;
    question.setActive(true);
    return question;
}

// Every value is text, numbers included, and all the views send the same fields; only pushType
// differs. The views below pass "1" for a gift, "2" for a friend request, "3" for a challenge, "4"
// for online and "5" for play now.
void showPush(const char* type) {
    PushHandler::Instance->onMessageReceived({{"senderId", "1042"},
                                              {"senderName", "Asha Ramaswamy"},
                                              {"XP", "12"},
                                              {"pushType", type},
                                              {"giftItemType", "1"}});
}

// Constructing these objects is what registers the views, and that happens while the program's
// statics are set up. The openers run later, when a view is opened, and only then touch the menu's
// singletons. Open is a plain function pointer, so an opener cannot capture anything.
const TourView inviteJoinedView("InviteJoined", [](UIManager&) { showInviteReward(); });
const TourView accountExistsView("AccountExists", [](UIManager&) { askAboutFoundGame(); });
// The second question is looked up from the first one's parent, not from the first itself. The
// first stays active, as nothing here turns it off.
const TourView deleteFoundGameView("DeleteFoundGame", [](UIManager&) {
    askAboutFoundGame().parent()->find("DeleteFoundGame")->setActive(true);
});
/// The device of a profile that a login elsewhere deleted, keeping that device's own.
const TourView accountDeletedElsewhereView("AccountDeletedElsewhere", [](UIManager&) {
    // Both flags are up only while the pop-up opens. Left up, they would still hold for
    // AccountAgreement, AccountCode and AccountWarning, which go through the same delete button.
    HttpRequest::IsDataDeletedFromServer = AccountChain::deletedForAnotherProfile = true;
    MenuProfilePanels::instance->Delete_profile_Button();
    AboutUs::Instance->OpenPopup(AboutUs::ACCOUNT_DELETED);
    HttpRequest::IsDataDeletedFromServer = AccountChain::deletedForAnotherProfile = false;
});
const TourView accountAgreementView("AccountAgreement", [](UIManager&) { openAccountStep(AboutUs::AGREEMENT); });
const TourView accountCodeView("AccountCode", [](UIManager&) { openAccountStep(AboutUs::CODE); });
const TourView accountWarningView("AccountWarning", [](UIManager&) { openAccountStep(AboutUs::WARNING); });
const TourView socialView("Social", [](UIManager&) { openSocial(SocialManager::FRIENDS_TAB); });
/// A player whom the services have not taken in yet, as the tour's offline player is.
const TourView socialWithoutIdView("SocialWithoutId", [](UIManager&) {
    // The same two calls as in openSocial(), but without lending an id, which is the whole point
    // of this view.
    MenuSocialPanels::instance->showSocialScreen();
    SocialManager::Instance->open(SocialManager::INBOX_TAB, false);
});
const TourView socialFriendsView("SocialFriends", [](UIManager&) { openSocialInUse(SocialManager::FRIENDS_TAB); });
const TourView socialDeleteModeView("SocialDeleteMode", [](UIManager&) {
    openSocialInUse(SocialManager::FRIENDS_TAB);
    SocialManager::Instance->onClickOfDeleteFriends();
});
const TourView socialInboxView("SocialInbox", [](UIManager&) { openSocialInUse(SocialManager::INBOX_TAB); });
const TourView socialSearchView("SocialSearch", [](UIManager&) { openSocial(SocialManager::SEARCH_TAB); });
const TourView socialSearchFoundView("SocialSearchFound", [](UIManager&) { openSocialFound(); });
const TourView socialOlderVersionView("SocialOlderVersion", [](UIManager&) {
    openSocialFound();
    SocialManager::Instance->openVersionNotSamePopUp();
});
const TourView socialGiftView("SocialGift", [](UIManager&) { openSocialGift(); });
// 3,605 seconds are one hour, no minutes and five seconds, so the formatted time has to cope with
// an empty middle part. The maker gives the same time at each call.
const TourView socialGiftWaitView("SocialGiftWait", [](UIManager&) {
    openSocialNotice([] { return SocialNetworkHandler::getLanguage("WAIT_FOR"); },
                     [] { return SocialManager::GetFormattedTime(3'605); }, true);
});
const TourView socialNoticeView("SocialNotice", [](UIManager&) {
    openSocialNotice([] { return SocialNetworkHandler::getLanguage("Friend_request_sent"); },
                     [] { return std::string(); }, false);
});
const TourView socialRemoveFriendView("SocialRemoveFriend", [](UIManager&) { openSocialRemoval(); });
const TourView socialProfileView("SocialProfile", [](UIManager&) { openSocialProfile(); });
const TourView socialChallengeView("SocialChallenge", [](UIManager&) {
    openSocialInUse(SocialManager::FRIENDS_TAB);
    SocialManager::Instance->openChallengePicker(&firstFriendRow());
});
// The loading sign comes on last, over an inbox that is already filled, and nothing here turns it
// off again.
const TourView socialLoadingView("SocialLoading", [](UIManager&) {
    openSocialInUse(SocialManager::INBOX_TAB);
    SocialManager::Instance->showLoading(true);
});
const TourView pushFriendRequestView("PushFriendRequest", [](UIManager&) { showPush("2"); });
const TourView pushGiftView("PushGift", [](UIManager&) { showPush("1"); });
const TourView pushChallengeView("PushChallenge", [](UIManager&) { showPush("3"); });
const TourView pushOnlineView("PushOnline", [](UIManager&) { showPush("4"); });
const TourView pushPlayNowView("PushPlayNow", [](UIManager&) { showPush("5"); });

} // namespace
} // namespace app
