// Gifts and challenges: both travel as gifts through the backend, and each is followed by a push message.

#include "game/backend/cavantor_constants.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/requests/bodies.h"
#include "game/social/custom_prefs.h"
#include "game/social/gift_settlement.h"
#include "game/social/peer_reading.h"
#include "game/social/push_handler.h"
#include "game/social/social_list_blob.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"
#include "platform/log.h"
#include "platform/random.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

using platform::Json;
using Key = CavantorConstants;

namespace {

// Both delays count from the same call of `openPlayerOnlinePopUps`: the popup is due after 3
// seconds, the push after 10.
constexpr float onlinePushSeconds = 10;
constexpr float randomPopupSeconds = 3;

/// What the inbox lists: coins, gems and challenges. An invitation's reward is paid by its own popup.
bool isInboxKind(GIFT_ITEM_TYPE kind) {
    return kind == GIFT_ITEM_TYPE::COINS || kind == GIFT_ITEM_TYPE::DIAMONDS || kind == GIFT_ITEM_TYPE::CHALLENGE;
}

// The result is shared between the request, which fills it, and the calling task, which reads it
// after the wait.
Task sendWaited(HTTP_STATE operation, std::shared_ptr<WebRequestCorrResult> result, Json body) {
    return HttpRequestHandler::Instance()->addHttpRequestForWait(operation, std::move(result), std::move(body));
}

} // namespace

// Fetches the server time, sends the gift, then notifies the friend and stamps the time of
// sending. `sent` hears false on an error, and in that case nothing is pushed or stamped, so no
// new waiting time begins.
Task SocialNetworkHandler::callSendGiftAPI(SocialData friendData, GIFT_ITEM_TYPE kind, int amount,
                                           std::function<void(bool)> sent) {
    co_await callCurrentServerTime();
    // The body is built now, from this gift's own values: a later send cannot redirect it.
    giftableUserIds = {friendData.userId};
    giftItemId = kind;
    giftTotlAmount = amount;
    PushHandler::Instance->challengeState = CHALLENGE_STATE::NONE;
    const auto result = std::make_shared<WebRequestCorrResult>();
    // Nothing is waited for between setting the members above and building this body, so no other
    // send can change them in between.
    co_await sendWaited(HTTP_STATE::SEND_GIFT, result, giftBody(HTTP_STATE::SEND_GIFT, Json()));
    if (result->error) {
        if (sent)
            sent(false);
        co_return;
    }
    PushHandler& push = *PushHandler::Instance;
    push.sentPlayerId = friendData.userId;
    push.sendPushNotification(NOTIFY_TYPE::GIFT_SEND, amount, kind, CHALLENGE_STATE::NONE);

    // Server time, as `remainTimeForGift` compares the stamp with the same clock.
    const std::int64_t now = currentServerTime();
    // Both lists are stamped because the final one holds copies; otherwise the shown row would
    // keep its old time until the next rebuild.
    for (std::vector<SocialData>* list : {&challengableFrList, &finalPlayersList})
        if (const auto row = findUser(*list, friendData.userId); row != list->end())
            row->giftTime = now;
    // Keeps one record for each friend: a known one gets the new time, and only a new friend is
    // added.
    if (const auto entry = findUser(frGiftTimeList, friendData.userId); entry != frGiftTimeList.end()) {
        entry->giftTime = now;
    } else {
        friendData.giftTime = now;
        frGiftTimeList.push_back(friendData);
    }
    serializeGiftTime();
    if (!friendData.playerName.empty() && SocialManager::Instance)
        SocialManager::Instance->showMessage("GIFT_HAS_BEEN_SENT_TO");
    if (sent)
        sent(true);
}

// `errorCallback` is called on success too, with false, and before the reply is read.
// `listCallback` runs only on success, once the inbox is rebuilt.
Task SocialNetworkHandler::callreceivedGiftAPI(std::function<void(const std::vector<SocialData>&)> listCallback,
                                               std::function<void(bool)> errorCallback) {
    const auto result = std::make_shared<WebRequestCorrResult>();
    co_await sendWaited(HTTP_STATE::RECEIVE_GIFT, result,
                        bodyWith({{Key::ATTRIBUTE_USERID, ownId()}, {Key::ATTRIBUTE_idType, Key::ATTRIBUTE_USERID}}));
    if (errorCallback)
        errorCallback(result->error);
    if (result->error)
        co_return;
    callreceivedGiftAPIInit(result->objectJson);
    if (listCallback)
        listCallback(inboxGiftsList);
}

