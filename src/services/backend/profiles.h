#pragma once

#include "services/backend/balance_ledgers.h"
#include "services/backend/damaged_records.h"
#include "services/backend/protocol.h"

#include <limits>
#include <optional>
#include <vector>

namespace services {

class Database;

/// The players' profiles and their stored documents. A deleted profile keeps its row, so that its id is never
/// issued again and its devices can be told.
class Profiles {
public:
    /// A new database issues ids from `firstUserId` on.
    Profiles(Database& database, UserId firstUserId);

    /// The "Profile" part of the welcome reply. Registers a player who has no id yet.
    Json welcome(const Json& request, std::int64_t nowMilliseconds);
    Json get(const Json& request);
    Json update(const Json& request);
    /// Counts a device's check of the daily reward into the profile's streak, and settles its claim of the day
    /// (`login_streak.h`).
    Json reportLoginStreak(const Json& request);
    Json remove(const Json& request);

    Json storeDocuments(const Json& request);
    /// A document whose bytes no longer give its checksum is answered by an error reply in its place.
    Json fetchDocuments(const Json& request);

    /// The profile's stored fields, or none if its record is damaged, which is then logged once. Reads of the profile
    /// itself answer such a record with an error reply, and a list of players leaves it out, until an update that
    /// carries the player's progress makes it again.
    std::optional<Json> storedFields(UserId user);

    /// Looks through the next `count` profiles, in the order of their ids, for a damaged record or index entries that
    /// disagree with it: logs the one and makes the indexes again for the other. False once every profile was seen.
    /// Each profile's own reads and look-ups guard themselves, so the services serve while it goes.
    bool lookForDamage(std::int64_t count);

    /// Counts the uploads of a profile's documents; a device that has seen fewer restores from here.
    std::int64_t versionOf(UserId user);
    /// When this database made the profile; none for one that it took in from a device.
    std::optional<std::int64_t> createdAt(UserId user);
    /// As a purchase of the season pass that the store has confirmed; the profile's next welcome tells its device.
    void grantSeasonPass(UserId user);
    /// Whether this database knows the id, of a deleted profile too.
    bool has(UserId user);
    /// The token of the mailbox that the profile's messages go to; empty if it has none.
    std::string pushTokenOfUser(UserId user);
    /// The profiles whose messages go to the mailbox of `token`: one, or more once someone has pointed his own at a
    /// key that another's device holds too.
    std::vector<UserId> ownersOfPushToken(std::string_view token);
    /// How ownersOfPushToken() finds them: by the index on the token, so that a poll costs the same with any number
    /// of players. Its expression is the index's own.
    static constexpr const char* pushTokenOwnersQuery =
        "SELECT id FROM profiles WHERE NOT deleted"
        " AND CASE WHEN json_valid(fields) THEN fields ->> 'android_notificaion_id' END = ?";
    /// What the player's profile and his documents take, as stored.
    std::int64_t profileBytes(UserId user);
    std::int64_t documentBytes(UserId user);
    /// The request's "userId"; refuses the request unless that profile exists.
    UserId requireUser(const Json& request);

private:
    UserId create(const Json& localProfile, std::int64_t nowMilliseconds);
    void adopt(UserId user);
    void guardAnOlderFile();
    std::optional<Json> describe(UserId user);
    /// Whether `changes` make the profile's damaged record again: they carry his progress.
    bool remakes(UserId user, const Json& changes);
    /// Returns the fields as stored.
    Json merge(UserId user, const Json& changes);
    std::optional<UserId> otherOwnerOfSocialId(UserId user, const Json& request);

    Database& database_;
    UserId firstUserId_;
    DamagedRecords damaged_;
    BalanceLedgers ledgers_;
    /// The highest id that lookForDamage() has seen.
    UserId lookedUpTo_ = std::numeric_limits<UserId>::min();
    bool reindexed_ = false;
};

} // namespace services
