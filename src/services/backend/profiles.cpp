#include "services/backend/profiles.h"

#include "platform/cipher.h"
#include "platform/compression.h"
#include "platform/log.h"
#include "platform/text.h"
#include "services/backend/database.h"
#include "services/backend/login_streak.h"
#include "services/mailbox_key.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace services {

namespace {

constexpr UserId unregistered = -1;
constexpr UserId highestUserId = std::numeric_limits<int>::max();
constexpr std::size_t deletionKeyDigits = 24;
constexpr std::size_t maxProfileFields = 128;
constexpr std::size_t largestProfile = 64 * 1024;
/// A device keeps a handful of documents, each a few kilobytes.
constexpr std::size_t largestDocument = 256 * 1024;
constexpr std::int64_t mostDocuments = 32;
/// The game's keys are short names; a key is stored twice, in the table and in its index.
constexpr std::size_t longestDocumentKey = 256;
constexpr std::string_view deletionKey = "secretKeyDataDeletion";
/// The token that friend cards and pushes carry, and the key of the mailbox that it is made from.
constexpr std::string_view pushToken = "android_notificaion_id";
constexpr std::string_view mailboxKey = "mailboxKey";
constexpr std::size_t longestMailboxKey = 64;

/// What a restore reads besides the balances. Flags that would overwrite a purchase or a reward on the device
/// ("IsRemoveAds", "InviteRewardGiven") have no default: they are sent only once a device has reported them.
Json defaultFields() {
    return Json::object({{"masterXpLevel", 0},
                         {"playerimagevalue", 0},
                         {"countryFlag", 0},
                         {"playerFrame", 0},
                         {"selectBoards", 0},
                         {"selectStrikers", 0},
                         {"selectPieces", 0},
                         {"cameraMovement", true},
                         {"firstTurn", true},
                         {"difficultyLevel", 0},
                         {"IsFtueComplete", false},
                         {"LeagueResult", "Not Available"},
                         {deletionKey.data(), platform::secureRandomHex(deletionKeyDigits)}});
}

/// What a deleted profile keeps of its fields, beside its mark.
constexpr std::string_view deletedFields = "{}";
/// Whether the profile was deleted, and why (its mark): marked so, its fields emptied; 0 for any other.
constexpr const char* deletedQuery =
    "SELECT CASE WHEN CAST(fields AS TEXT) = '{}' THEN deleted ELSE 0 END FROM profiles WHERE id = ?";

/// What a profile whose record is damaged answers in place of it, as a damaged document does.
constexpr std::string_view damagedProfile = "the stored profile is damaged";

/// Why a profile was deleted, in its row's `deleted`: its player deleted his account, or the account kept another
/// profile when a login found both ("keptUserId" in the deletion). The devices of the profile are told which.
enum Deletion : std::int64_t { live = 0, byItsPlayer = 1, forAnotherProfile = 2 };
constexpr std::string_view keptProfile = "keptUserId";

/// Whether the XP level and the XP within it that `changes` carry are past those of `fields`. A level never goes down.
bool isHigherXp(const Json& changes, const Json& fields) {
    if (!changes["masterXpLevel"].isInteger())
        return false;
    const std::int64_t level = changes["masterXpLevel"].asLong();
    const std::int64_t storedLevel = fields["masterXpLevel"].asLong();
    return level != storedLevel ? level > storedLevel : changes["masterXp"].asLong() > fields["masterXp"].asLong();
}

/// Devices count their uploads of every document but this one.
bool countsAsVersion(std::string_view documentKey) {
    return documentKey != "AchievementData";
}

/// What a device of a deleted profile is told, which erases its copy: with why, which an older device ignores.
Json deletedReply(std::int64_t deletion) {
    return errorReply(ErrorCode::ProfileDeleted, "this profile was deleted")
        .set("deletedBecause", deletion == forAnotherProfile ? "anotherProfileKept" : "deletedByItsPlayer");
}

} // namespace

