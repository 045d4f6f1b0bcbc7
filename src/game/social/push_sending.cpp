// The messages this device asks the backend to deliver.

#include "game/backend/http_request_handler.h"
#include "game/backend/requests/bodies.h"
#include "game/core/economy_manager.h"
#include "game/core/friend_invitation.h"
#include "game/core/player_profile_manager.h"
#include "game/core/timer_helper.h"
#include "game/online/photon_launcher.h"
#include "game/social/push_handler.h"
#include "game/social/social_network_handler.h"
#include "platform/log.h"

#include <fmt/format.h>

namespace game {

using platform::Json;

namespace {

// A title and a body for one NOTIFY_TYPE, found by its value. The pointers refer to string
// literals, so nothing has to be freed.
struct PushTexts {
    const char* title;
    const char* body;
};

/// The system notification's texts, in English as the receiving device shows them while the game is closed.
constexpr std::array<PushTexts, 6> pushTexts{{
    {"", ""},
    {"You recieved a GIFT BOX!", "sent you a Gift Box. "},
    {"You recieved a FRIEND REQUEST!", "has sent you a Friend Request."},
    {"CHALLENGE Request!", "Has challenged you for a round of Carrom."},
    {"Your Friend is Online", "is now online! How about a round of Carrom?"},
    {"CHALLENGE Accepted!", "Accepted your challenge."},
}};

/// An answer to a challenge and the room of a match are for the game alone, not for the device's tray.
bool isSilent(NOTIFY_TYPE type) {
    return type == NOTIFY_TYPE::CHALLENGE_ACCEPTED || type == NOTIFY_TYPE::CHALLENGE_DECLINED ||
           type == NOTIFY_TYPE::MATCHMAKING;
}

} // namespace

// The caller must set sentPlayerId first, since the request builders read the receiver from there.
// The state given here only chooses between the two builders; the value that is sent comes from
// the member challengeState, which afterTime sets beforehand.
void PushHandler::sendPushNotification(NOTIFY_TYPE type, std::int64_t amount, GIFT_ITEM_TYPE gift,
                                       CHALLENGE_STATE state) {
    // A failure ends here with a log line, so a loop such as sendPlayerOnlinePush carries on with
    // its next friend.
    try {
        // This must precede the builders: senderData and requestBody both read the type from the
        // member.
        notificationType = type;
        setNotifyTitleBody(type, amount, gift);
        const Json body = state != CHALLENGE_STATE::NONE ? getChallengeJson(gift) : getPushJson();
        HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::SEND_PUSH_NOTIFICATIONS, body);
    } catch (const std::exception& failure) {
        platform::log(platform::LogLevel::Warning, fmt::format("a push message was dropped: {}", failure.what()));
    }
}

void PushHandler::setNotifyTitleBody(NOTIFY_TYPE type, std::int64_t amount, GIFT_ITEM_TYPE gift) {
    const auto index = static_cast<std::size_t>(type);
    // The table has six entries, so index 0 and any index from 6 up return here and leave title,
    // body and gift as they are.
    if (index == 0 || index >= pushTexts.size())
        return;
    msgTitle = pushTexts[index].title;
    msgBody = pushTexts[index].body;
    // Amount and kind are kept in members because getPushJson takes no arguments and reads them
    // from there.
    if (type == NOTIFY_TYPE::GIFT_SEND) {
        giftAmount = amount;
        giftType = gift;
    }
}

// The part common to both kinds of message. parse looks these keys up by the same names on the
// receiving device, so a key renamed here must be renamed there too.
Json PushHandler::senderData() const {
    const PlayerProfileManager& player = *PlayerProfileManager::instance;
    return Json::object({{"senderId", player.playerUser_Id},
                         {"senderName", player.PlayerName()},
                         {"senderImgVal", publicPicture()},
                         {"senderPicUrl", player.playerUrl},
                         {"XP", EconomyManager::instance->MasterXpLevel},
                         {"pushType", static_cast<int>(notificationType)},
                         {"challengeState", static_cast<int>(challengeState)}});
}

Json PushHandler::requestBody(Json additionalData) const {
    const std::string name = PlayerProfileManager::instance->PlayerName();
    // Here "userId" is the receiver, while in getSendChallengeJson it is this player. The sender's
    // name goes in front of the text: "Ann" and "Accepted your challenge." give "Ann Accepted your
    // challenge. ".
    return bodyWith({{"userId", sentPlayerId},
                     {"title", msgTitle},
                     {"body", fmt::format("{} {} ", name, msgBody)},
                     {"type", isSilent(notificationType) ? "silent_all" : "silent_others"},
                     {"soundType", isSilent(notificationType) ? "sound_none" : "sound_me"},
                     {"sendOtherUsers", true},
                     {"additionalData", std::move(additionalData)}});
}

