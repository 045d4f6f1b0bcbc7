// The popup of a received message, and its answers.

#include "engine/animation/tween_animation.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/audio_manager.h"
#include "game/core/friend_invitation.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/start_up.h"
#include "game/core/picture_download.h"
#include "game/core/player_profile_manager.h"
#include "game/match/facets/quit_popups.h"
#include "game/online/photon_launcher.h"
#include "game/social/challenge_mode.h"
#include "game/social/enums_and_variables.h"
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

constexpr float slideSeconds = 0.35f;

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
    return code.size() == PhotonLauncher::challengeCodeLength &&
           std::ranges::all_of(code, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

std::string textOf(const std::map<std::string, std::string>& data, const std::string& key) {
    const auto found = data.find(key);
    return found == data.end() ? std::string() : found->second;
}

/// Throws if the message is not one that this game sent.
ReceivedPush parse(const std::map<std::string, std::string>& data) {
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
    if (type < int(NOTIFY_TYPE::GIFT_SEND) || type > int(NOTIFY_TYPE::MATCHMAKING))
        throw std::invalid_argument("no such kind of message");
    push.type = static_cast<NOTIFY_TYPE>(type);
    push.senderName = shownName(peerName(data, "senderName"), push.senderId);
    push.xpLevel = peerNumber(platform::Json(textOf(data, "XP")), 0, PeerBounds::lastLevel);
    push.gift = static_cast<GIFT_ITEM_TYPE>(platform::parseInt(textOf(data, "giftItemType")).value_or(0));
    push.pictureUrl = peerAddress(platform::Json(textOf(data, "senderPicUrl")));
    push.picture = peerPicture(platform::Json(platform::parseInt(textOf(data, "senderImgVal")).value_or(0)),
                               platform::Json(0), push.pictureUrl);
    push.gameType = platform::parseInt(textOf(data, "gameType")).value_or(0);
    push.roomCode = textOf(data, "senderRoomCode");
    push.challengeState = static_cast<CHALLENGE_STATE>(
        peerNumber(platform::Json(textOf(data, "challengeState")), 0, int(CHALLENGE_STATE::PLAY_NOW)));
    if (push.type == NOTIFY_TYPE::MATCHMAKING && !isRoomCode(push.roomCode))
        throw std::invalid_argument("no room to meet in");
    return push;
}

PUSH_BG backgroundOf(NOTIFY_TYPE type) {
    switch (type) {
    case NOTIFY_TYPE::CHALLENGE_ACCEPTED:
    case NOTIFY_TYPE::MATCHMAKING: return PUSH_BG::GREEN;
    case NOTIFY_TYPE::CHALLENGE_DECLINED: return PUSH_BG::ORANGE;
    default: return PUSH_BG::BLUE;
    }
}

const char* bodyKeyOf(NOTIFY_TYPE type) {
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
    const bool fetchesInbox =
        type == NOTIFY_TYPE::GIFT_SEND || type == NOTIFY_TYPE::CHALLENGE_YOU || type == NOTIFY_TYPE::CHALLENGE_DECLINED;
    const bool fromAsked = type != NOTIFY_TYPE::FRIEND_REQ && isFrom(social.searchedFriendList, senderId) &&
                           !isFrom(social.challengableFrList, senderId);
    if (type == NOTIFY_TYPE::FRIEND_REQ || fromAsked)
        co_await social.callCustomProfileAPI();
    if (fetchesInbox)
        co_await social.callreceivedGiftAPI();
    if (SocialManager::Instance)
        SocialManager::Instance->refreshLists();
}

/// What an answer from the popup comes to: the open lists follow it, and one that the backend did not take says so,
/// while its entry stays in the inbox to be answered again.
void afterAnswer(bool ok) {
    if (SocialManager::Instance)
        SocialManager::Instance->refreshLists();
    if (!ok && MenuNavigation::instance)
        MenuNavigation::instance->openNetworkError();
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
    if (Instance)
        return;
    Instance = this;
    node().keepAcrossScenes();
    challengeState = CHALLENGE_STATE::NONE;
    FCMHandler::instance->start();
    SocialNetworkHandler::OnInfoReceived.connect(*this, &PushHandler::setUIForRandomPopUp);
}

void PushHandler::onEnable() {
    if (Instance == this)
        restartTask(receiving, receivePushes());
}

// It waits without waking, so that a screen at rest draws nothing for it.
Task PushHandler::receivePushes() {
    for (;;) {
        co_await until([] { return FCMHandler::instance->hasNext(); });
        std::map<std::string, std::string> message;
        if (FCMHandler::instance->takeNext(message))
            onMessageReceived(message);
    }
}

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
    const std::string token = peerToken(platform::Json(textOf(data, "SenderNotifyId")));
    social.setDataInDirectory(push.senderId, 0, {}, token == "None" ? std::string() : token);
    if (push.type == NOTIFY_TYPE::CHALLENGE_YOU || push.type == NOTIFY_TYPE::CHALLENGE_ACCEPTED ||
        push.type == NOTIFY_TYPE::MATCHMAKING) {
        // Pool is 0: the type of a challenge is always written, or a pool challenge after a carrom one is carrom.
        PushData& agreed = social.getDataFromDirectory(push.senderId);
        agreed.gameMode = std::clamp(push.gameType, 0, int(PlayType::FREESTYLE_TYPE));
        if (push.type == NOTIFY_TYPE::MATCHMAKING)
            agreed.roomCode = push.roomCode;
    }
    if (push.type == NOTIFY_TYPE::GIFT_SEND || push.type == NOTIFY_TYPE::FRIEND_REQ ||
        push.type == NOTIFY_TYPE::CHALLENGE_YOU)
        social.handleNewExclaimObject();
    if (push.type != NOTIFY_TYPE::PLAYER_ONLINE_CHALLENGE && push.type != NOTIFY_TYPE::MATCHMAKING)
        social.startTask(followPush(push.type, push.senderId));
    setPushUserData(push.senderName, push.pictureUrl, push.picture, push.xpLevel);
    receivedPlayerName = push.senderName;
    restartTask(popupTask, showPopup(push.type, push.gift, SocialNetworkHandler::getLanguage(bodyKeyOf(push.type))));
}