Profiles::Profiles(Database& database, UserId firstUserId)
    : database_(database), firstUserId_(firstUserId), ledgers_(database) {
    // The columns and the index that read the fields read nothing from fields that are no JSON, such as a record
    // garbled on the disk: `->>` alone would fail every statement that computes them, every write of that row among
    // them.
    database_.run("CREATE TABLE IF NOT EXISTS profiles (id INTEGER PRIMARY KEY, fields TEXT NOT NULL,"
                  " version INTEGER NOT NULL DEFAULT 0, deleted INTEGER NOT NULL DEFAULT 0,"
                  " facebook_id TEXT AS (CASE WHEN json_valid(fields) THEN fields ->> 'fb_id' END),"
                  " google_id TEXT AS (CASE WHEN json_valid(fields) THEN fields ->> 'g_id' END))");
    guardAnOlderFile();
    database_.addColumn("profiles", "created", "INTEGER NOT NULL DEFAULT 0");
    database_.run("CREATE INDEX IF NOT EXISTS profiles_by_facebook_id ON profiles (facebook_id)");
    database_.run("CREATE INDEX IF NOT EXISTS profiles_by_google_id ON profiles (google_id)");
    // On the expression itself, so that the stored profiles stay as they were; a file from before it gains it here.
    database_.run("CREATE INDEX IF NOT EXISTS profiles_by_push_token"
                  " ON profiles (CASE WHEN json_valid(fields) THEN fields ->> 'android_notificaion_id' END)");
    database_.run("CREATE TABLE IF NOT EXISTS documents (user INTEGER, key TEXT, data TEXT NOT NULL,"
                  " checksum TEXT NOT NULL, PRIMARY KEY (user, key))");
}

/// A file from before the guard computes its social ids and its index of tokens with `->>` alone. Its columns are
/// virtual, so that they are made again without a write of any row; their indexes are made again below, once.
void Profiles::guardAnOlderFile() {
    const auto isGuarded = [&](const char* name) {
        const auto row = database_.first("SELECT sql FROM sqlite_schema WHERE name = ?", {name});
        return !row || row->text(0).find("json_valid") != std::string::npos;
    };
    Database::Transaction transaction(database_);
    if (!isGuarded("profiles")) {
        database_.run("DROP INDEX IF EXISTS profiles_by_facebook_id");
        database_.run("DROP INDEX IF EXISTS profiles_by_google_id");
        database_.run("ALTER TABLE profiles DROP COLUMN facebook_id");
        database_.run("ALTER TABLE profiles DROP COLUMN google_id");
        database_.run("ALTER TABLE profiles ADD COLUMN facebook_id TEXT"
                      " AS (CASE WHEN json_valid(fields) THEN fields ->> 'fb_id' END)");
        database_.run("ALTER TABLE profiles ADD COLUMN google_id TEXT"
                      " AS (CASE WHEN json_valid(fields) THEN fields ->> 'g_id' END)");
    }
    if (!isGuarded("profiles_by_push_token"))
        database_.run("DROP INDEX profiles_by_push_token");
    transaction.commit();
}

