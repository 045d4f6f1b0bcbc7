// Gifts and friends.

#include "game/backend/cavantor_constants.h"
#include "game/backend/requests/bodies.h"
#include "game/core/save_load.h"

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

Json::Member savedUser() {
    return {Key::ATTRIBUTE_USERID, SaveLoad::savedGames.user_Id};
}

Json::Member addressedByUserId() {
    return {Key::ATTRIBUTE_idType, Key::ATTRIBUTE_USERID};
}

Json inviteGift(const Json& gift) {
    Json body = bodyWith({});
    if (gift.exists()) {
        for (const char* key : {Key::ATTRIBUTE_toUserId, Key::ATTRIBUTE_giftId, Key::ATTRIBUTE_giftOtherInformation})
            body.set(key, gift[key]);
    }
    append(body, {savedUser(), addressedByUserId()});
    return body;
}

} // namespace

Json giftBody(HTTP_STATE operation, const Json& objectToAdd) {
    switch (operation) {
    case SEND_GIFT_TO_INVITED_USER_ID: return inviteGift(objectToAdd);
    case RECIEVE_GIFTS_WITH_USER_ID: return bodyWith({addressedByUserId(), savedUser()});
    case PURGE_GIFTS:
    case CONSUME_APP_INVITE_GIFTS:
        return bodyWith(
            {addressedByUserId(), savedUser(), {Key::ATTRIBUTE_giftAutoIds, objectToAdd[Key::ATTRIBUTE_giftAutoIds]}});
    case SEND_GIFT: return registeredBody(operation);
    case CONSUME_GIFT: return objectToAdd.exists() ? objectToAdd : registeredBody(operation);
    default: return bodyWith({ownUser(), addressedByUserId()});
    }
}

Json friendBody(HTTP_STATE operation, const Json& objectToAdd) {
    if (operation == FETCH_CUSTOM_FRIENDS_PROFILES)
        return bodyWith({savedUser()});
    if (operation == FETCH_FRIENDS_PROFILE)
        return bodyWith({ownUser(), {Key::ATTRIBUTE_friendID, fixedFriendId}});
    // The caller's friend, or else the social screen's choice.
    return objectToAdd.exists() ? objectToAdd : registeredBody(operation);
}

} // namespace game
