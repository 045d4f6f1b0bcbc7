// What the social subsystem puts into the backend's requests and takes from its replies: the gifts to friends, the
// friends that the screen chose, the friend lists of the welcome, the pushes, and the account's deletion.
#include "game/backend/cavantor_constants.h"
#include "game/backend/replies/account_chain.h"
#include "game/backend/replies/dispatch.h"
#include "game/backend/replies/rankings.h"
#include "game/backend/replies/welcome.h"
#include "game/backend/requests/bodies.h"
#include "game/core/economy_manager.h"
#include "game/core/friend_invitation.h"
#include "game/core/menu_facets/reward_panels.h"
#include "game/core/player_profile_manager.h"
#include "game/social/about_us.h"
#include "game/social/gift_settlement.h"
#include "game/social/push_handler.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"
#include "game/social/user_id_exist_pop_up.h"

namespace game {
namespace {

using platform::Json;
using Key = CavantorConstants;
using enum HTTP_STATE;

Json::Member ownUser() {
    return {Key::ATTRIBUTE_USERID, ownId()};
}

// Both key and value are attribute names: the id type is given as the name of the user id
// attribute.
Json::Member addressedByUserId() {
    return {Key::ATTRIBUTE_idType, Key::ATTRIBUTE_USERID};
}

// Takes its recipients, gift kind and challenge state from the handlers at the moment it runs, not
// from arguments. Whoever sends a gift must therefore set those members first, as
// corrSendGiftAsItem does. The managers it reads must all exist by then.
Json giftToFriends() {
    const PlayerProfileManager& player = *PlayerProfileManager::instance;
    const SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    // A picture won as a reward has a value of firstRewardValue or more, the bound included.
    // Friends are sent the default picture in its place, while lower values go out unchanged.
    const bool wonPicture = player.playerImageValue >= PlayerProfileManager::firstRewardValue;
    const Json details =
        Json::object({{Key::ATTRIBUTE_PLAYERNAME, player.PlayerName()},
                      {Key::ATTRIBUTE_PLAYERURL, player.playerUrl},
                      {"serverTime", social.currentServerTime()},
                      {"giftAmount", social.giftTotlAmount},
                      {Key::ATTRIBUTE_gameType, static_cast<int>(FriendInvitation::MY_GameType)},
                      {Key::ATTRIBUTE_challengeState, static_cast<int>(PushHandler::Instance->challengeState)},
                      {Key::ATTRIBUTE_PLAYER_IMAGE_VALUE, wonPicture ? defaultPicture() : player.playerImageValue},
                      {Key::LEAGE_XP, EconomyManager::instance->MasterXpLevel}});

    Json body = bodyWith({ownUser(),
                          {Key::ATTRIBUTE_toUserId, Json::arrayOf(social.giftableUserIds)},
                          {Key::ATTRIBUTE_giftId, static_cast<int>(social.giftItemId)}});
    appendSocialPicture(body);
    append(body, {{Key::ATTRIBUTE_giftOtherInformation, details}, addressedByUserId()});
    return body;
}

// Sends whatever giftAutoIdList holds when the body is built, so the list has to be filled
// beforehand.
Json giftsToConsume() {
    const Json ids = Json::arrayOf(SocialNetworkHandler::Instance->giftAutoIdList);
    return bodyWith({ownUser(), {Key::ATTRIBUTE_giftAutoIds, ids}, addressedByUserId()});
}

/// The friends that the social screen chose; without it, nobody.
template <HTTP_STATE operation>
Json chosenFriends() {
    const SocialManager* screen = SocialManager::Instance.get();
    // A removal sends a list, so several friends fit in one request, while adding and approving
    // send one bare id. With no screen these become an empty list and -1.
    const Json friends = operation == UNFRIEND_CUSTOM_FRIENDS
                             ? Json::arrayOf(screen ? screen->removableIDs : std::vector<int>())
                             : Json(screen ? screen->addableFriendID : -1);
    return bodyWith({ownUser(), {Key::ATTRIBUTE_friendID, friends}});
}

// The gifts are stored first, then the open settlements are handled, and the reward panels come
// last, if the menu has them.
void onGiftsReceived(const Json& reply) {
    PlayerProfileManager::setGiftsReceieved(reply[Key::ATTRIBUTE_gifts], true);
    GiftSettlement::settleOpen();
    if (MenuRewardPanels::instance)
        MenuRewardPanels::instance->handleAppInviteRewards();
}

// Splits the found profile in two: who it is goes to setData, and what its game holds goes to
// setFoundGame.
void offerFoundProfile(const FoundProfile& found) {
    UserIdExistPopUP::setData(found.socialId, found.pictureValue, found.pictureUrl, found.analytics, found.isGoogle);
    UserIdExistPopUP::setFoundGame(
        {.level = found.level, .coins = found.coins, .gems = found.gems, .strikers = found.strikers});
}

// The lambda runs while this file's globals are initialised, so the builders are registered
// without an explicit call. The bool exists only to trigger it. Nothing but function addresses is
// handed over, so no manager needs to exist yet.
[[maybe_unused]] const bool writesItsRequests = [] {
    writeBody(SEND_GIFT, &giftToFriends);
    writeBody(CONSUME_GIFT, &giftsToConsume);
    writeBody(ADD_CUSTOM_FRIENDS, &chosenFriends<ADD_CUSTOM_FRIENDS>);
    writeBody(APPROVE_CUSTOM_FRIENDS, &chosenFriends<APPROVE_CUSTOM_FRIENDS>);
    writeBody(UNFRIEND_CUSTOM_FRIENDS, &chosenFriends<UNFRIEND_CUSTOM_FRIENDS>);
    return true;
}();

// Registers the readers in the same way. Each callback looks up its singleton when it is called,
// not here, because the handlers may not have been created at this point.
[[maybe_unused]] const bool readsItsReplies = [] {
    readWelcome([](const Json& data) { SocialNetworkHandler::Instance->loadAPIDataInit(data); });
    // Without a social handler no user counts as a friend.
    findFriendsBy([](int userId) {
        return SocialNetworkHandler::Instance && hasUser(SocialNetworkHandler::Instance->challengableFrList, userId);
    });
    receiveReplies(RECIEVE_GIFTS_WITH_USER_ID, {.answered = &onGiftsReceived});
    receiveReplies(SEND_GIFT,
                   {.answered = [](const Json&) { SocialNetworkHandler::Instance->giftSentResponseHandle(); }});
    receiveReplies(PUSH_RECIEVE_GIFT,
                   {.answered = [](const Json& reply) { PushHandler::Instance->onGiftRespReceived(reply); }});
    // Both outcomes end in the same method, which tells them apart by the flag.
    receiveReplies(SEND_PUSH_NOTIFICATIONS,
                   {.answered = [](const Json&) { PushHandler::Instance->onSentPushNotification(true); },
                    .refused = [] { PushHandler::Instance->onSentPushNotification(false); }});
    // A refusal and an unreachable backend are treated alike: both release the warning panel and
    // show its note.
    receiveReplies(DELETE_PROFILE_ACCOUNT, {.answered = [](const Json&) { AboutUs::OnDeleteSucessFull(); },
                                            .refused = &AboutUs::OnDeleteFailed,
                                            .unreachable = &AboutUs::OnDeleteFailed});
    // A profile that the backend reports as deleted takes the same path as a confirmed deletion,
    // so this device is erased even if the player never opened the account screen.
    showAccountIn({.profileDeleted = &AboutUs::OnDeleteSucessFull,
                   .offerFound = &offerFoundProfile,
                   .askAgain = &UserIdExistPopUP::setGoogleData});
    return true;
}();

} // namespace
} // namespace game