/// Logs each profile whose record is damaged. A profile garbled after it was indexed, into other JSON too, still has
/// the index entries of what its fields said then, which no write of its row would find: SQLite fails every write of it
/// as a damaged file (which the backend then mends), and a look-up by the index would find it by what it no longer says
/// (which the look-ups check). The quick check does not compare the indexes with their table; this look, which reads
/// each profile's fields once, looks up each one's entries as its columns now read them, and the indexes are made
/// again if one is missing (6 µs a profile).
bool Profiles::lookForDamage(std::int64_t count) {
    const auto last = database_.first("SELECT max(id) FROM (SELECT id FROM profiles WHERE id > ? ORDER BY id LIMIT ?)",
                                      {lookedUpTo_, count});
    if (!last || last->integer(0) <= lookedUpTo_)
        return false;
    for (const auto& row : database_.run(
             "SELECT id, stale FROM (SELECT id, fields, deleted,"
             "  CASE WHEN deleted THEN CAST(fields AS TEXT) IS NOT '{}'"
             "   ELSE (CASE WHEN json_valid(fields) THEN json_type(fields) END) IS NOT 'object' END AS damaged,"
             "  NOT EXISTS (SELECT 1 FROM profiles AS q INDEXED BY profiles_by_facebook_id"
             "   WHERE q.rowid = p.rowid AND q.facebook_id IS p.facebook_id)"
             "  OR NOT EXISTS (SELECT 1 FROM profiles AS q INDEXED BY profiles_by_google_id"
             "   WHERE q.rowid = p.rowid AND q.google_id IS p.google_id)"
             "  OR NOT EXISTS (SELECT 1 FROM profiles AS q INDEXED BY profiles_by_push_token WHERE q.rowid = p.rowid"
             "   AND CASE WHEN json_valid(q.fields) THEN q.fields ->> 'android_notificaion_id' END"
             "   IS CASE WHEN json_valid(p.fields) THEN p.fields ->> 'android_notificaion_id' END) AS stale"
             " FROM profiles AS p NOT INDEXED WHERE p.id > ? AND p.id <= ?) WHERE damaged OR stale",
             {lookedUpTo_, last->integer(0)})) {
        const UserId user = row.integer(0);
        // Logs it as damaged, if it is.
        storedFields(user);
        if (row.integer(1) && !reindexed_) {
            platform::log(platform::LogLevel::Error,
                          fmt::format("backend: the indexes of the profiles disagree with the stored fields of "
                                      "profile {}, and are made again",
                                      user));
            database_.run("REINDEX profiles");
            reindexed_ = true;
        }
    }
    lookedUpTo_ = last->integer(0);
    return true;
}

Json Profiles::welcome(const Json& request, std::int64_t nowMilliseconds) {
    UserId user = requireInteger(request, "userId");
    if (user == unregistered)
        user = create(request["data"], nowMilliseconds);
    else if (const auto row = database_.first(deletedQuery, {user}); !row)
        adopt(user);
    else if (const std::int64_t deletion = row->integer(0); deletion != live)
        return deletedReply(deletion);
    std::optional<Json> profile = describe(user);
    if (!profile)
        return errorReply(ErrorCode::Internal, damagedProfile);
    // What was applied of the device's own changes, so that it keeps those that came since on top of the balances.
    if (request["ledgerKey"].isString())
        profile->set("ledger", ledgers_.describe(user, request["ledgerKey"].asString()));
    return okReply(std::move(*profile));
}

UserId Profiles::create(const Json& localProfile, std::int64_t nowMilliseconds) {
    if (!localProfile.isObject())
        throw Refusal(ErrorCode::Malformed, "a new player must send \"data\"");
    const UserId user =
        database_
            .first(
                "INSERT INTO profiles (id, fields, created) SELECT max(?, ifnull(max(id), 0) + 1), ?, ? FROM profiles"
                " RETURNING id",
                {firstUserId_, defaultFields().dump(), nowMilliseconds})
            ->integer(0);
    merge(user, localProfile);
    return user;
}

/// An id from before this database was made. At level 0 and version 0 the copy here never replaces the device's.
void Profiles::adopt(UserId user) {
    // The margin keeps one absurd id from pushing every later one past what a device can hold.
    if (user <= 0 || user > highestUserId / 2)
        throw Refusal(ErrorCode::Malformed, "no such id was ever issued");
    database_.run("INSERT INTO profiles (id, fields) VALUES (?, ?)", {user, defaultFields().dump()});
}

Json Profiles::get(const Json& request) {
    const UserId user = requireUser(request);
    std::optional<Json> found = describe(user);
    if (!found)
        throw Refusal(ErrorCode::Internal, std::string(damagedProfile));
    Json profile = std::move(*found);
    profile.erase(deletionKey);
    profile.erase(login_streak::collectedBy);
    // The social version that the profile's app last sent; one from before it was sent takes friend requests.
    if (!profile["SocialEnabled"].isInteger())
        profile.set("SocialEnabled", 1);
    // What its items, upgrades, challenges and season hold is known only to its documents; a device that finds the
    // profile with its login learns from this whether there are any.
    profile.set("GlobalVersion", versionOf(user));
    return okReply(std::move(profile));
}

