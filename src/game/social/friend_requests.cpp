// Friend requests: sending, approving and unfriending, and how their replies change the lists.

#include "game/backend/cavantor_constants.h"
#include "game/backend/requests/bodies.h"
#include "game/core/player_profile_manager.h"
#include "game/progression/tasks/task_designer.h"
#include "game/social/enums_and_variables.h"
#include "game/social/push_handler.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"
#include "game/social/waited_request.h"

#include <algorithm>

namespace game {

using platform::Json;
using Key = CavantorConstants;

namespace {

Json friendRequestBody(int friendId) {
    return bodyWith({{Key::ATTRIBUTE_MODE, PlayerProfileManager::instance->loginType},
                     {Key::ATTRIBUTE_USERID, ownId()},
                     {Key::ATTRIBUTE_friendID, friendId}});
}

} // namespace

// Takes the friend by value, so the coroutine owns its copy across the waits. The entry is marked
// as searched, which FriendRow shows as a pending request.
Task SocialNetworkHandler::callfriendRequestAPI(SocialData friendData, bool fromBackend) {
    friendData.isSearchedData = true;
    // Noted before the waits, so it tells whether the player was listed when the request was made.
    const bool alreadyListed = hasUser(searchedFriendList, friendData.userId);
    while (!PlayerProfileManager::instance)
        co_await nextFrame();
    WaitedRequest request;
    co_await request.send(HTTP_STATE::ADD_CUSTOM_FRIENDS, friendRequestBody(friendData.userId));
    if (request.ok()) {
        pushFrReqId = friendData.userId;
        // A new player gets the status on the local copy, which is added below. A listed one is
        // looked up again, because the list may have changed during the wait.
        if (!alreadyListed)
            friendData.friendAPIStatus = FRIEND_API_STATUS::ONLINE_ADDED;
        else if (const auto listed = findUser(searchedFriendList, friendData.userId);
                 listed != searchedFriendList.end()) {
            listed->friendAPIStatus = FRIEND_API_STATUS::ONLINE_ADDED;
            SerializeSearchedFriends();
        }
        if (!fromBackend) {
            if (SocialManager::Instance)
                SocialManager::Instance->showMessage("Friend_request_sent");
            // The push call has no argument for the receiver, so sentPlayerId must be set first.
            PushHandler& push = *PushHandler::Instance;
            push.sentPlayerId = friendData.userId;
            push.sendPushNotification(NOTIFY_TYPE::FRIEND_REQ, 0, GIFT_ITEM_TYPE::NONE, CHALLENGE_STATE::NONE);
        }
    } else if (!alreadyListed) {
        // A failed request still lists a new player, marked as OFFLINE_ADDED; an entry already
        // listed keeps its status.
        friendData.friendAPIStatus = FRIEND_API_STATUS::OFFLINE_ADDED;
    }
    // Runs after success and failure alike. The pointer refers to this coroutine's own copy.
    updateFriendsList(UPDATE_TYPE::ADD_SEARCH_FRIEND, &friendData, 0);
    if (SocialManager::Instance)
        SocialManager::Instance->onPlayerListsUpdated();
}

// For a player already among the friends no request goes to the backend, only the push. The
// callback receives the user id on success and requestFailed otherwise.
Task SocialNetworkHandler::callfriendRequestAPI(int userId, std::function<void(int)> callback) {
    if (!hasUser(finalPlayersList, userId)) {
        WaitedRequest request;
        co_await request.send(HTTP_STATE::ADD_CUSTOM_FRIENDS, friendRequestBody(userId));
        if (!request.ok()) {
            callback(requestFailed);
            co_return;
        }
    }
    pushFrReqId = userId;
    PushHandler& push = *PushHandler::Instance;
    push.sentPlayerId = userId;
    push.sendPushNotification(NOTIFY_TYPE::FRIEND_REQ, 0, GIFT_ITEM_TYPE::NONE, CHALLENGE_STATE::NONE);
    callback(userId);
}

void SocialNetworkHandler::ApproveAsFriend(int userId, std::function<void(bool)> callback) {
    startTask(callApprovefriendAPI(userId, std::move(callback)));
}

Task SocialNetworkHandler::callApprovefriendAPI(int userId, std::function<void(bool)> callback) {
    WaitedRequest request;
    co_await request.send(HTTP_STATE::APPROVE_CUSTOM_FRIENDS,
                          bodyWith({{Key::ATTRIBUTE_USERID, ownId()}, {Key::ATTRIBUTE_friendID, userId}}));
    // After a failure the lists, the task count and the signal stay untouched.
    if (!request.ok()) {
        callback(false);
        co_return;
    }
    // Searched only after the wait, so the iterator is fresh when it is used to erase.
    if (const auto asked = findUser(requestedFrList, userId); asked != requestedFrList.end()) {
        // Copied before the erase, which destroys the entry that the update below still needs.
        const SocialData requester = *asked;
        requestedFrList.erase(asked);
        updateFriendsList(UPDATE_TYPE::APPROVE_AND_CUSTOM, &requester, 0);
        SerializeSearchedFriends();
    } else {
        // Approved from a push popup before the request was listed here.
        startTask(callCustomProfileAPI());
    }
    // Only a friendship made counts for the add-a-friend task: not a refusal, not a challenge answered.
    if (TaskDesigner::Instance)
        TaskDesigner::Instance->IncrementObjectiveCount(QUEST_ID::ADD_X_FRIEND, 1);
    // The caller hears the result before the listeners of onReqAccept do.
    callback(true);
    EnumsAndVariables::onReqAccept.emit(finalPlayersList);
}

void SocialNetworkHandler::UnfriendPlayer(int userId, std::function<void(bool)> callback) {
    startTask(callUnfriendAPI(userId, std::move(callback)));
}

Task SocialNetworkHandler::callUnfriendAPI(int userId, std::function<void(bool)> callback) {
    // Read once, so both requests name the same player even if the profile changes between them.
    const int self = ownId();
    WaitedRequest request;
    // The friend goes as an array of one id here, while the request and approval bodies carry a
    // plain number.
    co_await request.send(HTTP_STATE::UNFRIEND_CUSTOM_FRIENDS,
                          bodyWith({{Key::ATTRIBUTE_USERID, self}, {Key::ATTRIBUTE_friendID, Json::array({userId})}}));
    if (request.ok()) {
        // Drops a request still waiting from this player too, not just the friendship. Without a
        // successful reply the local lists stay as they are.
        std::erase_if(requestedFrList, [userId](const SocialData& each) { return each.userId == userId; });
        updateFriendsList(UPDATE_TYPE::REMOVE_FRIEND, nullptr, userId);
    }
    // The same request with the two ids swapped, sent once the first has finished, whatever its
    // result.
    WaitedRequest otherSide;
    co_await otherSide.send(
        HTTP_STATE::UNFRIEND_CUSTOM_FRIENDS,
        bodyWith({{Key::ATTRIBUTE_USERID, userId}, {Key::ATTRIBUTE_friendID, Json::array({self})}}));
    // Reports the first request alone; the outcome of the second is not looked at.
    callback(request.ok());
}

} // namespace game
