// A received message: read, checked, and what it calls for.

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/online/photon_launcher.h"
#include "game/social/fcm_handler.h"
#include "game/social/peer_reading.h"
#include "game/social/push_handler.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"
#include "platform/log.h"
#include "platform/text.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

SCENE_COMPONENT(PushHandler);

namespace {

// What parse has read out of one message. It is built whole before onMessageReceived changes any
// state.
struct ReceivedPush {
    int senderId = 0;
    std::string senderName;
    int xpLevel = 0;
    NOTIFY_TYPE type = NOTIFY_TYPE::NONE;
    GIFT_ITEM_TYPE gift = GIFT_ITEM_TYPE::NONE;
    int gameType = 0;
    std::string roomCode;
    std::string pictureUrl;
    int picture = 0;
    CHALLENGE_STATE challengeState = CHALLENGE_STATE::NONE;
};

bool isRoomCode(const std::string& code) {
    // The cast matters: std::isalnum is undefined for a negative char, which a byte above 127 can
    // be.
    return code.size() == PhotonLauncher::challengeCodeLength &&
           std::ranges::all_of(code, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

std::string textOf(const std::map<std::string, std::string>& data, const std::string& key) {
    // An absent key and an empty value look the same to the callers.
    const auto found = data.find(key);
    return found == data.end() ? std::string() : found->second;
}

/// Throws if the message is not one that this game sent.
ReceivedPush parse(const std::map<std::string, std::string>& data) {
    // For the fields a message cannot do without: a missing or unreadable number throws, and the
    // whole message is dropped. The error names the key and leaves out the value.
    const auto number = [&](const char* key) {
        const std::optional<int> value = platform::parseInt(textOf(data, key));
        if (!value)
            throw std::invalid_argument(fmt::format("\"{}\" is not a number", key));
        return *value;
    };
    ReceivedPush push;
    push.senderId = number("senderId");
    if (push.senderId <= 0)
        throw std::invalid_argument("no sender");
    const int type = number("pushType");
    // The range is checked before the cast because bodyKeyOf later indexes its table by this
    // value, outside the try block of onMessageReceived, where a throw would not be caught.
    if (type < int(NOTIFY_TYPE::GIFT_SEND) || type > int(NOTIFY_TYPE::MATCHMAKING))
        throw std::invalid_argument("no such kind of message");
    push.type = static_cast<NOTIFY_TYPE>(type);
    // senderId has to be read by now, as shownName takes it along with the name.
    push.senderName = shownName(peerName(data, "senderName"), push.senderId);
    push.xpLevel = peerNumber(platform::Json(textOf(data, "XP")), 0, PeerBounds::lastLevel);
    // Gift, picture number and game type are optional: what cannot be read becomes 0, and the
    // message is still shown.
    push.gift = static_cast<GIFT_ITEM_TYPE>(platform::parseInt(textOf(data, "giftItemType")).value_or(0));
    push.pictureUrl = peerAddress(platform::Json(textOf(data, "senderPicUrl")));
    push.picture = peerPicture(platform::Json(platform::parseInt(textOf(data, "senderImgVal")).value_or(0)),
                               platform::Json(0), push.pictureUrl);
    push.gameType = platform::parseInt(textOf(data, "gameType")).value_or(0);
    push.roomCode = textOf(data, "senderRoomCode");
    push.challengeState = static_cast<CHALLENGE_STATE>(
        peerNumber(platform::Json(textOf(data, "challengeState")), 0, int(CHALLENGE_STATE::PLAY_NOW)));
    // Only a MATCHMAKING message has its room code stored, so only there does a malformed code
    // reject the message. Other types may carry any text in that field.
    if (push.type == NOTIFY_TYPE::MATCHMAKING && !isRoomCode(push.roomCode))
        throw std::invalid_argument("no room to meet in");
    return push;
}

const char* bodyKeyOf(NOTIFY_TYPE type) {
    // The order follows the values of NOTIFY_TYPE, so a new type needs its key at the matching
    // place. A value past the end makes at() throw.
    static constexpr std::array<const char*, 8> keys{"",
                                                     "GIFT_SEND",
                                                     "FRIEND_REQ",
                                                     "CHALLENGE_YOU",
                                                     "PLAYER_ONLINE_CHALLENGE",
                                                     "CHALLENGE_ACCEPTED",
                                                     "CHALLENGE_DECLINED",
                                                     "MATCHMAKING"};
    return keys.at(static_cast<std::size_t>(type));
}

bool isFrom(const std::vector<SocialData>& list, int userId) {
    return std::ranges::any_of(list, [userId](const SocialData& each) { return each.userId == userId; });
}

/// The fetches that a push calls for, then the open friends list or inbox rebuilt from them. A gift, a challenge or an
/// answer from a player whom this one asked means that he has accepted: the friends are fetched too.
Task followPush(NOTIFY_TYPE type, int senderId) {
    SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    // With a CHALLENGE_YOU from a searched player who is not yet a friend, both fetches run,
    // friends first and then the inbox. With a CHALLENGE_ACCEPTED from a listed friend neither
    // runs, and only the lists are refreshed.
    const bool fetchesInbox =
        type == NOTIFY_TYPE::GIFT_SEND || type == NOTIFY_TYPE::CHALLENGE_YOU || type == NOTIFY_TYPE::CHALLENGE_DECLINED;
    // Decided before the first co_await, so that it rests on the lists as they stood when the push
    // came.
    const bool fromAsked = type != NOTIFY_TYPE::FRIEND_REQ && isFrom(social.searchedFriendList, senderId) &&
                           !isFrom(social.challengableFrList, senderId);
    if (type == NOTIFY_TYPE::FRIEND_REQ || fromAsked)
        co_await social.callCustomProfileAPI();
    if (fetchesInbox)
        co_await social.callreceivedGiftAPI();
    // This comes last so that the lists are rebuilt from fetched data. The instance is looked up
    // after the waits, since the social screen may have come or gone meanwhile.
    if (SocialManager::Instance)
        SocialManager::Instance->refreshLists();
}

} // namespace

void PushHandler::describe(Fields& fields) {
    SCENE_FIELDS(pushPopUp, playerNameTxt, playerXPTxt, bodyMsgTxt, playerImage, giftImage, coinSprite, diamondSprite,
                 pushBackgrounds, selectionBtnObj, challengeSelectionsObj, playNowBtn, challengeBtn);
    SCENE_HANDLER(onClickChallenge);
    SCENE_HANDLER(onClickAcceptChallenge);
    SCENE_HANDLER(onClickReject);
    SCENE_HANDLER(onClickPlayNow);
    SCENE_HANDLER(onClickAcceptRequest);
    SCENE_HANDLER(onClickRejectRequest);
    SCENE_HANDLER(onClickBackButton);
}

void PushHandler::onCreate() {
    // The first handler created stays the only one in service. A later one returns before it
    // connects anything, and onEnable keeps it from reading messages, so no push is handled twice.
    if (Instance)
        return;
    Instance = this;
    node().keepAcrossScenes();
    challengeState = CHALLENGE_STATE::NONE;
    FCMHandler::instance->start();
    SocialNetworkHandler::OnInfoReceived.connect(*this, &PushHandler::setUIForRandomPopUp);
}

void PushHandler::onEnable() {
    // Restarting rather than starting keeps a single reading loop when the node is disabled and
    // enabled again.
    if (Instance == this)
        restartTask(receiving, receivePushes());
}

// It waits without waking, so that a screen at rest draws nothing for it.
Task PushHandler::receivePushes() {
    for (;;) {
        co_await until([] { return FCMHandler::instance->hasNext(); });
        std::map<std::string, std::string> message;
        // One message is taken per round. If takeNext yields none after all, the loop goes back to
        // waiting.
        if (FCMHandler::instance->takeNext(message))
            onMessageReceived(message);
    }
}

// Handles one message in a fixed order: parse it, update the directory, start the fetches, then
// fill and show the popup. A message that fails to parse returns before any member or directory
// entry is touched.
void PushHandler::onMessageReceived(const std::map<std::string, std::string>& data) {
    ReceivedPush push;
    try {
        push = parse(data);
    } catch (const std::exception& failure) {
        // The body is not logged: it may carry another player's token.
        platform::log(platform::LogLevel::Warning, fmt::format("a push message was dropped: {}", failure.what()));
        return;
    }
    receivedPlayerId = push.senderId;
    challengeState = push.challengeState;
    SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    // A token that reads "None" stands for no token and is passed on as an empty string, not as
    // that word.
    const std::string token = peerToken(platform::Json(textOf(data, "SenderNotifyId")));
    social.setDataInDirectory(push.senderId, 0, {}, token == "None" ? std::string() : token);
    if (push.type == NOTIFY_TYPE::CHALLENGE_YOU || push.type == NOTIFY_TYPE::CHALLENGE_ACCEPTED ||
        push.type == NOTIFY_TYPE::MATCHMAKING) {
        // Pool is 0: the type of a challenge is always written, or a pool challenge after a carrom one is carrom.
        PushData& agreed = social.getDataFromDirectory(push.senderId);
        // The number comes from another device, so it is forced into the known modes: -3 becomes
        // 0, and anything above FREESTYLE_TYPE becomes FREESTYLE_TYPE.
        agreed.gameMode = std::clamp(push.gameType, 0, int(PlayType::FREESTYLE_TYPE));
        if (push.type == NOTIFY_TYPE::MATCHMAKING)
            agreed.roomCode = push.roomCode;
    }
    if (push.type == NOTIFY_TYPE::GIFT_SEND || push.type == NOTIFY_TYPE::FRIEND_REQ ||
        push.type == NOTIFY_TYPE::CHALLENGE_YOU)
        social.handleNewExclaimObject();
    // The task is started on the network handler and not on this object, so hiding or replacing
    // the popup does not stop the fetches.
    if (push.type != NOTIFY_TYPE::PLAYER_ONLINE_CHALLENGE && push.type != NOTIFY_TYPE::MATCHMAKING)
        social.startTask(followPush(push.type, push.senderId));
    setPushUserData(push.senderName, push.pictureUrl, push.picture, push.xpLevel);
    receivedPlayerName = push.senderName;
    // A new push does not queue behind the popup on screen but replaces it. The replaced task
    // leaves IsNotifyReceived false, and the new one sets it true when it ends.
    restartTask(popupTask, showPopup(push.type, push.gift, bodyKeyOf(push.type)));
}

} // namespace game