Json Profiles::update(const Json& request) {
    const UserId user = requireUser(request);
    Json changes = fieldsOf(request, {"mode"});
    if (const std::optional<UserId> owner = otherOwnerOfSocialId(user, request)) {
        // A damaged profile is made again with the social id that its device sends, unless another profile took it
        // meanwhile: then with none, since his progress must not wait for the question that the login asks.
        if (!remakes(user, changes))
            return errorReply(ErrorCode::SocialIdTaken, "this account has another profile")
                .set("User Id Found", *owner);
        changes.erase("fb_id");
        changes.erase("g_id");
    }
    const Json fields = merge(user, changes);
    if (!request["ledger"].isObject())
        return okReply();
    // The balances as they now stand, with what was applied of the writer's own changes.
    Json balances = Json::object();
    for (const BalanceLedgers::Balance& balance : BalanceLedgers::balances)
        balances.set(balance.field, fields[balance.field]);
    balances.set("masterXpLevel", fields["masterXpLevel"]).set("masterXp", fields["masterXp"]);
    balances.set("ledger", ledgers_.describe(user, request["ledger"]["key"].asString()));
    return okReply(std::move(balances));
}

Json Profiles::reportLoginStreak(const Json& request) {
    const UserId user = requireUser(request);
    const std::optional<Json> stored = storedFields(user);
    if (!stored)
        throw Refusal(ErrorCode::Internal, std::string(damagedProfile));
    // Settled with the account's streak, never written over it: the devices count one streak.
    SettledStreak streak = settleLoginStreak(*stored, request);
    merge(user, streak.fields);
    return okReply(std::move(streak.answer));
}

Json Profiles::remove(const Json& request) {
    const UserId user = requireUser(request);
    // The game's own deletion does not send the key; whoever sends one must send the right one, which a damaged record
    // no longer tells.
    if (request.has(deletionKey)) {
        const std::optional<Json> fields = storedFields(user);
        if (!fields)
            throw Refusal(ErrorCode::Internal, std::string(damagedProfile));
        if (!platform::secretsEqual(request[deletionKey].asString(), (*fields)[deletionKey].asString()))
            throw Refusal(ErrorCode::Refused, "wrong data-deletion key");
    }
    const Deletion deletion = request[keptProfile].isInteger() ? forAnotherProfile : byItsPlayer;
    database_.run("UPDATE profiles SET deleted = ?, fields = ? WHERE id = ?",
                  {static_cast<std::int64_t>(deletion), deletedFields, user});
    ledgers_.forget(user);
    database_.run("DELETE FROM documents WHERE user = ?", {user});
    return okReply();
}

Json Profiles::storeDocuments(const Json& request) {
    const UserId user = requireUser(request);
    bool newVersion = false;
    for (const Json& item : requireArray(request, "data")) {
        const std::string key = requireText(item, "key");
        if (key.size() > longestDocumentKey)
            throw Refusal(ErrorCode::Malformed,
                          fmt::format("a document's key is longer than {} bytes", longestDocumentKey));
        const std::string data = requireText(item, "data");
        const std::string checksum = requireText(item, "checksum");
        if (checksum != std::to_string(platform::crc32(data)))
            throw Refusal(ErrorCode::Malformed, "a document does not match its checksum");
        if (data.size() > largestDocument)
            throw Refusal(ErrorCode::Malformed, fmt::format("a document is longer than {} bytes", largestDocument));
        if (database_.first("SELECT count(*) FROM documents WHERE user = ? AND key != ?", {user, key})->integer(0) >=
            mostDocuments)
            throw Refusal(ErrorCode::Malformed, "too many documents");
        database_.run("REPLACE INTO documents VALUES (?, ?, ?, ?)", {user, key, data, checksum});
        newVersion |= countsAsVersion(key);
    }
    if (!newVersion)
        return okReply(Json::object({{"GlobalVersion", versionOf(user)}}));
    // A device that says which version it changed its documents on is refused if another has uploaded since, and then
    // merges that upload into its own; one that does not say replaces them, as before.
    if (const Json& base = request["baseVersion"]; base.exists() && base.asLong(-1) != versionOf(user))
        throw Refusal(ErrorCode::MovedOn, "the documents have changed since the version that they were changed on");
    database_.run("UPDATE profiles SET version = version + 1 WHERE id = ?", {user});
    return okReply(Json::object({{"GlobalVersion", versionOf(user)}}));
}

