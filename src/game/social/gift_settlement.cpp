/*
 * Consumes gifts on the backend and pays them, by way of a list of owed entries kept in the
 * preferences. `collect` stores an entry and flushes it before `start` runs `ask`; `ask` sends the
 * request, `judge` turns the reply into an outcome, and `pay` credits the gift and removes its
 * entry. An unanswered entry stays, and `settleOpen` asks for it again. Two states are shared: the
 * stored list, read afresh by each operation, and the ids in `asking()`, which keep one gift from
 * being asked for twice at the same time.
 */
#include "game/social/gift_settlement.h"

#include "game/social/rules/social_bounds.h"

#include "game/ads_analytics/reports.h"
#include "game/backend/cavantor_constants.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/requests/bodies.h"
#include "game/core/economy_manager.h"
#include "game/core/player_profile_manager.h"
#include "game/core/server_settings.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"
#include "platform/device.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/preferences.h"

#include <algorithm>
#include <fmt/format.h>
#include <memory>
#include <optional>
#include <set>

namespace game {

using platform::Json;
using Key = CavantorConstants;
using Outcome = GiftSettlement::Outcome;

namespace {

/// A fetch of the profile's invitation gifts neither offers nor purges one that is being settled.
[[maybe_unused]] const bool profileKnowsTheOwedGifts =
    (PlayerProfileManager::isGiftOwed = &GiftSettlement::isOwed, true);

/// The backend's code for a gift that is not, or no longer, pending.
constexpr int notPendingCode = 404;
/// The backend's code for a gift that another claim consumed: not this device's to pay.
constexpr int claimedElsewhereCode = 409;
constexpr const char* claimKeyField = "claimKey";

/// The entries whose ask is out in this run: each is asked once at a time.
std::set<int>& asking() {
    // Held in memory only, so it is empty after a relaunch and `settleOpen` can ask again for each
    // entry that the last run left.
    static std::set<int> ids;
    return ids;
}

/// Takes the entry off `asking()` however its task ends, a destroyed store included.
class AskMark {
public:
    explicit AskMark(int id) : id_(id) { asking().insert(id); }
    // A copy would take the id off when it is destroyed, while the ask it stands for is still out.
    AskMark(const AskMark&) = delete;
    AskMark& operator=(const AskMark&) = delete;
    ~AskMark() { asking().erase(id_); }

private:
    int id_;
};

// The field names must match those in `fromJson`, or entries already on the device could no longer
// be read and their gifts would go unpaid.
Json toJson(const OwedGift& gift) {
    return Json::object({{"giftAutoId", gift.giftAutoId},
                         {"userId", gift.userId},
                         {"giftId", static_cast<int>(gift.kind)},
                         {"coins", gift.coins},
                         {"gems", gift.gems},
                         {"sender", gift.sender},
                         {"claim", gift.claim}});
}

// An entry of any other kind is skipped, and the next `store` of the list drops it for good. A
// missing account reads as -1, which `settleOpen` treats as another account's, and negative
// amounts become 0.
std::optional<OwedGift> fromJson(const Json& entry) {
    const int kind = entry["giftId"].asInt();
    if (kind != int(GIFT_ITEM_TYPE::COINS) && kind != int(GIFT_ITEM_TYPE::DIAMONDS) &&
        kind != int(GIFT_ITEM_TYPE::INVITE))
        return std::nullopt;
    return OwedGift{.giftAutoId = entry["giftAutoId"].asInt(),
                    .userId = entry["userId"].asInt(-1),
                    .kind = static_cast<GIFT_ITEM_TYPE>(kind),
                    .coins = std::max(entry["coins"].asInt(), 0),
                    .gems = std::max(entry["gems"].asInt(), 0),
                    .sender = entry["sender"].asString(),
                    .claim = entry["claim"].asString()};
}

std::vector<OwedGift> readStored() {
    std::vector<OwedGift> gifts;
    const Json stored = Json::parse(platform::preferences().getString(GiftSettlement::storedKey));
    for (const Json& entry : stored.items())
        if (std::optional<OwedGift> gift = fromJson(entry))
            gifts.push_back(std::move(*gift));
    return gifts;
}

// Changes the preferences without flushing them; a caller that needs the list on the disk follows
// with `syncNow`. An empty list removes the key.
void store(const std::vector<OwedGift>& gifts) {
    platform::Preferences& prefs = platform::preferences();
    if (gifts.empty()) {
        prefs.deleteKey(GiftSettlement::storedKey);
    } else {
        Json list = Json::array();
        for (const OwedGift& gift : gifts)
            list.push(toJson(gift));
        prefs.setString(GiftSettlement::storedKey, list.dump());
    }
}

/// Writes the store now, with whatever this frame changed before: what comes next must not leave without it.
bool syncNow() {
    return platform::preferences().flushIfChanged();
}

void forget(int giftAutoId) {
    // Read again rather than passed in: other gifts may have been added or settled while this one
    // waited for its answer.
    std::vector<OwedGift> gifts = readStored();
    std::erase_if(gifts, [giftAutoId](const OwedGift& each) { return each.giftAutoId == giftAutoId; });
    store(gifts);
}

void dropFromInbox(int giftAutoId) {
    if (SocialNetworkHandler::Instance)
        std::erase_if(SocialNetworkHandler::Instance->inboxGiftsList,
                      [giftAutoId](const SocialData& each) { return each.giftAutoId == giftAutoId; });
}

// A zero amount is neither credited nor reported, but the gift still leaves the inbox.
void payInbox(const OwedGift& gift) {
    constexpr const char* source = "Gift";
    EconomyManager& economy = *EconomyManager::instance;
    if (gift.kind == GIFT_ITEM_TYPE::COINS && gift.coins > 0) {
        economy.AddCoins(gift.coins, false, false);
        reportCoinsSource(gift.coins, source);
    } else if (gift.kind == GIFT_ITEM_TYPE::DIAMONDS && gift.gems > 0) {
        economy.AddDiamonds(gift.gems);
        reportGemsSource(gift.gems, source);
    }
    dropFromInbox(gift.giftAutoId);
}

/// The pay and the end of the entry, in one write.
void pay(const OwedGift& gift) {
    if (gift.kind == GIFT_ITEM_TYPE::INVITE)
        PlayerProfileManager::payInviteGift(gift.giftAutoId, gift.sender, gift.coins, gift.gems);
    else
        payInbox(gift);
    // The entry goes before the flush, so that credit and removal are saved together. If the
    // credit were saved alone and the game then killed, the next run would ask with the same
    // claim, hear OK and pay again.
    forget(gift.giftAutoId);
    syncNow();
    // Comes last, so that listeners find the new balance and the entry gone.
    GiftSettlement::paid.emit(gift);
}

// Invitations and inbox gifts use different operations with differently shaped bodies, though each
// lists just this one id. An inbox gift is asked for under the account stored in the entry.
Json consumeBody(const OwedGift& gift) {
    const Json ids = Json::array({gift.giftAutoId});
    Json body = gift.kind == GIFT_ITEM_TYPE::INVITE
                    ? giftBody(HTTP_STATE::CONSUME_APP_INVITE_GIFTS, Json::object({{Key::ATTRIBUTE_giftAutoIds, ids}}))
                    : bodyWith({{Key::ATTRIBUTE_USERID, gift.userId},
                                {Key::ATTRIBUTE_giftAutoIds, ids},
                                {Key::ATTRIBUTE_idType, Key::ATTRIBUTE_USERID}});
    if (!gift.claim.empty())
        body.set(claimKeyField, gift.claim);
    return body;
}

// The same code can mean different things on a first and a later ask. Code 404 is `Refused` on the
// first but `Paid` on a later one, as an earlier ask may have consumed the gift. Code 409 is
// `TakenElsewhere` on both. Another code, say 500, is `Refused` on the first and `Unanswered`
// later, which keeps the entry.
Outcome judge(const std::optional<Json>& reply, bool firstAsk) {
    if (!reply)
        return Outcome::Unanswered;
    if ((*reply)["Result"] == "OK")
        return Outcome::Paid;
    const int code = (*reply)["Code"].asInt();
    if (code == claimedElsewhereCode)
        return Outcome::TakenElsewhere;
    if (code == notPendingCode)
        return firstAsk ? Outcome::Refused : Outcome::Paid;
    // Any other refusal changed nothing on the backend; only a first ask knows that nothing else did.
    return firstAsk ? Outcome::Refused : Outcome::Unanswered;
}

// The gift is taken by value because callers pass entries of their local lists, which are gone
// before the answer comes.
Task ask(OwedGift gift, bool firstAsk, GiftSettlement::Done done) {
    // Lasts until the task ends, so it still stands while `done` runs: a `collect` of the same
    // gift from inside `done` gets `Unanswered`.
    const AskMark mark(gift.giftAutoId);
    // Shared with the request, which outlives this task if the store goes first.
    const auto reply = std::make_shared<std::optional<Json>>();
    const HTTP_STATE operation =
        gift.kind == GIFT_ITEM_TYPE::INVITE ? HTTP_STATE::CONSUME_APP_INVITE_GIFTS : HTTP_STATE::CONSUME_GIFT;
    co_await HttpRequestHandler::Instance()->addHttpRequestForWait(operation, std::make_shared<WebRequestCorrResult>(),
                                                                   consumeBody(gift),
                                                                   [reply](const Json& answer) { *reply = answer; });
    Outcome outcome = judge(*reply, firstAsk);
    // With no economy manager there is nothing to credit, so the entry is kept; a later ask with
    // the same claim can still be paid.
    if (outcome == Outcome::Paid && !EconomyManager::instance)
        outcome = Outcome::Unanswered;
    if (outcome == Outcome::Paid) {
        pay(gift);
    } else if (outcome == Outcome::Refused || outcome == Outcome::TakenElsewhere) {
        forget(gift.giftAutoId);
        syncNow();
    }
    // `pay` has already removed the row of a paid inbox gift. One taken elsewhere was not paid
    // here, so its row is removed separately.
    if (outcome == Outcome::TakenElsewhere)
        dropFromInbox(gift.giftAutoId);
    if (done)
        done(outcome);
}

// The social store must exist; both callers check that first.
void start(const OwedGift& gift, bool firstAsk, GiftSettlement::Done done) {
    SocialNetworkHandler& store = *SocialNetworkHandler::Instance;
    store.startTask(ask(gift, firstAsk, std::move(done)));
}

} // namespace

// Any kind other than coins or diamonds leaves both amounts at 0.
OwedGift GiftSettlement::ofInboxGift(const SocialData& gift) {
    OwedGift owed{.giftAutoId = gift.giftAutoId, .userId = ownId(), .kind = gift.giftId};
    // Nothing beyond what the social screen offers: a larger amount was never sent by a friend.
    if (gift.giftId == GIFT_ITEM_TYPE::COINS)
        owed.coins = social_rules::giftPayout(gift.giftId, gift.giftAmount);
    else if (gift.giftId == GIFT_ITEM_TYPE::DIAMONDS)
        owed.gems = social_rules::giftPayout(gift.giftId, gift.giftAmount);
    return owed;
}

// The reward is read from the settings now and stored with the entry, so a later change of the
// settings does not alter what is owed. Without a profile manager the account is -1, which
// `settleOpen` drops.
OwedGift GiftSettlement::ofInviteGift(int giftAutoId, std::string sender) {
    const auto& player = PlayerProfileManager::instance;
    return {.giftAutoId = giftAutoId,
            .userId = player ? player->playerUser_Id : -1,
            .kind = GIFT_ITEM_TYPE::INVITE,
            .coins = ServerSettings::inviteCoinsReward,
            .gems = ServerSettings::inviteGemsReward,
            .sender = std::move(sender)};
}

void GiftSettlement::collect(const OwedGift& gift, Done done) {
    // A gift whose ask is still out is not queued a second time: `done` hears `Unanswered` at
    // once, and the running ask goes on to settle it.
    if (asking().contains(gift.giftAutoId) || !SocialNetworkHandler::Instance || !HttpRequestHandler::Instance()) {
        if (done)
            done(Outcome::Unanswered);
        return;
    }
    std::vector<OwedGift> gifts = readStored();
    // The stored entry is asked for, not the one passed in, because its claim and amounts are
    // those of the first ask. It counts as a later ask, since the first may have reached the
    // backend.
    if (const auto known = std::ranges::find(gifts, gift.giftAutoId, &OwedGift::giftAutoId); known != gifts.end()) {
        start(*known, false, std::move(done));
        return;
    }
    OwedGift asked = gift;
    asked.claim = platform::device().freshKey();
    gifts.push_back(asked);
    store(gifts);
    if (!syncNow()) {
        // Not on the disk, so it must not leave: a kill would then lose it.
        forget(gift.giftAutoId);
        if (done)
            done(Outcome::Unanswered);
        return;
    }
    start(asked, true, std::move(done));
}

void GiftSettlement::settleOpen() {
    const int self = ownId();
    // Without a known account nothing is touched, or the check below would take each entry for
    // another account's and drop it.
    if (self <= 0 || !SocialNetworkHandler::Instance || !HttpRequestHandler::Instance())
        return;
    std::vector<OwedGift> gifts = readStored();
    if (std::erase_if(gifts, [self](const OwedGift& each) { return each.userId != self; }) > 0) {
        platform::log(platform::LogLevel::Warning, "gifts owed to another account were dropped");
        store(gifts);
        syncNow();
    }
    // Runs over a local copy, so asks that end and rewrite the stored list do not disturb the
    // loop.
    for (const OwedGift& gift : gifts)
        if (!asking().contains(gift.giftAutoId))
            start(gift, false, {});
}

bool GiftSettlement::isOwed(int giftAutoId) {
    // Parses the stored list on each call, so the answer also covers entries written by an earlier
    // run.
    const std::vector<OwedGift> gifts = readStored();
    return std::ranges::find(gifts, giftAutoId, &OwedGift::giftAutoId) != gifts.end();
}

std::vector<OwedGift> GiftSettlement::owed() {
    return readStored();
}

} // namespace game
