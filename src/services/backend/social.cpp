#include "services/backend/social.h"

#include "platform/text.h"
#include "services/backend/database.h"
#include "services/backend/profiles.h"
#include "services/mailbox_key.h"

#include <algorithm>

namespace services {

namespace {

enum GiftKind { Coins = 1, Gems = 2, Challenge = 3, Invite = 100 };

constexpr std::int64_t maxCoinGift = 500;
constexpr std::int64_t maxGemGift = 50;
/// A device that stays away keeps only its newest messages.
constexpr std::int64_t mailboxSize = 50;
constexpr std::size_t maxGiftDetails = 4096;
/// The game sends a gift to one friend at a time.
constexpr std::size_t mostReceivers = 5;
/// A friend takes one coin gift and one gem gift a day from each friend, as the game lets him send them.
constexpr std::int64_t giftWaitMilliseconds = 24 * 60 * 60 * 1000;
/// Gifts that nobody consumes give way: beyond this, a player takes no more.
constexpr std::int64_t mostPendingGifts = 500;
/// An invitation brings a new player: his profile is at most this old when he thanks for it.
constexpr std::int64_t newProfileMilliseconds = 24 * 60 * 60 * 1000;
/// How many new players one inviter is paid for in a day.
constexpr std::int64_t mostInvitationsADay = 10;
constexpr std::int64_t mostFriends = 500;
/// Requests that a player has made and that wait, and that wait for him.
constexpr std::int64_t mostRequestsMade = 100;
constexpr std::int64_t mostRequestsWaiting = 200;
constexpr std::size_t maxPushData = 4096;
/// A device's claim key: short, since one is kept for every gift that a claim consumes.
constexpr std::size_t maxClaimKey = 64;
/// How long a claim is remembered after its consume: a device that asked and heard nothing is told within it whether
/// the gift was its own, however long the gift's own record lasts.
constexpr std::int64_t claimMilliseconds = 30LL * 24 * 60 * 60 * 1000;
/// The pictures of seasons and events are not public: a friend sees the player's last built-in avatar instead.
constexpr std::int64_t firstWonPicture = 100;

bool isPayment(std::int64_t kind) {
    return kind == Coins || kind == Gems;
}

std::int64_t count(Database& database, const char* sql, Database::Parameters parameters) {
    return database.first(sql, parameters)->integer(0);
}

void refuseIf(bool broken, const char* reason) {
    if (broken)
        throw Refusal(ErrorCode::Refused, reason);
}

void checkGift(std::int64_t kind, const Json& details) {
    if (kind != Coins && kind != Gems && kind != Challenge && kind != Invite)
        throw Refusal(ErrorCode::Malformed, "no such kind of gift");
    if (!details.isObject() || details.dump().size() > maxGiftDetails)
        throw Refusal(ErrorCode::Malformed, "\"giftOtherInformation\" must be a small object");
    if (isPayment(kind)) {
        const Json& amount = details["giftAmount"];
        const std::int64_t most = kind == Coins ? maxCoinGift : maxGemGift;
        if (!amount.isInteger() || amount.asLong() < 1 || amount.asLong() > most)
            throw Refusal(ErrorCode::Malformed, "a gift must be of 1 to 500 coins or 1 to 50 gems");
    }
}

/// Every value as text, as a push service delivers it, and only what a reader can see of it.
Json asTexts(const Json& data) {
    Json texts = Json::object();
    for (const auto& [key, value] : data.members())
        texts.set(key, platform::withoutInvisibles(value.isString() ? value.asString() : value.dump()));
    return texts;
}

/// The sender's name, as a reader can see it.
Json shownDetails(Json details) {
    if (details.has("playerName"))
        details.set("playerName", platform::visibleName(details["playerName"].asString()));
    return details;
}

/// The friend ids of a request: one number or an array of them.
std::vector<UserId> friendIdsOf(const Json& request) {
    const Json& friends = request["friendId"];
    std::vector<UserId> ids;
    if (friends.isArray()) {
        for (const Json& id : friends.items()) {
            if (const auto value = id.toLong())
                ids.push_back(*value);
        }
    } else {
        ids.push_back(requireInteger(request, "friendId"));
    }
    return ids;
}

} // namespace

Social::Social(Database& database, Profiles& profiles) : database_(database), profiles_(profiles) {
    database_.run("CREATE TABLE IF NOT EXISTS friend_requests (asker INTEGER, asked INTEGER,"
                  " PRIMARY KEY (asker, asked))");
    database_.run("CREATE TABLE IF NOT EXISTS friends (user INTEGER, friend INTEGER, since INTEGER,"
                  " PRIMARY KEY (user, friend))");
    database_.run("CREATE TABLE IF NOT EXISTS gifts (id INTEGER PRIMARY KEY AUTOINCREMENT, receiver INTEGER,"
                  " sender INTEGER, kind INTEGER, details TEXT NOT NULL, consumed INTEGER NOT NULL DEFAULT 0)");
    database_.addColumn("gifts", "sent", "INTEGER NOT NULL DEFAULT 0");
    database_.run("CREATE INDEX IF NOT EXISTS gifts_by_receiver ON gifts (receiver)");
    database_.run("CREATE INDEX IF NOT EXISTS gifts_by_sender ON gifts (sender, receiver, kind, sent)");
    // Kept after the gift is gone: an invitee thanks once, and an inviter is paid for so many a day.
    database_.run("CREATE TABLE IF NOT EXISTS invitations (invitee INTEGER PRIMARY KEY, inviter INTEGER NOT NULL,"
                  " time INTEGER NOT NULL)");
    database_.run("CREATE INDEX IF NOT EXISTS invitations_by_inviter ON invitations (inviter, time)");
    // Which claim consumed a gift: a repeat of it is told apart from another device's.
    database_.run("CREATE TABLE IF NOT EXISTS gift_claims (gift INTEGER PRIMARY KEY, receiver INTEGER NOT NULL,"
                  " claim TEXT NOT NULL, time INTEGER NOT NULL)");
    database_.run("CREATE INDEX IF NOT EXISTS gift_claims_by_receiver ON gift_claims (receiver, time)");
    database_.run("CREATE TABLE IF NOT EXISTS pushes (id INTEGER PRIMARY KEY AUTOINCREMENT, receiver INTEGER,"
                  " data TEXT NOT NULL)");
    database_.run("CREATE INDEX IF NOT EXISTS pushes_by_receiver ON pushes (receiver)");
    database_.run("CREATE INDEX IF NOT EXISTS friend_requests_by_asked ON friend_requests (asked)");
}

Json Social::askFriend(const Json& request) {
    const UserId user = profiles_.requireUser(request);
    const UserId other = requireInteger(request, "friendId");
    if (other == user)
        throw Refusal(ErrorCode::Malformed, "a player cannot befriend himself");
    profiles_.requireUser(Json::object({{"userId", other}}));
    if (database_.first("SELECT 1 FROM friends WHERE user = ? AND friend = ?", {user, other}) ||
        database_.first("SELECT 1 FROM friend_requests WHERE asker = ? AND asked = ?", {user, other}))
        return okReply();
    refuseIf(count(database_, "SELECT count(*) FROM friend_requests WHERE asker = ?", {user}) >= mostRequestsMade,
             "too many friend requests wait");
    refuseIf(count(database_, "SELECT count(*) FROM friend_requests WHERE asked = ?", {other}) >= mostRequestsWaiting,
             "that player has too many friend requests");
    database_.run("INSERT INTO friend_requests VALUES (?, ?)", {user, other});
    return okReply();
}

Json Social::approveFriend(const Json& request) {
    const UserId user = profiles_.requireUser(request);
    const UserId asker = requireInteger(request, "friendId");
    if (!database_.first("SELECT 1 FROM friend_requests WHERE asker = ? AND asked = ?", {asker, user}))
        throw Refusal(ErrorCode::NotFound, "that player has not asked");
    refuseIf(count(database_, "SELECT count(*) FROM friends WHERE user = ?", {user}) >= mostFriends ||
                 count(database_, "SELECT count(*) FROM friends WHERE user = ?", {asker}) >= mostFriends,
             "too many friends");
    database_.run("DELETE FROM friend_requests WHERE (asker = ? AND asked = ?) OR (asker = ? AND asked = ?)",
                  {asker, user, user, asker});
    database_.run("INSERT OR IGNORE INTO friends VALUES (?, ?, 0), (?, ?, 0)", {user, asker, asker, user});
    return okReply();
}

Json Social::unfriend(const Json& request) {
    const UserId user = requireInteger(request, "userId");
    for (const UserId other : friendIdsOf(request)) {
        database_.run("DELETE FROM friends WHERE (user = ? AND friend = ?) OR (user = ? AND friend = ?)",
                      {user, other, other, user});
        database_.run("DELETE FROM friend_requests WHERE (asker = ? AND asked = ?) OR (asker = ? AND asked = ?)",
                      {user, other, other, user});
    }
    return okReply();
}

std::optional<Json> Social::cardOf(UserId user) {
    const std::optional<Json> stored = profiles_.storedFields(user);
    if (!stored)
        return std::nullopt;
    const Json& fields = *stored;
    Json card = Json::object({{"userId", user},
                              {"playerName", platform::visibleName(fields["playerName"].asString())},
                              {"coins", fields["coins"].asLong()},
                              {"countryFlag", fields["countryFlag"].asInt()},
                              {"masterXpLevel", fields["masterXpLevel"].asInt()},
                              {"playerimagevalue", fields["playerimagevalue"].asInt()},
                              {"player_default_image_value", fields["player_default_image_value"].asInt()},
                              {"PlayerUrl", fields["PlayerUrl"].asString()}});
    if (fields["android_notificaion_id"].isString())
        card.set("android_notificaion_id", fields["android_notificaion_id"].asString());
    return card;
}

/// A player whose record is damaged is left out until his device sends his profile again; the friendship stays.
Json Social::friendsOf(UserId user) {
    const auto cardsOf = [this](const std::vector<Database::Row>& rows) {
        Json cards = Json::array();
        for (const auto& row : rows) {
            if (std::optional<Json> card = cardOf(row.integer(0)))
                cards.push(std::move(*card));
        }
        return cards;
    };
    Json approved = cardsOf(database_.run("SELECT f.friend FROM friends f JOIN profiles p ON p.id = f.friend"
                                          " WHERE f.user = ? AND NOT p.deleted ORDER BY f.rowid",
                                          {user}));
    Json unapproved = cardsOf(database_.run("SELECT r.asker FROM friend_requests r JOIN profiles p ON p.id = r.asker"
                                            " WHERE r.asked = ? AND NOT p.deleted ORDER BY r.rowid",
                                            {user}));
    return okReply().set("approved", std::move(approved)).set("unapproved", std::move(unapproved));
}

Json Social::sendGift(const Json& request, std::int64_t nowMilliseconds) {
    const UserId sender = profiles_.requireUser(request);
    const std::int64_t kind = requireInteger(request, "giftId");
    const Json& details = request["giftOtherInformation"];
    checkGift(kind, details);
    const Json::Array& receivers = requireArray(request, "toUserId");
    refuseIf(receivers.empty() || receivers.size() > (kind == Invite ? 1 : mostReceivers),
             "a gift goes to one friend, or a few");
    std::vector<UserId> sentTo;
    for (const Json& receiver : receivers) {
        const UserId to = profiles_.requireUser(Json::object({{"userId", receiver}}));
        refuseIf(to == sender, "a player cannot give himself a gift");
        refuseIf(std::ranges::find(sentTo, to) != sentTo.end(), "one gift to each receiver");
        if (kind == Invite)
            checkInvitation(sender, to, nowMilliseconds);
        else
            checkFriendsGift(sender, to, kind, nowMilliseconds);
        refuseIf(count(database_, "SELECT count(*) FROM gifts WHERE receiver = ? AND NOT consumed", {to}) >=
                     mostPendingGifts,
                 "that player has too many gifts waiting");
        database_.run("INSERT INTO gifts (receiver, sender, kind, details, sent) VALUES (?, ?, ?, ?, ?)",
                      {to, sender, kind, shownDetails(details).dump(), nowMilliseconds});
        sentTo.push_back(to);
    }
    return okReply();
}

/// Between friends only, and a coin or gem gift once a day. A newer challenge answers the one that waits, and the
/// answered ones go, so that a friend holds two of a sender's challenges at most.
void Social::checkFriendsGift(UserId sender, UserId receiver, std::int64_t kind, std::int64_t now) {
    refuseIf(!database_.first("SELECT 1 FROM friends WHERE user = ? AND friend = ?", {sender, receiver}),
             "gifts go only to friends");
    if (kind == Challenge) {
        database_.run("DELETE FROM gifts WHERE sender = ? AND receiver = ? AND kind = ? AND consumed",
                      {sender, receiver, kind});
        database_.run("UPDATE gifts SET consumed = 1 WHERE sender = ? AND receiver = ? AND kind = ?",
                      {sender, receiver, kind});
        return;
    }
    refuseIf(database_
                 .first("SELECT 1 FROM gifts WHERE sender = ? AND receiver = ? AND kind = ? AND sent > ?",
                        {sender, receiver, kind, now - giftWaitMilliseconds})
                 .has_value(),
             "one gift of a kind a day to each friend");
}

/// A new player thanks the one who invited him, once. The invitation's link reaches no server, so the inviter is taken
/// on the new player's word; but one inviter is paid for so many a day.
void Social::checkInvitation(UserId invitee, UserId inviter, std::int64_t now) {
    const std::optional<std::int64_t> joined = profiles_.createdAt(invitee);
    refuseIf(!joined || now - *joined > newProfileMilliseconds, "only a new player thanks for an invitation");
    refuseIf(database_.first("SELECT 1 FROM invitations WHERE invitee = ?", {invitee}).has_value(),
             "a player thanks for one invitation only");
    refuseIf(count(database_, "SELECT count(*) FROM invitations WHERE inviter = ? AND time > ?",
                   {inviter, now - newProfileMilliseconds}) >= mostInvitationsADay,
             "that player has been thanked enough today");
    database_.run("INSERT INTO invitations VALUES (?, ?, ?)", {invitee, inviter, now});
}

Json Social::giftsOf(UserId user) {
    Json gifts = Json::array();
    for (const auto& row : database_.run(
             "SELECT id, sender, kind, details FROM gifts WHERE receiver = ? AND NOT consumed ORDER BY id", {user})) {
        Json details = Json::parse(row.text(3));
        if (details["playerimagevalue"].asLong() >= firstWonPicture)
            details.set("player_default_image_value", 0);
        gifts.push(Json::object({{"fromUserId", row.integer(1)},
                                 {"giftId", row.integer(2)},
                                 {"giftAutoId", row.integer(0)},
                                 {"giftOtherInformation", std::move(details)}}));
    }
    return okReply().set("gifts", std::move(gifts));
}

Json Social::consumeGifts(const Json& request, std::int64_t nowMilliseconds) {
    const UserId user = requireInteger(request, "userId");
    const Json::Array& ids = requireArray(request, "giftAutoIds");
    const Json& key = request["claimKey"];
    if (key.exists() && (!key.isString() || key.asString().empty() || key.asString().size() > maxClaimKey))
        throw Refusal(ErrorCode::Malformed, "\"claimKey\" must be a text of 1 to 64 bytes");
    database_.run(expiredClaimsQuery, {user, nowMilliseconds - claimMilliseconds});
    for (const Json& id : ids) {
        const std::optional<std::int64_t> giftId = id.toLong();
        if (!giftId)
            throw Refusal(ErrorCode::Malformed, "\"giftAutoIds\" must hold numbers");
        if (key.exists())
            consumeClaimed(user, *giftId, key.asString(), nowMilliseconds);
        else
            consumeUnclaimed(user, *giftId);
    }
    // A consumed gift is kept only as long as it holds back the next one; its claim, for as long as a device may ask.
    database_.run("DELETE FROM gifts WHERE receiver = ? AND consumed AND sent <= ?",
                  {user, nowMilliseconds - giftWaitMilliseconds});
    return okReply();
}

/// The claim that consumed a gift stands for it after the gift's record is gone, and even once its sender is.
void Social::consumeClaimed(UserId receiver, std::int64_t gift, const std::string& claim, std::int64_t now) {
    constexpr const char* elsewhere = "the gift was claimed on another device";
    if (const auto claimed = database_.first(claimOfGiftQuery, {gift, receiver})) {
        if (claimed->text(0) != claim)
            throw Refusal(ErrorCode::ClaimedElsewhere, elsewhere);
        return;
    }
    const auto pending = database_.first("SELECT consumed FROM gifts WHERE id = ? AND receiver = ?", {gift, receiver});
    if (!pending)
        throw Refusal(ErrorCode::NotFound, "no such gift is pending");
    // Consumed with no claim: by a device that sends none, never by this one, which sends its key every time.
    if (pending->integer(0))
        throw Refusal(ErrorCode::ClaimedElsewhere, elsewhere);
    database_.run("UPDATE gifts SET consumed = 1 WHERE id = ?", {gift});
    database_.run("INSERT INTO gift_claims VALUES (?, ?, ?, ?)", {gift, receiver, claim, now});
}

void Social::consumeUnclaimed(UserId receiver, std::int64_t gift) {
    const auto row =
        database_.first("SELECT kind, consumed FROM gifts WHERE id = ? AND receiver = ?", {gift, receiver});
    // A gift that pays must never pay twice; a challenge answered twice is harmless.
    if (!row || (isPayment(row->integer(0)) && row->integer(1)))
        throw Refusal(ErrorCode::NotFound, "no such gift is pending");
    database_.run("UPDATE gifts SET consumed = 1 WHERE id = ?", {gift});
}

Json Social::sendPush(const Json& request) {
    const UserId receiver = profiles_.requireUser(request);
    const Json& data = request["additionalData"];
    if (!data.isObject())
        throw Refusal(ErrorCode::Malformed, "\"additionalData\" must be an object");
    database_.run("INSERT INTO pushes (receiver, data) VALUES (?, ?)",
                  {receiver, boundedRecord(asTexts(data), maxPushData, "message")});
    database_.run("DELETE FROM pushes WHERE receiver = ? AND id NOT IN"
                  " (SELECT id FROM pushes WHERE receiver = ? ORDER BY id DESC LIMIT ?)",
                  {receiver, receiver, mailboxSize});
    return okReply();
}

Json Social::takePushes(const Json& request) {
    const std::string key = requireText(request, "key");
    Json messages = Json::array();
    if (key.empty())
        return okReply().set("messages", std::move(messages));
    for (const UserId user : profiles_.ownersOfPushToken(pushTokenOf(key))) {
        for (const auto& row : database_.run("SELECT data FROM pushes WHERE receiver = ? ORDER BY id", {user}))
            messages.push(Json::parse(row.text(0)));
        database_.run("DELETE FROM pushes WHERE receiver = ?", {user});
    }
    return okReply().set("messages", std::move(messages));
}

void Social::forget(UserId user) {
    database_.run("DELETE FROM friends WHERE user = ? OR friend = ?", {user, user});
    database_.run("DELETE FROM friend_requests WHERE asker = ? OR asked = ?", {user, user});
    database_.run("DELETE FROM gifts WHERE receiver = ? OR sender = ?", {user, user});
    database_.run("DELETE FROM gift_claims WHERE receiver = ?", {user});
    emptyMailbox(user);
}

void Social::emptyMailbox(UserId user) {
    database_.run("DELETE FROM pushes WHERE receiver = ?", {user});
}

} // namespace services
