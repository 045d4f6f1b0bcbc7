/*
 * Turns the JSON entries of the friend and gift lists into SocialData. Names, addresses, tokens
 * and amounts pass through the peer readers with their bounds, while ids and the gift time are
 * read directly.
 */
#include "game/social/peer_reading.h"

namespace game {

using platform::Json;

SocialData readFriendEntry(const Json& entry) {
    SocialData data;
    data.userId = entry["userId"].asInt();
    // The user id is read before this line because shownName takes it along with the name.
    data.playerName = shownName(peerName(entry["playerName"]), data.userId);
    data.coins = peerNumber(entry["coins"], 0, PeerBounds::mostGemsOrCoins);
    data.countryFlag = peerNumber(entry["countryFlag"], 0, PeerBounds::lastFlag);
    data.masterXpLevel = peerNumber(entry["masterXpLevel"], 0, PeerBounds::lastLevel);
    data.playerUrl = peerAddress(entry["PlayerUrl"]);
    // Needs playerUrl already filled, as the address has a part in choosing the picture.
    data.playerimagevalue = peerPicture(entry["playerimagevalue"], entry["player_default_image_value"], data.playerUrl);
    data.notificationId = peerToken(entry["android_notificaion_id"]);
    return data;
}

SocialData readInboxEntry(const Json& entry) {
    // The sender's profile, the time and the amount sit in this nested object, the ids in the
    // entry itself.
    const Json& details = entry["giftOtherInformation"];
    SocialData data;
    data.userId = entry["fromUserId"].asInt();
    data.giftId = static_cast<GIFT_ITEM_TYPE>(entry["giftId"].asInt());
    data.giftAutoId = entry["giftAutoId"].asInt();
    data.playerName = shownName(peerName(details["playerName"]), data.userId);
    data.giftTime = details["serverTime"].asLong();
    data.giftAmount = peerNumber(details["giftAmount"], 0, PeerBounds::mostGemsOrCoins);
    data.masterXpLevel = peerNumber(details["XP"], 0, PeerBounds::lastLevel);
    data.playerUrl = peerAddress(details["PlayerUrl"]);
    data.playerimagevalue =
        peerPicture(details["playerimagevalue"], details["player_default_image_value"], data.playerUrl);
    return data;
}

} // namespace game
