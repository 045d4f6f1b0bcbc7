// Friend challenges: the challenge travels as a gift of kind 3, its answers and the room of the match as pushes.

#include "game/backend/http_request_handler.h"
#include "game/backend/requests/bodies.h"
#include "game/core/friend_invitation.h"
#include "game/core/timer_helper.h"
#include "game/social/challenge_mode.h"
#include "game/social/push_handler.h"
#include "game/social/social_network_handler.h"

namespace game {

using platform::Json;

void ChallengeMode::challenge(const SocialData& opponent, PlayType type) {
    SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    // Set before the send, because giftToFriends writes this type into the gift's details.
    FriendInvitation::MY_GameType = type;
    // Pool is 0, which an update of the directory would ignore: the choice is always written.
    social.getDataFromDirectory(opponent.userId).gameMode = static_cast<int>(type);
    social.setDataInDirectory(opponent.userId, 0, {}, opponent.notificationId);
    // Started but not awaited: the friend is listed as challenged below without waiting to learn
    // whether the gift went through.
    social.startTask(social.corrSendGiftAsItem(opponent, CHALLENGE_STATE::INITIATE));
    social.updateChallengedList({.userId = opponent.userId, .challengeTime = social.currentServerTime()});
}

// The receiver is taken by value because the coroutine can outlive the caller's record.
Task SocialNetworkHandler::corrSendGiftAsItem(SocialData receiver, CHALLENGE_STATE state) {
    // -1 means that no time is at hand, so the backend is asked. Otherwise milliseconds become
    // seconds: 1,700,000,000,000 gives 1,700,000,000. Either way this comes first, as the gift
    // body carries the server time.
    const std::int64_t clock = TimerHelper::getTimeForSync();
    if (clock == -1)
        co_await callCurrentServerTime();
    else
        setCurrentServerTime(clock / 1000);
    // The body is built from this challenge's own values, before any other send can change them.
    giftableUserIds = {receiver.userId};
    giftItemId = GIFT_ITEM_TYPE::CHALLENGE;
    PushHandler& push = *PushHandler::Instance;
    push.challengeState = state;
    const auto result = std::make_shared<WebRequestCorrResult>();
    co_await HttpRequestHandler::Instance()->addHttpRequestForWait(HTTP_STATE::SEND_GIFT, result,
                                                                   giftBody(HTTP_STATE::SEND_GIFT, Json()));
    // If the gift failed, no push goes out and the pop-up stays as it is.
    if (result->error)
        co_return;
    FriendInvitation::friendNotificationId = receiver.notificationId;
    push.sentPlayerId = receiver.userId;
    // Set again because another send may have changed it during the wait.
    push.challengeState = state;
    push.sendPushNotification(NOTIFY_TYPE::CHALLENGE_YOU, 0, GIFT_ITEM_TYPE::NONE, state);
    push.hidePopup();
}

Task SocialNetworkHandler::consumeChallengesOf(int senderId, std::function<void(bool)> done) {
    std::vector<int> challenges;
    bool fetched = false;
    // The callbacks capture locals by reference, which works because this coroutine waits here and
    // its frame keeps them alive.
    co_await callreceivedGiftAPI(
        [&](const std::vector<SocialData>& inbox) {
            for (const SocialData& gift : inbox)
                if (gift.userId == senderId && gift.giftId == GIFT_ITEM_TYPE::CHALLENGE)
                    challenges.push_back(gift.giftAutoId);
        },
        [&](bool error) { fetched = !error; });
    // A successful fetch that finds no challenge already counts as consumed. A failed fetch gives
    // false and skips the consume call.
    bool consumed = fetched;
    if (fetched && !challenges.empty())
        co_await callConsumeGiftAPI(challenges, [&](bool ok) { consumed = ok; });
    // The local inbox is trimmed only after success, so a failure leaves the challenges there for
    // another attempt.
    if (consumed)
        std::erase_if(inboxGiftsList, [&](const SocialData& gift) {
            return gift.userId == senderId && gift.giftId == GIFT_ITEM_TYPE::CHALLENGE;
        });
    // Reports success and failure alike; an empty callback is allowed.
    if (done)
        done(consumed);
}

} // namespace game