// Rebuilds the inbox from the reply, leaving out kinds it does not show and gifts already owed.
// Replaced challenges are consumed, owed gifts are asked for again, and the rest is sorted newest
// first.
void SocialNetworkHandler::callreceivedGiftAPIInit(const Json& reply) {
    if (!reply.exists())
        return;
    inboxGiftsList.clear();
    giftAutoIdList.clear();
    for (const Json& gift : reply["gifts"].items()) {
        const SocialData entry = readInboxEntry(gift);
        // One whose pay is owed already is settled below, not offered again.
        if (!isInboxKind(entry.giftId) || GiftSettlement::isOwed(entry.giftAutoId))
            continue;
        const bool isChallenge = entry.giftId == GIFT_ITEM_TYPE::CHALLENGE;
        // Only challenges can match. If one sender's challenges 11 and 15 come in that order, 15
        // takes the row and 11 goes to the list to consume, while several coin gifts from him each
        // keep a row.
        const auto earlier = std::ranges::find_if(inboxGiftsList, [&](const SocialData& each) {
            return isChallenge && each.userId == entry.userId && each.giftId == GIFT_ITEM_TYPE::CHALLENGE;
        });
        if (earlier != inboxGiftsList.end()) {
            // Only the newest challenge of a sender stands; the older one is answered by consuming it.
            giftAutoIdList.push_back(earlier->giftAutoId);
            *earlier = entry;
        } else {
            inboxGiftsList.push_back(entry);
        }
        // Once a challenge of this sender is recorded, his further entries are not added to
        // `playerInfoList`, gifts included.
        const bool hasChallenge = std::ranges::any_of(playerInfoList, [&](const PlayerInfo& info) {
            return info.userId == entry.userId && info.giftId == GIFT_ITEM_TYPE::CHALLENGE;
        });
        if (!hasChallenge)
            playerInfoList.push_back(ConvertToPlayerInfo(entry));
    }
    // The exchange hands the ids to the task and empties the member in one step, so the same ids
    // are not left there to be sent again.
    if (!giftAutoIdList.empty())
        startTask(callConsumeGiftAPI(std::exchange(giftAutoIdList, {})));
    serializePlayerInfo();
    GiftSettlement::settleOpen();
    std::ranges::stable_sort(inboxGiftsList, std::greater{}, &SocialData::giftTime);
}

// Pays nothing itself: it only tells the caller whether the backend answered OK for the whole list
// of ids.
Task SocialNetworkHandler::callConsumeGiftAPI(std::vector<int> ids, std::function<void(bool)> callback) {
    const auto result = std::make_shared<WebRequestCorrResult>();
    co_await sendWaited(HTTP_STATE::CONSUME_GIFT, result,
                        bodyWith({{Key::ATTRIBUTE_USERID, ownId()},
                                  {Key::ATTRIBUTE_giftAutoIds, Json::arrayOf(ids)},
                                  {Key::ATTRIBUTE_idType, Key::ATTRIBUTE_USERID}}));
    // A refused consume is a failure: nothing was taken, so nothing may be paid.
    const bool consumed = !result->error && result->objectJson["Result"] == "OK";
    if (callback)
        callback(consumed);
}

// Returns true while the friend must still wait for his next gift. The row gets the recorded time
// even when the wait is over.
bool SocialNetworkHandler::deserializedGiftTime(SocialData& row) {
    // Stored records only fill gaps: a time already in memory wins over the stored one for the
    // same friend.
    for (const SocialData& record : readGiftTimes(CustomPrefs::get(CustomPrefs::FR_GIFTS)))
        if (findUser(frGiftTimeList, record.userId) == frGiftTimeList.end())
            frGiftTimeList.push_back(record);
    const auto entry = findUser(frGiftTimeList, row.userId);
    if (entry == frGiftTimeList.end())
        return false;
    row.giftTime = entry->giftTime;
    if (remainTimeForGift(row.giftTime) > 0)
        return true;
    // The wait is over, so the record goes from memory and the list is written again; a stored
    // copy left behind would be merged back by the loop above.
    frGiftTimeList.erase(entry);
    serializeGiftTime();
    return false;
}

// Zero or less means that the wait is over. With a gift sent at 1000, a wait of 300 and a clock at
// 1100, 200 remain.
std::int64_t SocialNetworkHandler::remainTimeForGift(std::int64_t sent) const {
    return sent + giftEnableTime - currentServerTime();
}