void PushHandler::setPushUserData(const std::string& name, const std::string& pictureUrl, int picture, int xpLevel) {
    playerNameTxt->setPlainText(name);
    playerXPTxt->setPlainText(std::to_string(xpLevel));
    const Picture avatar = PlayerProfileManager::instance->getAvatar(picture);
    playerImage->picture = avatar;
    if (picture == PictureValue::socialPicture)
        startTask(
            downloadPicture(pictureUrl, avatar, whileAlive([this](Picture photo) { playerImage->picture = photo; })));
}

Task PushHandler::showPopup(NOTIFY_TYPE type, GIFT_ITEM_TYPE gift, std::string body) {
    EnumsAndVariables::IsNotifyReceived = false;
    notificationType = type;
    bodyMsgTxt->setText(body);
    for (std::size_t i = 0; i < pushBackgrounds.size(); ++i)
        pushBackgrounds[i]->setActive(i == static_cast<std::size_t>(backgroundOf(type)));
    giftImage->setActive(type == NOTIFY_TYPE::GIFT_SEND);
    diamondSprite->setActive(gift == GIFT_ITEM_TYPE::DIAMONDS);
    coinSprite->setActive(gift != GIFT_ITEM_TYPE::DIAMONDS);
    selectionBtnObj->setActive(type == NOTIFY_TYPE::FRIEND_REQ);
    challengeSelectionsObj->setActive(type == NOTIFY_TYPE::CHALLENGE_YOU);
    playNowBtn->setActive(type == NOTIFY_TYPE::CHALLENGE_ACCEPTED || type == NOTIFY_TYPE::MATCHMAKING);
    challengeBtn->setActive(type == NOTIFY_TYPE::PLAYER_ONLINE_CHALLENGE || type == NOTIFY_TYPE::NONE);

    pushPopUp->setActive(true);
    TweenAnimation::restartById(*pushPopUp, "DOWN");
    co_await seconds(shownSeconds);
    TweenAnimation::restartById(*pushPopUp, "UP");
    co_await seconds(slideSeconds);
    pushPopUp->setActive(false);
    EnumsAndVariables::IsNotifyReceived = true;
}

