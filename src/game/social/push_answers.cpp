// The answers from a received message's popup or the inbox: a friend request, a challenge, play now.

#include "game/core/audio_manager.h"
#include "game/core/friend_invitation.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/start_up.h"
#include "game/match/facets/quit_popups.h"
#include "game/online/photon_launcher.h"
#include "game/social/challenge_mode.h"
#include "game/social/push_handler.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"

namespace game {

namespace {

/// What an answer from the popup comes to: the open lists follow it, and one that the backend did not take says so,
/// while its entry stays in the inbox to be answered again.
void afterAnswer(bool ok) {
    if (SocialManager::Instance)
        SocialManager::Instance->refreshLists();
    if (!ok && MenuNavigation::instance)
        MenuNavigation::instance->openNetworkError();
}

} // namespace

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
