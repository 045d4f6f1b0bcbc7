#include "game/social/peer_reading.h"

#include "platform/text.h"

#include <algorithm>

namespace game {

using platform::Json;

namespace {

std::string boundedBytes(const std::string& text, std::size_t bytes) {
    // Cut to whole characters, never inside one.
    return text.size() <= bytes ? text : platform::firstCharacters(text, bytes / 4);
}

} // namespace

std::string peerName(const Json& value) {
    return platform::firstWholeCharacters(platform::visibleName(value.asString()), PeerBounds::nameCharacters);
}

std::string shownName(std::string name, std::int64_t userId) {
    return name.empty() ? std::to_string(userId) : name;
}

std::string peerName(const std::map<std::string, std::string>& data, const std::string& key) {
    const auto found = data.find(key);
    return found == data.end() ? std::string() : peerName(Json(found->second));
}

std::string peerAddress(const Json& value) {
    const std::string address = value.asString();
    return address.size() <= PeerBounds::addressBytes ? address : std::string();
}

std::string peerToken(const Json& value) {
    return boundedBytes(value.asString(), PeerBounds::tokenBytes);
}

int peerNumber(const Json& value, int low, int high) {
    const std::int64_t number = value.asLong();
    return number < low || number > high ? 0 : static_cast<int>(number);
}

int peerPicture(const Json& value, const Json& fallback, const std::string& address) {
    int picture = peerNumber(value, PictureValue::noPicture, PeerBounds::lastPicture);
    if (picture >= PictureValue::firstWonPicture)
        picture = peerNumber(fallback, 0, PictureValue::firstWonPicture - 1);
    if (picture == PictureValue::socialPicture && address.empty())
        picture = PictureValue::noPicture;
    return picture;
}

SocialData readFriendEntry(const Json& entry) {
    SocialData data;
    data.userId = entry["userId"].asInt();
    data.playerName = shownName(peerName(entry["playerName"]), data.userId);
    data.coins = peerNumber(entry["coins"], 0, PeerBounds::mostGemsOrCoins);
    data.countryFlag = peerNumber(entry["countryFlag"], 0, PeerBounds::lastFlag);
    data.masterXpLevel = peerNumber(entry["masterXpLevel"], 0, PeerBounds::lastLevel);
    data.playerUrl = peerAddress(entry["PlayerUrl"]);
    data.playerimagevalue = peerPicture(entry["playerimagevalue"], entry["player_default_image_value"], data.playerUrl);
    data.notificationId = peerToken(entry["android_notificaion_id"]);
    return data;
}

SocialData readInboxEntry(const Json& entry) {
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