// A player challenged before gets the current server time; a new holder keeps the time it came
// with.
void SocialNetworkHandler::updateChallengedList(const ChallengeTimeHolder& holder) {
    if (const auto known = findUser(playerChallengedList, holder.userId); known != playerChallengedList.end())
        known->challengeTime = currentServerTime();
    else
        playerChallengedList.push_back(holder);
    serializedChallengeTime();
}

Task SocialNetworkHandler::updateChallengedList() {
    if (playerChallengedList.empty())
        co_await nextFrame();
    // Set only when a server time arrives. Without one the task stops, so no cooldown ends by an
    // outdated clock.
    bool fetched = false;
    co_await callCurrentServerTime([&fetched](std::int64_t) { fetched = true; });
    if (!fetched)
        co_return;
    const std::int64_t now = currentServerTime();
    // The cooldown ends exactly at its length: with 600 and a challenge at 1000, the entry stays
    // at 1599 and goes at 1600. The list is written only if something went.
    if (std::erase_if(playerChallengedList,
                      [now](const ChallengeTimeHolder& each) { return now - each.challengeTime >= coolDownTimer; }))
        serializedChallengeTime();
}

// Does not look at the time: a player counts as challenged until `updateChallengedList` removes
// his entry.
bool SocialNetworkHandler::isChallenged(int userId) const {
    return std::ranges::find(playerChallengedList, userId, &ChallengeTimeHolder::userId) != playerChallengedList.end();
}

// The two tasks run side by side, so neither delay holds up the other.
void SocialNetworkHandler::openPlayerOnlinePopUps() {
    startTask(sendPushWhenIamOnline());
    startTask(openRandomChallengePopUp());
}

Task SocialNetworkHandler::sendPushWhenIamOnline() {
    if (isPopupOnceOpened)
        co_return;
    co_await seconds(onlinePushSeconds);
    // Checked again after the wait, because another run of this task may have sent the push in the
    // meantime.
    if (isPopupOnceOpened)
        co_return;
    PushHandler::Instance->sendPlayerOnlinePush();
    isPopupOnceOpened = true;
}

Task SocialNetworkHandler::openRandomChallengePopUp() {
    if (isOnceOpened)
        co_return;
    co_await seconds(randomPopupSeconds);
    if (isOnceOpened)
        co_return;
    // With no pick the flag stays down, so a later call can try again.
    if (const std::optional<PlayerInfo> pick = GetPlayer(playerInfoList)) {
        openPopUp(*pick);
        isOnceOpened = true;
    }
}

// Walks the list until an entry yields a pick, and leaves in `Random_CHALLENGE` the reason that
// `openPopUp` passes on. A challenge is returned at once. An entry that is not in the final list
// is skipped, and any other gets one random draw.
std::optional<PlayerInfo> SocialNetworkHandler::GetPlayer(const std::vector<PlayerInfo>& list) {
    constexpr int offerChance = 61;
    for (const PlayerInfo& entry : list) {
        if (entry.giftId == GIFT_ITEM_TYPE::CHALLENGE) {
            Random_CHALLENGE = RANDOM_CHALLENGE_POPUP::AWAY_CHALLENGE;
            return entry;
        }
        if (findUser(finalPlayersList, entry.userId) == finalPlayersList.end())
            continue;
        const int index = platform::random().range(0, static_cast<int>(playerInfoList.size()));
        // A draw of 60 moves on to the next entry, 61 makes the offer. The player offered is the
        // one at `index`, drawn from the whole `playerInfoList`, so he need not be the entry that
        // led to the draw.
        if (platform::random().range(0, 100) >= offerChance) {
            Random_CHALLENGE = RANDOM_CHALLENGE_POPUP::RANDOM_FRIEND_CHALLENGE;
            return playerInfoList.at(static_cast<std::size_t>(index));
        }
    }
    return std::nullopt;
}

void SocialNetworkHandler::openPopUp(const PlayerInfo& info) {
    // `info` may be a copy, so the stored entry is looked up by its three identifying fields; the
    // read mark has to go on that one to be saved.
    const auto entry = std::ranges::find_if(playerInfoList, [&](const PlayerInfo& each) {
        return each.userId == info.userId && each.giftAutoId == info.giftAutoId && each.giftId == info.giftId;
    });
    if (entry == playerInfoList.end() || entry->isReadAlready)
        return;
    // Marked and written before the signal goes out, so an entry already announced is not
    // announced again, even after a relaunch.
    entry->isReadAlready = true;
    serializePlayerInfo();
    OnInfoReceived.emit(*entry, Random_CHALLENGE);
}

} // namespace game
