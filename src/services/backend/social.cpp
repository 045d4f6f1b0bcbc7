#include "services/backend/social.h"

#include "services/backend/database.h"
#include "services/backend/profiles.h"

#include <algorithm>

namespace services {

namespace {

enum GiftKind { Coins = 1, Gems = 2, Challenge = 3, Invite = 100 };

constexpr std::int64_t maxCoinGift = 500;
constexpr std::int64_t maxGemGift = 50;
/// A device that stays away keeps only its newest messages.
constexpr std::int64_t mailboxSize = 50;
constexpr std::size_t maxGiftDetails = 4096;
constexpr std::size_t maxPushData = 4096;
/// The pictures of seasons and events are not public: a friend sees the player's last built-in avatar instead.
constexpr std::int64_t firstWonPicture = 100;

bool isPayment(std::int64_t kind) {
    return kind == Coins || kind == Gems;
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

/// Every value as text, as a push service delivers it.
Json asTexts(const Json& data) {
    Json texts = Json::object();
    for (const auto& [key, value] : data.members())
        texts.set(key, value.isString() ? value.asString() : value.dump());
    return texts;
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
    database_.run("CREATE INDEX IF NOT EXISTS gifts_by_receiver ON gifts (receiver)");
    database_.run("CREATE TABLE IF NOT EXISTS pushes (id INTEGER PRIMARY KEY AUTOINCREMENT, receiver INTEGER,"
                  " data TEXT NOT NULL)");
    database_.run("CREATE INDEX IF NOT EXISTS pushes_by_receiver ON pushes (receiver)");
}

Json Social::askFriend(const Json& request) {
    const UserId user = profiles_.requireUser(request);
    const UserId other = requireInteger(request, "friendId");
    if (other == user)
        throw Refusal(ErrorCode::Malformed, "a player cannot befriend himself");
    profiles_.requireUser(Json::object({{"userId", other}}));
    if (!database_.first("SELECT 1 FROM friends WHERE user = ? AND friend = ?", {user, other}))
        database_.run("INSERT OR IGNORE INTO friend_requests VALUES (?, ?)", {user, other});
    return okReply();
}

Json Social::approveFriend(const Json& request) {
    const UserId user = profiles_.requireUser(request);
    const UserId asker = requireInteger(request, "friendId");
    if (!database_.first("SELECT 1 FROM friend_requests WHERE asker = ? AND asked = ?", {asker, user}))
        throw Refusal(ErrorCode::NotFound, "that player has not asked");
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

Json Social::cardOf(UserId user) {
    const Json fields =
        Json::parse(database_.first("SELECT fields FROM profiles WHERE id = ?", {user}).value().text(0));
    Json card = Json::object({{"userId", user},
                              {"playerName", fields["playerName"].asString()},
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

Json Social::friendsOf(UserId user) {
    Json approved = Json::array();
    for (const auto& row : database_.run("SELECT f.friend FROM friends f JOIN profiles p ON p.id = f.friend"
                                         " WHERE f.user = ? AND NOT p.deleted ORDER BY f.rowid",
                                         {user}))
        approved.push(cardOf(row.integer(0)));
    Json unapproved = Json::array();
    for (const auto& row : database_.run("SELECT r.asker FROM friend_requests r JOIN profiles p ON p.id = r.asker"
                                         " WHERE r.asked = ? AND NOT p.deleted ORDER BY r.rowid",
                                         {user}))
        unapproved.push(cardOf(row.integer(0)));
    return okReply().set("approved", std::move(approved)).set("unapproved", std::move(unapproved));
}

Json Social::sendGift(const Json& request) {
    const UserId sender = profiles_.requireUser(request);
    const std::int64_t kind = requireInteger(request, "giftId");
    const Json& details = request["giftOtherInformation"];
    checkGift(kind, details);
    for (const Json& receiver : requireArray(request, "toUserId")) {
        const UserId to = profiles_.requireUser(Json::object({{"userId", receiver}}));
        database_.run("INSERT INTO gifts (receiver, sender, kind, details) VALUES (?, ?, ?, ?)",
                      {to, sender, kind, details.dump()});
    }
    return okReply();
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

Json Social::consumeGifts(const Json& request) {
    const UserId user = requireInteger(request, "userId");
    const Json::Array& ids = requireArray(request, "giftAutoIds");
    for (const Json& id : ids) {
        const std::optional<std::int64_t> giftId = id.toLong();
        if (!giftId)
            throw Refusal(ErrorCode::Malformed, "\"giftAutoIds\" must hold numbers");
        const auto gift =
            database_.first("SELECT kind, consumed FROM gifts WHERE id = ? AND receiver = ?", {*giftId, user});
        // A gift that pays must never pay twice; a challenge answered twice is harmless.
        if (!gift || (isPayment(gift->integer(0)) && gift->integer(1)))
            throw Refusal(ErrorCode::NotFound, "no such gift is pending");
        database_.run("UPDATE gifts SET consumed = 1 WHERE id = ?", {*giftId});
    }
    return okReply();
}

Json Social::sendPush(const Json& request) {
    const UserId receiver = profiles_.requireUser(request);
    const Json& data = request["additionalData"];
    if (!data.isObject() || data.dump().size() > maxPushData)
        throw Refusal(ErrorCode::Malformed, "\"additionalData\" must be a small object");
    database_.run("INSERT INTO pushes (receiver, data) VALUES (?, ?)", {receiver, asTexts(data).dump()});
    database_.run("DELETE FROM pushes WHERE receiver = ? AND id NOT IN"
                  " (SELECT id FROM pushes WHERE receiver = ? ORDER BY id DESC LIMIT ?)",
                  {receiver, receiver, mailboxSize});
    return okReply();
}

Json Social::takePushes(const Json& request) {
    const std::string token = requireText(request, "token");
    Json messages = Json::array();
    if (token.empty())
        return okReply().set("messages", std::move(messages));
    for (const auto& owner : database_.run("SELECT id FROM profiles WHERE NOT deleted"
                                           " AND fields ->> 'android_notificaion_id' = ?",
                                           {token})) {
        const UserId user = owner.integer(0);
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
    database_.run("DELETE FROM pushes WHERE receiver = ?", {user});
}

} // namespace services
