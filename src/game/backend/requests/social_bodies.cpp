// Gifts and friends.

#include "game/backend/cavantor_constants.h"
#include "game/backend/requests/bodies.h"
#include "game/core/economy_manager.h"
#include "game/core/friend_invitation.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "game/social/push_handler.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"

namespace game {

using platform::Json;
using Key = CavantorConstants;
using enum HTTP_STATE;

namespace {

/// This request always names the same friend.
constexpr int fixedFriendId = 3;

Json::Member ownUser() {
    return {Key::ATTRIBUTE_USERID, ownId()};
}

// Writes the same key as ownUser, but from the saved game and not from the profile manager, so a
// body takes one or the other.
Json::Member savedUser() {
    return {Key::ATTRIBUTE_USERID, SaveLoad::savedGames.user_Id};
}

// Says which kind of id the request uses, by giving the name of the user id's key as the value.
Json::Member addressedByUserId() {
    return {Key::ATTRIBUTE_idType, Key::ATTRIBUTE_USERID};
}

// Copies just three members of the caller's gift and drops the rest. Without a gift the body still
// carries the credentials, the user and the id type.
Json inviteGift(const Json& gift) {
    Json body = bodyWith({});
    if (gift.exists()) {
        for (const char* key : {Key::ATTRIBUTE_toUserId, Key::ATTRIBUTE_giftId, Key::ATTRIBUTE_giftOtherInformation})
            body.set(key, gift[key]);
    }
    append(body, {savedUser(), addressedByUserId()});
    return body;
}

Json giftToFriends() {
    const PlayerProfileManager& player = *PlayerProfileManager::instance;
    const SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    // A picture from firstRewardValue up is a won one, and the default picture goes to the friends
    // in its place.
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

    // The receivers, the gift and the social picture stand at the top level, while the sender's
    // details are nested under giftOtherInformation. All of it is read from the singletons, so the
    // receivers and the item have to be chosen before the gift is queued.
    Json body = bodyWith({ownUser(),
                          {Key::ATTRIBUTE_toUserId, Json::arrayOf(social.giftableUserIds)},
                          {Key::ATTRIBUTE_giftId, static_cast<int>(social.giftItemId)}});
    appendSocialPicture(body);
    append(body, {{Key::ATTRIBUTE_giftOtherInformation, details}, addressedByUserId()});
    return body;
}

Json giftsToConsume() {
    const Json ids = Json::arrayOf(SocialNetworkHandler::Instance->giftAutoIdList);
    return bodyWith({ownUser(), {Key::ATTRIBUTE_giftAutoIds, ids}, addressedByUserId()});
}

} // namespace

// The default case serves RECEIVE_GIFT and PUSH_RECIEVE_GIFT, which need only the user and the id
// type.
Json giftBody(HTTP_STATE operation, const Json& objectToAdd) {
    switch (operation) {
    case SEND_GIFT_TO_INVITED_USER_ID: return inviteGift(objectToAdd);
    case RECIEVE_GIFTS_WITH_USER_ID: return bodyWith({addressedByUserId(), savedUser()});
    case PURGE_GIFTS:
    case CONSUME_APP_INVITE_GIFTS:
        // The ids come from the caller's object alone; there is no fallback to giftAutoIdList as
        // there is for CONSUME_GIFT.
        return bodyWith(
            {addressedByUserId(), savedUser(), {Key::ATTRIBUTE_giftAutoIds, objectToAdd[Key::ATTRIBUTE_giftAutoIds]}});
    case SEND_GIFT: return giftToFriends();
    // A caller's object replaces the whole body and gets nothing added, so it has to bring its own
    // credentials and ids.
    case CONSUME_GIFT: return objectToAdd.exists() ? objectToAdd : giftsToConsume();
    default: return bodyWith({ownUser(), addressedByUserId()});
    }
}

// The order of the checks matters: the two fetches ignore objectToAdd, while for adding, approving
// and unfriending an object from the caller is the complete body and goes before the screen's
// choice.
Json friendBody(HTTP_STATE operation, const Json& objectToAdd) {
    if (operation == FETCH_CUSTOM_FRIENDS_PROFILES)
        return bodyWith({savedUser()});
    if (operation == FETCH_FRIENDS_PROFILE)
        return bodyWith({ownUser(), {Key::ATTRIBUTE_friendID, fixedFriendId}});
    if (objectToAdd.exists())
        return objectToAdd;
    // The social screen's choice; without it, nobody.
    const SocialManager* screen = SocialManager::Instance.get();
    // Unfriending sends an array, the other operations a single number. With no screen these
    // become an empty array and -1.
    const Json friends = operation == UNFRIEND_CUSTOM_FRIENDS
                             ? Json::arrayOf(screen ? screen->removableIDs : std::vector<int>())
                             : Json(screen ? screen->addableFriendID : -1);
    return bodyWith({ownUser(), {Key::ATTRIBUTE_friendID, friends}});
}

} // namespace game
