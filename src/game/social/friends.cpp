// Friends and friend requests: the backend keeps the pairs, the device the requests it sent.

#include "game/backend/cavantor_constants.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/requests/bodies.h"
#include "game/core/player_profile_manager.h"
#include "game/match/social_links.h"
#include "game/progression/tasks/task_designer.h"
#include "game/social/enums_and_variables.h"
#include "game/social/peer_reading.h"
#include "game/social/push_handler.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"

#include <algorithm>

namespace game {

using platform::Json;
using Key = CavantorConstants;

namespace {

/// Ends when the reply has come: `ok` is false on a failed transport or a refusal.
struct Waited {
    std::shared_ptr<WebRequestCorrResult> result = std::make_shared<WebRequestCorrResult>();

    Task send(HTTP_STATE operation, Json body) {
        return HttpRequestHandler::Instance()->addHttpRequestForWait(operation, result, std::move(body));
    }
    bool ok() const { return !result->error; }
    const Json& reply() const { return result->objectJson; }
};

Json friendRequestBody(int friendId) {
    return bodyWith({{Key::ATTRIBUTE_MODE, PlayerProfileManager::instance->loginType},
                     {Key::ATTRIBUTE_USERID, ownId()},
                     {Key::ATTRIBUTE_friendID, friendId}});
}

/// The match's add-friend buttons and a friend room's score reach the friends through these.
[[maybe_unused]] const bool matchKnowsTheFriends = [] {
    SocialLinks::isFriend = [](int accountId) {
        return std::ranges::count(SocialNetworkHandler::Instance->finalPlayersList, accountId, &SocialData::userId) > 0;
    };
    SocialLinks::findProfile = [](int accountId, std::function<void(std::optional<int>)> found) {
        return SocialNetworkHandler::Instance->callFoundProfileAPI(
            accountId, [found = std::move(found)](const GetFriendProfile* profile) {
                found(profile && profile->socialKey == 1 ? std::optional(profile->userId) : std::nullopt);
            });
    };
    SocialLinks::requestFriendship = [](int userId, std::function<void(bool)> answered) {
        return SocialNetworkHandler::Instance->callfriendRequestAPI(
            userId, [answered = std::move(answered)](int outcome) {
                answered(outcome != SocialNetworkHandler::requestFailed);
            });
    };
    SocialLinks::noteFriendRequest = [](bool sent) { EnumsAndVariables::isOnceAdded = sent; };
    SocialLinks::addFriendScore = [](int userId, int amount) {
        SocialNetworkHandler::Instance->addScoreInfo(userId, amount);
    };
    return true;
}();

} // namespace

void SocialNetworkHandler::loadAPIDataInit(const Json& data) {
    callCustomProfileAPIInit(data["FetchCustomFriendsProfiles"]);
    callreceivedGiftAPIInit(data["ReceiveGifts"]);
    if (!inboxGiftsList.empty() || !requestedFrList.empty())
        handleNewExclaimObject();
    IsAPILoaded = true;
}

Task SocialNetworkHandler::callCustomProfileAPI() {
    Waited request;
    co_await request.send(HTTP_STATE::FETCH_CUSTOM_FRIENDS_PROFILES, bodyWith({{Key::ATTRIBUTE_USERID, ownId()}}));
    if (request.ok())
        callCustomProfileAPIInit(request.reply());
}

void SocialNetworkHandler::callCustomProfileAPIInit(const Json& reply) {
    if (!reply.exists())
        return;
    challengableFrList.clear();
    for (const Json& entry : reply["approved"].items()) {
        SocialData data = readFriendEntry(entry);
        if (!data.notificationId.empty())
            setDataInDirectory(data.userId, 0, {}, data.notificationId);
        const ScoreInfo score = getPlayerScore(data.userId);
        data.winnings = score.winAmount;
        data.totalWins = score.myWonMatches;
        data.totalLost = score.myLostMatches;
        updateFriendsList(UPDATE_TYPE::APPROVE_AND_CUSTOM, &data, 0);
    }
    SerializeSearchedFriends();
    // A request withdrawn or answered elsewhere leaves with the next list; a reply without the list changes nothing.
    if (reply["unapproved"].isArray())
        handleUnApprovedData(reply["unapproved"]);
    updateFinalList(true);
}

void SocialNetworkHandler::handleUnApprovedData(const Json& entries) {
    requestedFrList.clear();
    for (const Json& entry : entries.items())
        requestedFrList.push_back(readFriendEntry(entry));
}

void SocialNetworkHandler::updateFriendsList(UPDATE_TYPE type, const SocialData* data, int userId) {
    switch (type) {
    case UPDATE_TYPE::APPROVE_AND_CUSTOM:
        if (hasUser(challengableFrList, data->userId))
            break;
        challengableFrList.push_back(*data);
        if (!hasUser(playerInfoList, data->userId)) {
            playerInfoList.push_back(ConvertToPlayerInfo(*data));
            serializePlayerInfo();
        }
        if (const auto asked = findUser(searchedFriendList, data->userId); asked != searchedFriendList.end())
            searchedFriendList.erase(asked);
        break;
    case UPDATE_TYPE::ADD_SEARCH_FRIEND:
        if (hasUser(searchedFriendList, data->userId) || hasUser(challengableFrList, data->userId))
            break;
        searchedFriendList.push_back(*data);
        SerializeSearchedFriends();
        if (!hasUser(playerInfoList, data->userId)) {
            playerInfoList.push_back(ConvertToPlayerInfo(*data));
            serializePlayerInfo();
        }
        break;
    case UPDATE_TYPE::REMOVE_FRIEND:
        if (const auto asked = findUser(searchedFriendList, userId); asked != searchedFriendList.end()) {
            searchedFriendList.erase(asked);
            SerializeSearchedFriends();
        }
        std::erase_if(challengableFrList, [userId](const SocialData& each) { return each.userId == userId; });
        std::erase_if(playerInfoList, [userId](const PlayerInfo& each) { return each.userId == userId; });
        serializePlayerInfo();
        break;
    }
    updateFinalList(true);
}

void SocialNetworkHandler::updateFinalList(bool rebuild) {
    if (rebuild) {
        finalPlayersList = challengableFrList;
        finalPlayersList.insert(finalPlayersList.end(), searchedFriendList.begin(), searchedFriendList.end());
    }
    std::ranges::stable_partition(finalPlayersList, &SocialData::isOnline);
}

Task SocialNetworkHandler::callfriendRequestAPI(SocialData friendData, bool fromBackend) {
    friendData.isSearchedData = true;
    const bool alreadyListed = hasUser(searchedFriendList, friendData.userId);
    while (!PlayerProfileManager::instance)
        co_await nextFrame();
    Waited request;
    co_await request.send(HTTP_STATE::ADD_CUSTOM_FRIENDS, friendRequestBody(friendData.userId));
    if (request.ok()) {
        pushFrReqId = friendData.userId;
        if (!alreadyListed)
            friendData.friendAPIStatus = FRIEND_API_STATUS::ONLINE_ADDED;
        else if (const auto listed = findUser(searchedFriendList, friendData.userId);
                 listed != searchedFriendList.end()) {
            listed->friendAPIStatus = FRIEND_API_STATUS::ONLINE_ADDED;
            SerializeSearchedFriends();
        }
        if (!fromBackend) {
            if (SocialManager::Instance)
                SocialManager::Instance->showMessage(getLanguage("Friend_request_sent"));
            PushHandler& push = *PushHandler::Instance;
            push.sentPlayerId = friendData.userId;
            push.sendPushNotification(NOTIFY_TYPE::FRIEND_REQ, 0, GIFT_ITEM_TYPE::NONE, CHALLENGE_STATE::NONE);
        }
    } else if (!alreadyListed) {
        friendData.friendAPIStatus = FRIEND_API_STATUS::OFFLINE_ADDED;
    }
    updateFriendsList(UPDATE_TYPE::ADD_SEARCH_FRIEND, &friendData, 0);
    if (SocialManager::Instance)
        SocialManager::Instance->onPlayerListsUpdated();
}

Task SocialNetworkHandler::callfriendRequestAPI(int userId, std::function<void(int)> callback) {
    if (!hasUser(finalPlayersList, userId)) {
        Waited request;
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
    Waited request;
    co_await request.send(HTTP_STATE::APPROVE_CUSTOM_FRIENDS,
                          bodyWith({{Key::ATTRIBUTE_USERID, ownId()}, {Key::ATTRIBUTE_friendID, userId}}));
    if (!request.ok()) {
        callback(false);
        co_return;
    }
    if (const auto asked = findUser(requestedFrList, userId); asked != requestedFrList.end()) {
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
    callback(true);
    EnumsAndVariables::onReqAccept.emit(finalPlayersList);
}

void SocialNetworkHandler::UnfriendPlayer(int userId, std::function<void(bool)> callback) {
    startTask(callUnfriendAPI(userId, std::move(callback)));
}

Task SocialNetworkHandler::callUnfriendAPI(int userId, std::function<void(bool)> callback) {
    const int self = ownId();
    Waited request;
    co_await request.send(HTTP_STATE::UNFRIEND_CUSTOM_FRIENDS,
                          bodyWith({{Key::ATTRIBUTE_USERID, self}, {Key::ATTRIBUTE_friendID, Json::array({userId})}}));
    if (request.ok()) {
        std::erase_if(requestedFrList, [userId](const SocialData& each) { return each.userId == userId; });
        updateFriendsList(UPDATE_TYPE::REMOVE_FRIEND, nullptr, userId);
    }
    Waited otherSide;
    co_await otherSide.send(
        HTTP_STATE::UNFRIEND_CUSTOM_FRIENDS,
        bodyWith({{Key::ATTRIBUTE_USERID, userId}, {Key::ATTRIBUTE_friendID, Json::array({self})}}));
    callback(request.ok());
}

Task SocialNetworkHandler::callFoundProfileAPI(int userId, std::function<void(const GetFriendProfile*)> callback,
                                               std::function<void(const Json&)> replyCallback) {
    Waited request;
    co_await request.send(
        HTTP_STATE::GET_FOUND_PROFILE,
        bodyWith({{Key::ATTRIBUTE_MODE, PlayerProfileManager::guestLogin}, {Key::ATTRIBUTE_USERID, userId}}));
    // A refusal ("no such profile") is readable: the search says so, but it is no profile.
    const bool found = request.ok() && request.reply()["Result"] == "OK";
    if (replyCallback)
        replyCallback(request.ok() ? request.reply() : Json());
    if (!found) {
        EnumsAndVariables::IsProfileOpen = false;
        if (callback)
            callback(nullptr);
        co_return;
    }
    const Json& data = request.reply()["Data"];
    GetFriendProfile profile;
    profile.userId = data["userId"].asInt();
    profile.playerName = shownName(peerName(data["playerName"]), profile.userId);
    profile.coins = data["coins"].asLong();
    profile.playerUrl = peerAddress(data["PlayerUrl"]);
    profile.playerImageValue =
        peerPicture(data["playerimagevalue"], data["player_default_image_value"], profile.playerUrl);
    profile.socialKey = data["SocialEnabled"].asInt();
    profile.selectedPieces = data["selectPieces"].asInt();
    profile.selectedStrickers = data["selectStrikers"].asInt();
    profile.masterXp = data["masterXp"].asInt();
    profile.masterXpLevel = peerNumber(data["masterXpLevel"], 0, PeerBounds::lastLevel);
    profile.playerShields = data["playerShields"].asInt();
    // A text too long to be a profile's statistics is none.
    constexpr std::size_t longestStatistics = 8192;
    if (const std::string statistics = data["AnalyticsData"].asString(); statistics.size() <= longestStatistics)
        profile.analyticsData = statistics;
    profile.countryFlag = peerNumber(data["countryFlag"], 0, PeerBounds::lastFlag);
    profile.playerFrame = peerNumber(data["playerFrame"], 0, PeerBounds::lastPicture);
    if (callback)
        callback(&profile);
}

} // namespace game