Json Profiles::fetchDocuments(const Json& request) {
    const UserId user = requireUser(request);
    const Json::Array& keys = requireArray(request, "keys");
    Json documents = Json::object();
    for (const auto& row : database_.run("SELECT key, data, checksum FROM documents WHERE user = ?", {user})) {
        const std::string& key = row.text(0);
        if (std::find(keys.begin(), keys.end(), Json(key)) == keys.end())
            continue;
        // The file's check at the start sees the pages, not the bytes inside a record; only the checksum tells those.
        if (const std::uint32_t found = platform::crc32(row.text(1)); row.text(2) != std::to_string(found)) {
            damaged_.report(user, key, found);
            documents.set(key, errorReply(ErrorCode::Internal, "the stored document is damaged"));
        } else {
            documents.set(key, Json::object({{"data", row.text(1)}, {"checksum", row.text(2)}}));
        }
    }
    return okReply(std::move(documents)).set("GlobalVersion", versionOf(user));
}

std::optional<std::int64_t> Profiles::createdAt(UserId user) {
    const auto row = database_.first("SELECT created FROM profiles WHERE id = ? AND created > 0", {user});
    return row ? std::optional(row->integer(0)) : std::nullopt;
}

std::int64_t Profiles::versionOf(UserId user) {
    const auto row = database_.first("SELECT version FROM profiles WHERE id = ?", {user});
    return row ? row->integer(0) : 0;
}

bool Profiles::has(UserId user) {
    return database_.first("SELECT 1 FROM profiles WHERE id = ?", {user}).has_value();
}

std::string Profiles::pushTokenOfUser(UserId user) {
    const auto row = database_.first(
        "SELECT ifnull(CASE WHEN json_valid(fields) THEN fields ->> ? END, '') FROM profiles WHERE id = ?",
        {pushToken, user});
    return row ? row->text(0) : std::string();
}

/// An index entry may be stale, left by a record garbled on the disk: each owner that the index gives is read again.
std::vector<UserId> Profiles::ownersOfPushToken(std::string_view token) {
    std::vector<UserId> owners;
    for (const auto& row : database_.run(pushTokenOwnersQuery, {token})) {
        if (database_.first("SELECT 1 FROM profiles NOT INDEXED WHERE id = ? AND NOT deleted"
                            " AND CASE WHEN json_valid(fields) THEN fields ->> 'android_notificaion_id' END = ?",
                            {row.integer(0), token}))
            owners.push_back(row.integer(0));
    }
    return owners;
}

std::int64_t Profiles::profileBytes(UserId user) {
    const auto row = database_.first("SELECT length(CAST(fields AS BLOB)) FROM profiles WHERE id = ?", {user});
    return row ? row->integer(0) : 0;
}

std::int64_t Profiles::documentBytes(UserId user) {
    return database_
        .first("SELECT ifnull(sum(length(CAST(key AS BLOB)) + length(CAST(data AS BLOB))), 0) FROM documents WHERE "
               "user = ?",
               {user})
        ->integer(0);
}

UserId Profiles::requireUser(const Json& request) {
    const UserId user = requireInteger(request, "userId");
    // One marked deleted with its fields still there is a damaged record, and made again by its device's update.
    if (const auto row = database_.first(deletedQuery, {user}); !row || row->integer(0))
        throw Refusal(ErrorCode::NotFound, "no such profile");
    return user;
}

void Profiles::grantSeasonPass(UserId user) {
    merge(user, Json::object({{"IsSeasonPassPurchased", true}}));
}

std::optional<Json> Profiles::storedFields(UserId user) {
    // The file's check at the start sees the pages, not the bytes inside a record: a record garbled there is no JSON.
    const auto row = database_.first("SELECT CAST(fields AS TEXT), deleted FROM profiles WHERE id = ?", {user}).value();
    const std::string& stored = row.text(0);
    // A deletion empties the fields with the mark: a mark beside fields is one flipped bit, never the player's wish.
    if (row.integer(1) && stored != deletedFields) {
        damaged_.reportProfile(user, platform::crc32(stored), DamagedRecords::Damage::markedDeleted);
        return std::nullopt;
    }
    if (std::optional<Json> fields = Json::tryParse(stored); fields && fields->isObject())
        return fields;
    damaged_.reportProfile(user, platform::crc32(stored), DamagedRecords::Damage::noObject);
    return std::nullopt;
}

