// The friends list and a found profile: the backend keeps the pairs, the device the requests it sent. The requests
// themselves are in friend_requests.cpp.

#include "game/backend/cavantor_constants.h"
#include "game/backend/requests/bodies.h"
#include "game/core/player_profile_manager.h"
#include "game/social/enums_and_variables.h"
#include "game/social/peer_reading.h"
#include "game/social/social_network_handler.h"
#include "game/social/waited_request.h"

#include <algorithm>

namespace game {

using platform::Json;
using Key = CavantorConstants;

// Takes friends and gifts out of one combined reply, through the same readers that the separate
// calls use. Each reader returns early on an absent part, so a reply that lacks one leaves the
// lists of that part as they were.
void SocialNetworkHandler::loadAPIDataInit(const Json& data) {
    callCustomProfileAPIInit(data["FetchCustomFriendsProfiles"]);
    callreceivedGiftAPIInit(data["ReceiveGifts"]);
    // Both readers must have run by now, since they fill these lists: the gifts from one part, the
    // unanswered friend requests from the other.
    if (!inboxGiftsList.empty() || !requestedFrList.empty())
        handleNewExclaimObject();
    IsAPILoaded = true;
}

Task SocialNetworkHandler::callCustomProfileAPI() {
    WaitedRequest request;
    co_await request.send(HTTP_STATE::FETCH_CUSTOM_FRIENDS_PROFILES, bodyWith({{Key::ATTRIBUTE_USERID, ownId()}}));
    if (request.ok())
        callCustomProfileAPIInit(request.reply());
}

// Rebuilds the friends from "approved". Each entry goes through `updateFriendsList`, which skips a
// repeated player, records a new one in `playerInfoList` and takes him off the list of players
// asked.
void SocialNetworkHandler::callCustomProfileAPIInit(const Json& reply) {
    if (!reply.exists())
        return;
    challengableFrList.clear();
    for (const Json& entry : reply["approved"].items()) {
        SocialData data = readFriendEntry(entry);
        if (!data.notificationId.empty())
            setDataInDirectory(data.userId, 0, {}, data.notificationId);
        // The win figures come from `getPlayerScore`. They must be in the row before
        // `updateFriendsList`, which stores a copy of it.
        const ScoreInfo score = getPlayerScore(data.userId);
        data.winnings = score.winAmount;
        data.totalWins = score.myWonMatches;
        data.totalLost = score.myLostMatches;
        updateFriendsList(UPDATE_TYPE::APPROVE_AND_CUSTOM, &data, 0);
    }
    // The approve case takes a player off `searchedFriendList` without writing that list, so this
    // one write covers the whole loop.
    SerializeSearchedFriends();
    // A request withdrawn or answered elsewhere leaves with the next list; a reply without the list changes nothing.
    if (reply["unapproved"].isArray())
        handleUnApprovedData(reply["unapproved"]);
    // Needed even though `updateFriendsList` rebuilds too: with an empty "approved" it did not
    // run, and the final list would still show the cleared friends.
    updateFinalList(true);
}

void SocialNetworkHandler::handleUnApprovedData(const Json& entries) {
    requestedFrList.clear();
    for (const Json& entry : entries.items())
        requestedFrList.push_back(readFriendEntry(entry));
}

// The two adding cases read `data`, which must not be null there; the removing case reads only
// `userId`. All three end in a rebuild of the final list, even when a duplicate changed nothing.
void SocialNetworkHandler::updateFriendsList(UPDATE_TYPE type, const SocialData* data, int userId) {
    switch (type) {
    case UPDATE_TYPE::APPROVE_AND_CUSTOM:
        if (hasUser(challengableFrList, data->userId))
            break;
        challengableFrList.push_back(*data);
        // `playerInfoList` is not cleared when the friends are reloaded, so it needs its own
        // duplicate check.
        if (!hasUser(playerInfoList, data->userId)) {
            playerInfoList.push_back(ConvertToPlayerInfo(*data));
            serializePlayerInfo();
        }
        // A player asked earlier who is now a friend leaves this list, or the final list, which
        // joins the two, would show him twice.
        if (const auto asked = findUser(searchedFriendList, data->userId); asked != searchedFriendList.end())
            searchedFriendList.erase(asked);
        break;
    case UPDATE_TYPE::ADD_SEARCH_FRIEND:
        // A friend cannot be added as a player asked. This keeps the two lists apart, because
        // `updateFinalList` joins them without looking for duplicates.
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

// The final list holds copies: a change to a row of the source lists shows here only after a
// rebuild. With `rebuild` false, the rows at hand are just put in order again.
void SocialNetworkHandler::updateFinalList(bool rebuild) {
    if (rebuild) {
        finalPlayersList = challengableFrList;
        finalPlayersList.insert(finalPlayersList.end(), searchedFriendList.begin(), searchedFriendList.end());
    }
    // Those online come first, and each half keeps its order: friends A (offline) and B (online)
    // with asked player C (online) become B, C, A.
    std::ranges::stable_partition(finalPlayersList, &SocialData::isOnline);
}

// `replyCallback` runs first and gets an empty value if the request failed. `callback` then gets
// the profile, or null on a failure or refusal. The profile is a local of this task, so a receiver
// that needs it after the call must copy it.
Task SocialNetworkHandler::callFoundProfileAPI(int userId, std::function<void(const GetFriendProfile*)> callback,
                                               std::function<void(const Json&)> replyCallback) {
    WaitedRequest request;
    co_await request.send(
        HTTP_STATE::GET_FOUND_PROFILE,
        bodyWith({{Key::ATTRIBUTE_MODE, PlayerProfileManager::guestLogin}, {Key::ATTRIBUTE_USERID, userId}}));
    // A refusal ("no such profile") is readable: the search says so, but it is no profile.
    const bool found = request.ok() && request.reply()["Result"] == "OK";
    if (replyCallback)
        replyCallback(request.ok() ? request.reply() : Json());
    if (!found) {
        // No profile will be shown, so there is no sheet whose back button could lower this flag.
        EnumsAndVariables::IsProfileOpen = false;
        if (callback)
            callback(nullptr);
        co_return;
    }
    const Json& data = request.reply()["Data"];
    GetFriendProfile profile;
    profile.userId = data["userId"].asInt();
    // `userId` has to be read before this, as the shown name is made with it.
    profile.playerName = shownName(peerName(data["playerName"]), profile.userId);
    profile.coins = data["coins"].asLong();
    profile.playerUrl = peerAddress(data["PlayerUrl"]);
    profile.playerImageValue =
        peerPicture(data["playerimagevalue"], data["player_default_image_value"], profile.playerUrl);
    profile.socialKey = data["SocialEnabled"].asInt();
    // The chosen pucks and striker pass unchecked here; `setFriendsProfileStats` compares them
    // with the size of the store before it uses them as indexes.
    profile.selectedPieces = data["selectPieces"].asInt();
    profile.selectedStrickers = data["selectStrikers"].asInt();
    profile.masterXp = data["masterXp"].asInt();
    profile.masterXpLevel = peerNumber(data["masterXpLevel"], 0, PeerBounds::lastLevel);
    profile.playerShields = data["playerShields"].asInt();
    // A text too long to be a profile's statistics is none.
    constexpr std::size_t longestStatistics = 8192;
    // A text of exactly 8192 bytes still passes; from 8193 on the field keeps its initial value.
    if (const std::string statistics = data["AnalyticsData"].asString(); statistics.size() <= longestStatistics)
        profile.analyticsData = statistics;
    profile.countryFlag = peerNumber(data["countryFlag"], 0, PeerBounds::lastFlag);
    profile.playerFrame = peerNumber(data["playerFrame"], 0, PeerBounds::lastPicture);
    if (callback)
        callback(&profile);
}

} // namespace game