Json PushHandler::getPushJson() const {
    Json data = senderData();
    // An ordinary push describes this player's own game and room, whereas getChallengeJson uses
    // what was agreed with the receiver. The filler for an empty room contains "=", which
    // isRoomCode refuses, so a MATCHMAKING message carrying it is dropped by parse.
    const std::string& room = FriendInvitation::MY_roomCode;
    append(data, {{"gameType", static_cast<int>(FriendInvitation::MY_GameType)},
                  {"gameArena", PhotonLauncher::gameArena},
                  {"SenderNotifyId", HttpRequestHandler::android_notificaion_id()},
                  {"giftAmount", giftAmount},
                  {"giftItemType", static_cast<int>(giftType)},
                  {"senderRoomCode", room.empty() ? std::string("Room==COde==Null") : room}});
    return requestBody(std::move(data));
}

/// An absent room code or token is sent as empty: the receiver then goes by its own.
Json PushHandler::getChallengeJson(GIFT_ITEM_TYPE gift) const {
    // The same directory that onMessageReceived writes to, so an answer repeats the mode and room
    // last stored for that player. sentPlayerId must already name the receiver.
    const PushData& agreed = SocialNetworkHandler::Instance->getDataFromDirectory(sentPlayerId);
    Json data = senderData();
    append(data, {{"gameType", agreed.gameMode},
                  {"gameArena", PhotonLauncher::gameArena},
                  {"SenderNotifyId", HttpRequestHandler::android_notificaion_id()},
                  {"giftAmount", 0},
                  {"giftItemType", static_cast<int>(gift)},
                  {"senderRoomCode", agreed.roomCode}});
    return requestBody(std::move(data));
}

void PushHandler::sendPlayerOnlinePush() {
    for (const SocialData& friendData : SocialNetworkHandler::Instance->challengableFrList) {
        // The receiver is set anew for each friend. The request body is built inside the call, so
        // the next round does not change one already handed over.
        sentPlayerId = friendData.userId;
        sendPushNotification(NOTIFY_TYPE::PLAYER_ONLINE_CHALLENGE, 0, GIFT_ITEM_TYPE::NONE, CHALLENGE_STATE::NONE);
    }
}

Task PushHandler::challengeSender(int receiver) {
    // The synchronised clock is in milliseconds and the server's answer in seconds, so the latter
    // is multiplied by 1000 to give afterTime one unit: 1700 seconds go in as 1700000 and are
    // stored as 1700 again.
    const std::int64_t clock = TimerHelper::getTimeForSync();
    if (clock != TimerHelper::unknownTime) {
        afterTime(receiver, clock);
        co_return;
    }
    // Without an answer nothing goes: a challenge carries the time it was sent.
    co_await SocialNetworkHandler::Instance->callCurrentServerTime(
        [this, receiver](std::int64_t seconds) { afterTime(receiver, seconds * 1000); });
}

// Second half of challengeSender, run once the time is known. The three members are set before
// anything is sent because the builders read them. Two requests follow: the push itself, then the
// challenge as an inbox entry.
void PushHandler::afterTime(int receiver, std::int64_t serverMilliseconds) {
    currentServerTime = serverMilliseconds / 1000;
    sentPlayerId = receiver;
    challengeState = CHALLENGE_STATE::INITIATE;
    sendPushNotification(NOTIFY_TYPE::CHALLENGE_YOU, 0, GIFT_ITEM_TYPE::NONE, CHALLENGE_STATE::INITIATE);
    HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::PUSH_SEND_GIFT, getSendChallengeJson(receiver));
}

/// The challenge as a gift of its kind, which the other's inbox lists until it is answered.
Json PushHandler::getSendChallengeJson(int playerId) {
    // The list is replaced, not added to, so "toUserId" holds this one player even after earlier
    // challenges.
    challengableIds = {playerId};
    const PlayerProfileManager& player = *PlayerProfileManager::instance;
    const Json details = Json::object({{"playerName", player.PlayerName()},
                                       {"PlayerUrl", player.playerUrl},
                                       {"serverTime", currentServerTime},
                                       {"giftAmount", ""},
                                       {"challengeState", static_cast<int>(challengeState)},
                                       {"playerimagevalue", publicPicture()},
                                       {"XP", EconomyManager::instance->MasterXpLevel}});
    Json body = bodyWith({{"userId", ownId()},
                          {"toUserId", Json::arrayOf(challengableIds)},
                          {"giftId", static_cast<int>(GIFT_ITEM_TYPE::CHALLENGE)}});
    appendSocialPicture(body);
    append(body, {{"giftOtherInformation", details}, {"idType", "userId"}});
    return body;
}

// Clears the texts and the gift once a push has gone out, so that a later push of another type
// does not carry the last gift's amount. After a failure they are kept.
void PushHandler::onSentPushNotification(bool success) {
    if (!success)
        return;
    giftAmount = 0;
    giftType = GIFT_ITEM_TYPE::NONE;
    msgTitle.clear();
    msgBody.clear();
}

} // namespace game