bool PushHandler::isPopupUp() const {
    return pushPopUp && pushPopUp->isShown();
}

void PushHandler::hidePopup() {
    if (!isPopupUp())
        return;
    popupTask.stop();
    pushPopUp->setActive(false);
    EnumsAndVariables::IsNotifyReceived = true;
}

void PushHandler::onClickAcceptRequest() {
    AudioManager::_obj->Play_ButtonClick();
    SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    social.removeExclaims();
    const int requester = receivedPlayerId;
    social.ApproveAsFriend(requester, afterAnswer);
    hidePopup();
}

void PushHandler::onClickRejectRequest() {
    AudioManager::_obj->Play_ButtonClick();
    SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    social.removeExclaims();
    social.UnfriendPlayer(receivedPlayerId, afterAnswer);
    hidePopup();
}

void PushHandler::onClickBackButton() {
    hidePopup();
}

void PushHandler::onClickAcceptChallenge() {
    AudioManager::_obj->Play_ButtonClick();
    SocialNetworkHandler::Instance->removeExclaims();
    startTask(acceptChallenge(receivedPlayerId, afterAnswer));
    hidePopup();
}

void PushHandler::onClickReject() {
    AudioManager::_obj->Play_ButtonClick();
    SocialNetworkHandler::Instance->removeExclaims();
    startTask(declineChallenge(receivedPlayerId, afterAnswer));
    hidePopup();
}

void PushHandler::onAcceptChallenge_Inbox(int senderId, std::function<void(bool)> answered) {
    receivedPlayerId = senderId;
    startTask(acceptChallenge(senderId, std::move(answered)));
}

void PushHandler::onDeclineChallenge_Inbox(int senderId, std::function<void(bool)> answered) {
    startTask(declineChallenge(senderId, std::move(answered)));
}

/// Each answer keeps the sender it began with, whatever arrives while it waits. The challenger hears an answer only
/// once it is taken by the backend, so that one that failed can be given again.
Task PushHandler::acceptChallenge(int senderId, std::function<void(bool)> answered) {
    co_await answerChallenge(senderId, NOTIFY_TYPE::CHALLENGE_ACCEPTED, CHALLENGE_STATE::ACCEPT_CHALLENGE,
                             std::move(answered));
}

Task PushHandler::declineChallenge(int senderId, std::function<void(bool)> answered) {
    co_await answerChallenge(senderId, NOTIFY_TYPE::CHALLENGE_DECLINED, CHALLENGE_STATE::NONE, std::move(answered));
    if (SocialManager::Instance)
        SocialManager::Instance->refreshLists();
}

Task PushHandler::answerChallenge(int senderId, NOTIFY_TYPE answer, CHALLENGE_STATE state,
                                  std::function<void(bool)> answered) {
    bool consumed = false;
    co_await SocialNetworkHandler::Instance->consumeChallengesOf(senderId, [&consumed](bool ok) { consumed = ok; });
    if (consumed) {
        sentPlayerId = senderId;
        challengeState = state;
        sendPushNotification(answer, 0, GIFT_ITEM_TYPE::NONE, state);
    }
    if (answered)
        answered(consumed);
}