std::optional<Json> Profiles::describe(UserId user) {
    std::optional<Json> fields = storedFields(user);
    if (fields) {
        fields->set("userId", user);
        // The balances are served net of it.
        fields->erase(BalanceLedgers::debtField);
    }
    return fields;
}

bool Profiles::remakes(UserId user, const Json& changes) {
    return changes.has("masterXpLevel") && changes.has("coins") && !storedFields(user);
}

/// A token is stored only as made from the key that the request gives, so that it can only ever open the mailbox of
/// whoever holds that key; a token sent on its own is not taken.
///
/// A damaged record is made again, as a new player's is from his local profile, from the first changes that carry the
/// player's progress: a copy without it would stand at level 0 with no coins, on his friends' cards, until his coins
/// next changed.
///
/// A write that carries a ledger adds its device's changes to the balances (see BalanceLedgers), net of what the
/// account owes, and raises the XP level and the XP within it only to a higher pair: what each device adds is counted
/// in "xpTotal", and the device that finds its level behind that sends it again.
Json Profiles::merge(UserId user, const Json& changes) {
    std::optional<Json> stored = storedFields(user);
    if (!stored && !(changes.has("masterXpLevel") && changes.has("coins")))
        throw Refusal(ErrorCode::Internal, std::string(damagedProfile));
    if (!stored)
        platform::log(platform::LogLevel::Info,
                      fmt::format("backend: the damaged profile {} is made again from its device's update", user));
    Json fields = stored ? std::move(*stored) : defaultFields();
    const Json& ledger = changes["ledger"];
    const bool counted = ledger.exists();
    if (counted && !ledger.isObject())
        throw Refusal(ErrorCode::Malformed, "a ledger must be an object");
    const auto isCounted = [&](std::string_view key) {
        if (!counted)
            return false;
        return key == "ledger" ||
               std::ranges::any_of(BalanceLedgers::balances,
                                   [&](const BalanceLedgers::Balance& balance) { return key == balance.field; });
    };
    const bool raisesXp = counted && isHigherXp(changes, fields);
    for (const auto& [key, value] : changes.members()) {
        if ((key == "masterXpLevel" || key == "masterXp") && counted) {
            if (raisesXp && value.exists())
                fields.set(key, value);
            continue;
        }
        if (value.exists() && !isCounted(key) && key != "userId" && key != deletionKey && key != pushToken &&
            key != mailboxKey && key != BalanceLedgers::debtField)
            fields.set(key, key == "playerName" ? Json(platform::visibleName(value.asString())) : value);
        if (fields.size() > maxProfileFields)
            throw Refusal(ErrorCode::Malformed, "too many profile fields");
    }
    if (const std::string key = changes[mailboxKey].asString(); !key.empty() && key.size() <= longestMailboxKey)
        fields.set(pushToken, pushTokenOf(key));
    if (counted)
        ledgers_.apply(user, ledger, fields);
    else
        BalanceLedgers::storeWhole(changes, fields);
    database_.run("UPDATE profiles SET fields = ?, deleted = 0 WHERE id = ?",
                  {boundedRecord(fields, largestProfile, "profile"), user});
    return fields;
}

/// As ownersOfPushToken(), each owner that the indexes give is read again.
std::optional<UserId> Profiles::otherOwnerOfSocialId(UserId user, const Json& request) {
    const std::string facebookId = request["fb_id"].asString();
    const std::string googleId = request["g_id"].asString();
    for (const auto& row : database_.run("SELECT id FROM profiles WHERE id != ?"
                                         " AND (facebook_id = nullif(?, '') OR google_id = nullif(?, ''))",
                                         {user, facebookId, googleId})) {
        if (database_.first("SELECT 1 FROM profiles NOT INDEXED WHERE id = ?"
                            " AND (facebook_id = nullif(?, '') OR google_id = nullif(?, ''))",
                            {row.integer(0), facebookId, googleId}))
            return row.integer(0);
    }
    return std::nullopt;
}

} // namespace services