/// Play now moves the challenge on. The challenger, on the answer, opens a room of a new name and tells the other; the
/// other joins the room of the name he was told. A challenge that is not that far yet is sent again instead.
void PushHandler::onClickPlayNow() {
    AudioManager::_obj->Play_ButtonClick();
    SocialNetworkHandler::Instance->removeExclaims();
    startTask(holdPlayNow(receivedPlayerId, notificationType, challengeState));
    hidePopup();
}

/// Keeps the sender, popup and state of the tap, whatever arrives in the frame it waits.
Task PushHandler::holdPlayNow(int senderId, NOTIFY_TYPE shown, CHALLENGE_STATE state) {
    co_await nextFrame();
    if (state == CHALLENGE_STATE::INITIATE)
        state = CHALLENGE_STATE::ACCEPT_CHALLENGE;
    else if (state == CHALLENGE_STATE::ACCEPT_CHALLENGE)
        state = CHALLENGE_STATE::PLAY_NOW;
    challengeState = state;
    sentPlayerId = senderId;
    if (state != CHALLENGE_STATE::PLAY_NOW) {
        startTask(challengeSender(senderId));
        co_return;
    }
    PushData& agreed = SocialNetworkHandler::Instance->getDataFromDirectory(senderId);
    if (shown != NOTIFY_TYPE::MATCHMAKING) {
        agreed.roomCode = PhotonLauncher::getRandomName();
        sendPushNotification(NOTIFY_TYPE::MATCHMAKING, 0, GIFT_ITEM_TYPE::NONE, CHALLENGE_STATE::PLAY_NOW);
    }
    FriendInvitation::MY_roomCode = agreed.roomCode;
    FriendInvitation::MY_GameType = static_cast<PlayType>(agreed.gameMode);
    startChallengeMatch();
}

void PushHandler::startChallengeMatch() {
    if (MenuStartUp::instance) {
        MenuStartUp::instance->openGamePlayThroughPush();
        return;
    }
    // From a running match: the menu starts the challenge once it has loaded.
    FriendInvitation::isPushMatchMaking = true;
    if (MatchQuitPopups::instance)
        MatchQuitPopups::instance->Button_LeaveMatch();
}

void PushHandler::setUIForRandomPopUp(const PlayerInfo& info, RANDOM_CHALLENGE_POPUP kind) {
    restartTask(randomPopupTask, showRandomPopup(info, kind));
}

void PushHandler::dropPopups() {
    randomPopupTask.stop();
    hidePopup();
}

/// The popup is filled only once it is this one's turn, so that a push popup on screen keeps its own buttons.
Task PushHandler::showRandomPopup(PlayerInfo info, RANDOM_CHALLENGE_POPUP kind) {
    co_await until([] { return EnumsAndVariables::IsNotifyReceived; });
    static constexpr std::array<const char*, 5> keys{"", "Challenged_you_while_you_were_away",
                                                     "is_online_challenge_him", "Was_recently_online_Challenge_now",
                                                     "Was_online_Challenge_now"};
    const auto index = static_cast<std::size_t>(kind);
    receivedPlayerId = info.userId;
    receivedPlayerName = info.playerName;
    setPushUserData(info.playerName, info.playerUrl, info.playerimagevalue, info.playerXPLvl);
    const std::string body = index > 0 && index < keys.size() ? SocialNetworkHandler::getLanguage(keys[index]) : "";
    restartTask(popupTask, showPopup(NOTIFY_TYPE::NONE, GIFT_ITEM_TYPE::NONE, body));
}

void PushHandler::onClickChallenge() {
    AudioManager::_obj->Play_ButtonClick();
    const SocialData opponent{
        .userId = receivedPlayerId,
        .playerName = receivedPlayerName,
        .notificationId = SocialNetworkHandler::Instance->getDataFromDirectory(receivedPlayerId).notificationId};
    hidePopup();
    ChallengeMode::challenge(opponent, FriendInvitation::MY_GameType);
}

} // namespace game
