// A profile garbled within its record on the disk, its pages whole: the services start, the profile's own reads answer
// that it is damaged, the others' requests go on without it, and its device's next update makes it again.

#include "platform/clock.h"
#include "platform/compression.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "services/backend/backend.h"
#include "services/backend/log_lines.h"
#include "services/local_services.h"
#include "services/mailbox_key.h"
#include "support/temporary_folder.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace services {
namespace {

namespace fs = std::filesystem;

/// The world's coin board, whose stand-ins score far less than these players.
constexpr int worldCoins = 12;
constexpr int highScore = 1'000'000;
const std::string damaged = R"({"Result":"Error","Code":500,"Message":"the stored profile is damaged"})";

std::vector<UserId> idsIn(const Json& cards) {
    std::vector<UserId> ids;
    for (const Json& card : cards.items())
        ids.push_back(card["userId"].asLong());
    return ids;
}

/// The file as this version writes it, or as older ones did: columns and an index that read the fields with `->>`
/// alone, or no index of the tokens yet, which the start then makes.
enum class Version { This, Older, BeforeTheTokensIndex };

constexpr Version versions[] = {Version::This, Version::Older, Version::BeforeTheTokensIndex};

const char* nameOf(Version version) {
    switch (version) {
    case Version::This: return "this version's file";
    case Version::Older: return "an older file";
    case Version::BeforeTheTokensIndex: return "a file from before the tokens' index";
    }
    return "";
}

bool writeAs(Version version, const fs::path& file) {
    if (version == Version::This)
        return true;
    sqlite3* older = nullptr;
    const bool made =
        sqlite3_open(file.c_str(), &older) == SQLITE_OK &&
        sqlite3_exec(older,
                     "DROP INDEX profiles_by_facebook_id; DROP INDEX profiles_by_google_id;"
                     " DROP INDEX profiles_by_push_token; ALTER TABLE profiles DROP COLUMN facebook_id;"
                     " ALTER TABLE profiles DROP COLUMN google_id;"
                     " ALTER TABLE profiles ADD COLUMN facebook_id TEXT AS (fields ->> 'fb_id');"
                     " ALTER TABLE profiles ADD COLUMN google_id TEXT AS (fields ->> 'g_id');"
                     " CREATE INDEX profiles_by_facebook_id ON profiles (facebook_id);"
                     " CREATE INDEX profiles_by_google_id ON profiles (google_id)",
                     nullptr, nullptr, nullptr) == SQLITE_OK &&
        (version == Version::BeforeTheTokensIndex ||
         sqlite3_exec(older, "CREATE INDEX profiles_by_push_token ON profiles (fields ->> 'android_notificaion_id')",
                      nullptr, nullptr, nullptr) == SQLITE_OK);
    sqlite3_close(older);
    return made;
}

/// The victim has a friend, a request to a player and one from another, gifts both ways, a score, a waiting message, a
/// social id and a mailbox. Then a few bytes inside his stored fields are overwritten.
class DamagedProfile : public testing::Test {
protected:
    void SetUp() override {
        victim = newUser("Victim", "key-victim");
        friendOfHis = newUser("Friend", "key-friend");
        bystander = newUser("Bystander", "key-bystander");
        asked = newUser("Asked", "");
        asker = newUser("Asker", "");
        for (const UserId other : {victim, bystander})
            befriend(friendOfHis, other);
        ASSERT_EQ(askFriend(victim, asked)["Result"], "OK");
        ASSERT_EQ(askFriend(asker, victim)["Result"], "OK");
        ASSERT_EQ(update(victim, {{"fb_id", "fb-victim"}, {"story", story}})["Result"], "OK");
        ASSERT_EQ(gift(friendOfHis, victim)["Result"], "OK");
        ASSERT_EQ(gift(victim, friendOfHis)["Result"], "OK");
        ASSERT_EQ(push(victim, "for the victim")["Result"], "OK");
        ASSERT_EQ(push(friendOfHis, "for his friend")["Result"], "OK");
        for (const UserId player : {victim, friendOfHis, bystander})
            ASSERT_EQ(score(player, highScore)["Result"], "OK");
    }

    Json ask(const std::string& script, Json request) {
        request.set("appId", 18).set("secretKey", services->clientConfig().settings.backendSecretKey);
        return services->backend().answer("/com/zyndar/api/client/" + script, request);
    }
    Json welcome(UserId user, Json local = Json::object()) {
        return ask("profile/WelcomeAPIForCarrom.php", Json::object({{"userId", user}, {"data", std::move(local)}}));
    }
    UserId newUser(const char* name, const char* mailboxKey) {
        const Json local = Json::object({{"playerName", name}, {"coins", 100}, {"mailboxKey", mailboxKey}});
        return welcome(-1, local)["Data"]["Profile"]["Data"]["userId"].asLong();
    }
    Json update(UserId user, std::initializer_list<Json::Member> fields) {
        Json request = Json::object(fields);
        return ask("profile/UpdateProfile.php", request.set("userId", user));
    }
    Json getProfile(UserId user) { return ask("profile/GetProfile.php", Json::object({{"userId", user}})); }
    Json askFriend(UserId user, UserId other) {
        return ask("social/AddCustomFriends.php", Json::object({{"userId", user}, {"friendId", other}}));
    }
    void befriend(UserId user, UserId other) {
        ASSERT_EQ(askFriend(user, other)["Result"], "OK");
        ASSERT_EQ(
            ask("social/ApproveCustomFriends.php", Json::object({{"userId", other}, {"friendId", user}}))["Result"],
            "OK");
    }
    Json friends(UserId user) { return ask("social/FetchCustomFriendsProfiles.php", Json::object({{"userId", user}})); }
    Json gift(UserId from, UserId to) {
        return ask("profile/SendGift.php", Json::object({{"userId", from},
                                                         {"toUserId", Json::array({to})},
                                                         {"giftId", 1},
                                                         {"giftOtherInformation", Json::object({{"giftAmount", 5}})}}));
    }
    Json gifts(UserId user) { return ask("profile/ReceiveGifts.php", Json::object({{"userId", user}})); }
    Json push(UserId to, const char* text) {
        return ask("social/SendPushNotification.php",
                   Json::object({{"userId", to}, {"additionalData", Json::object({{"text", text}})}}));
    }
    Json poll(const char* key) { return ask("social/TakePushMessages.php", Json::object({{"key", key}})); }
    Json score(UserId user, int value) {
        return ask("leaderboard/UpdateAndGetLeaderboard.php", Json::object({{"leaderboardId", worldCoins},
                                                                            {"userId", user},
                                                                            {"value", value},
                                                                            {"saveOrdering", "add"},
                                                                            {"playerName", "On the board"},
                                                                            {"top", 10},
                                                                            {"higher", 10}}));
    }

    fs::path file() const { return folder.path() / "backend.sqlite"; }

    /// Stops the services, writes `bytes` into the middle of the victim's story, and starts them again with their log
    /// captured, until logged() is called.
    void garble(std::string_view bytes, Version version = Version::This) {
        services.reset();
        ASSERT_FALSE(fs::exists(file().string() + "-wal"));
        ASSERT_TRUE(writeAs(version, file()));
        std::string stored = platform::readFile(file()).value();
        const std::size_t at = stored.find(story);
        ASSERT_NE(at, std::string::npos);
        ASSERT_EQ(stored.find(story, at + 1), std::string::npos) << "one copy of the record";
        stored.replace(at + story.size() / 2, bytes.size(), bytes);
        std::ofstream(file(), std::ios::binary | std::ios::trunc) << stored;
        restart();
    }
    std::string logged() { return testing::internal::GetCapturedStderr(); }

    /// Starts the stopped services with their log captured, until logged() is called, and lets them look through the
    /// profiles for damage.
    void restart() {
        testing::internal::CaptureStderr();
        services.emplace(folder.path(), clock);
        services->backend().finishLookingForDamage();
    }

    /// Stops the services and changes their file with `sql`, as a flipped bit might; then restart().
    void change(const std::string& sql) {
        services.reset();
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
        sqlite3_close(other);
        restart();
    }

    /// Stops the services and overwrites, in the record of the friendship of `user` with `other` in the file, the
    /// friend with `garbled`, as the disk might: the table's index still holds the pair that was. Then restart().
    void garbleFriendship(UserId user, UserId other, UserId garbled) {
        services.reset();
        std::string stored = platform::readFile(file()).value();
        // A record of the table: the size of its header, the types of its three values, then the values. Each id is
        // a small number, one byte of type 1; the friendship began at 0, of type 8, which takes none.
        ASSERT_LT(std::max({user, other, garbled}), 128) << "each takes one byte";
        const std::string record = {4, 1, 1, 8, static_cast<char>(user), static_cast<char>(other)};
        const std::size_t at = stored.find(record);
        ASSERT_NE(at, std::string::npos);
        ASSERT_EQ(stored.find(record, at + 1), std::string::npos) << "one copy of the record";
        stored[at + 5] = static_cast<char>(garbled);
        std::ofstream(file(), std::ios::binary | std::ios::trunc) << stored;
        restart();
    }

    /// Stops the services and overwrites the victim's stored fields in place with `bytes`: at `offset` past the first
    /// `within` in them, or all of them, padded with spaces, for an empty `within`. Then starts them again as garble()
    /// does.
    void overwriteFields(std::string_view within, std::size_t offset, std::string bytes) {
        services.reset();
        ASSERT_FALSE(fs::exists(file().string() + "-wal"));
        std::string fields;
        sqlite3* reading = nullptr;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_open_v2(fmt::format("file:{}?immutable=1", file().string()).c_str(), &reading,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(reading, "SELECT fields FROM profiles WHERE id = ?", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_bind_int64(statement, 1, victim) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
            fields = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        sqlite3_close(reading);
        std::string stored = platform::readFile(file()).value();
        const std::size_t record = stored.find(fields);
        ASSERT_FALSE(fields.empty());
        ASSERT_NE(record, std::string::npos);
        ASSERT_EQ(stored.find(fields, record + 1), std::string::npos) << "one copy of the record";
        const std::size_t found = fields.find(within);
        ASSERT_NE(found, std::string::npos) << within << " in " << fields;
        if (within.empty())
            bytes.resize(fields.size(), ' ');
        stored.replace(record + found + offset, bytes.size(), bytes);
        std::ofstream(file(), std::ios::binary | std::ios::trunc) << stored;
        restart();
    }

    const std::string story = "a story that is found once in the file, and garbled in its middle";
    support::TemporaryFolder folder;
    platform::SimulatedClock clock;
    std::optional<LocalServices> services{std::in_place, folder.path(), clock};
    UserId victim = 0, friendOfHis = 0, bystander = 0, asked = 0, asker = 0;
};

const std::string_view garbles[] = {R"("}]{)", std::string_view("\0\0\0\0\0\0\0\0", 8)};

TEST_F(DamagedProfile, ItsOwnReadsAnswerThatItIsDamagedAndItIsLoggedOnceByItsId) {
    for (const Version version : versions) {
        for (const std::string_view bytes : garbles) {
            SCOPED_TRACE(fmt::format("{} bytes, in {}", bytes.size(), nameOf(version)));
            // Each case garbles the story once more, in a file whose profile was made again by the case before.
            garble(bytes, version);
            const std::string atStart = logged();
            EXPECT_EQ(linesWith(atStart, "damaged"), 1) << atStart;
            EXPECT_EQ(linesWith(atStart, fmt::format("profile {} is damaged", victim)), 1) << "the start finds it";
            testing::internal::CaptureStderr();
            for (int read = 0; read < 2; ++read) {
                const Json reply = welcome(victim);
                EXPECT_EQ(reply["Data"]["Profile"].dump(), damaged);
                EXPECT_FALSE(reply["Data"].has("FetchCustomFriendsProfiles")) << "no session for it";
                EXPECT_EQ(getProfile(victim).dump(), damaged);
            }
            const Json withKey = ask("profile/DeleteProfile.php",
                                     Json::object({{"userId", victim}, {"secretKeyDataDeletion", "a guess"}}));
            EXPECT_EQ(withKey["Result"], "Error") << "its key cannot be read";
            EXPECT_EQ(getProfile(victim).dump(), damaged) << "and nothing was deleted";
            EXPECT_EQ(poll("key-victim")["messages"].size(), 0u) << "his token is lost with his fields";
            const std::string log = logged();
            EXPECT_EQ(linesWith(log, "damaged"), 0) << "each is logged once: " << log;

            EXPECT_EQ(update(victim, {{"playerName", "Victim"}})["Message"], "the stored profile is damaged")
                << "an update without his progress would make a copy with none";
            EXPECT_EQ(getProfile(victim).dump(), damaged);
            ASSERT_EQ(update(victim, {{"story", story}, {"coins", 1}, {"masterXpLevel", 1}})["Result"], "OK");
        }
    }
}

// Every request that reads the profiles of others, or names him, is served as if he were not there, or as usual.
TEST_F(DamagedProfile, NoOtherPlayersRequestFailsForIt) {
    for (const Version version : versions) {
        for (const std::string_view bytes : garbles) {
            SCOPED_TRACE(fmt::format("{} bytes, in {}", bytes.size(), nameOf(version)));
            garble(bytes, version);
            logged();

            const Json list = friends(friendOfHis);
            ASSERT_EQ(list["Result"], "OK");
            EXPECT_EQ(idsIn(list["approved"]), std::vector{bystander}) << "he is left out, his friend is not";
            const Json atWelcome = welcome(friendOfHis)["Data"];
            EXPECT_EQ(atWelcome["Profile"]["Result"], "OK");
            EXPECT_EQ(idsIn(atWelcome["FetchCustomFriendsProfiles"]["approved"]), std::vector{bystander});
            EXPECT_EQ(idsIn(friends(asked)["unapproved"]), std::vector<UserId>{}) << "his request waits unseen";

            const Json board = score(bystander, 5);
            ASSERT_EQ(board["Result"], "OK");
            std::vector<UserId> top = idsIn(board["top"]);
            top.resize(3);
            std::ranges::sort(top);
            EXPECT_EQ(top, (std::vector{victim, friendOfHis, bystander})) << "his score is his board's card";

            const Json found = getProfile(friendOfHis);
            EXPECT_EQ(found["Result"], "OK") << "a search";
            EXPECT_EQ(found["Data"]["playerName"], "Friend");

            EXPECT_EQ(poll("key-friend")["messages"].dump(), R"([{"text":"for his friend"}])");
            ASSERT_EQ(push(friendOfHis, "for his friend")["Result"], "OK") << "for the next case";

            EXPECT_EQ(gift(bystander, friendOfHis)["Result"], "OK");
            EXPECT_EQ(gift(friendOfHis, victim)["Result"], "Error") << "one coin gift a day, as before";
            clock.advance(24 * 3600);
            EXPECT_EQ(gift(friendOfHis, victim)["Result"], "OK") << "to him";
            EXPECT_EQ(gift(victim, friendOfHis)["Result"], "OK") << "from him";
            EXPECT_EQ(gifts(friendOfHis)["Result"], "OK");

            const UserId newcomer = newUser("Newcomer", "");
            EXPECT_EQ(askFriend(newcomer, victim)["Result"], "OK") << "a request to him";
            EXPECT_EQ(askFriend(victim, newcomer)["Result"], "OK") << "one from him";
            EXPECT_EQ(ask("social/UnfriendCustomFriends.php",
                          Json::object({{"userId", newcomer}, {"friendId", victim}}))["Result"],
                      "OK");
            EXPECT_EQ(update(asker, {{"fb_id", "fb-asker"}})["Result"], "OK") << "a look-up by social id";

            ASSERT_EQ(update(victim, {{"story", story}, {"coins", 1}, {"masterXpLevel", 1}})["Result"], "OK");
        }
    }
}

// The profile is made again from the update, as a new player's is from his local profile; the rest of him was kept.
TEST_F(DamagedProfile, AnUpdateWithThePlayersProgressMakesItAgain) {
    platform::setVerbose(true);
    garble(R"("}]{)");
    const Json upload = Json::object({{"userId", victim},
                                      {"playerName", "Victim, again"},
                                      {"coins", 700},
                                      {"masterXpLevel", 6},
                                      {"fb_id", "fb-victim"},
                                      {"mailboxKey", "key-victim"}});
    EXPECT_EQ(ask("storage/StoreData.php",
                  Json::object({{"userId", victim},
                                {"data", Json::array({Json::object(
                                             {{"key", "PucksData"},
                                              {"data", "p"},
                                              {"checksum", std::to_string(platform::crc32("p"))}})})}}))["Result"],
              "OK")
        << "its documents are its own";
    ASSERT_EQ(ask("profile/UpdateProfile.php", upload)["Result"], "OK");

    const Json profile = welcome(victim)["Data"];
    ASSERT_EQ(profile["Profile"]["Result"], "OK");
    EXPECT_EQ(profile["Profile"]["Data"]["playerName"], "Victim, again");
    EXPECT_EQ(profile["Profile"]["Data"]["coins"], 700);
    EXPECT_EQ(profile["Profile"]["Data"]["masterXpLevel"], 6);
    EXPECT_FALSE(profile["Profile"]["Data"].has("story")) << "what the damage took is gone";
    EXPECT_EQ(profile["Profile"]["Data"]["secretKeyDataDeletion"].asString().size(), 24u) << "a new key";
    EXPECT_EQ(idsIn(profile["FetchCustomFriendsProfiles"]["approved"]), std::vector{friendOfHis});
    EXPECT_EQ(profile["ReceiveGifts"]["gifts"].size(), 1u);
    EXPECT_EQ(getProfile(victim)["Data"]["playerName"], "Victim, again");
    EXPECT_EQ(idsIn(friends(friendOfHis)["approved"]), (std::vector{victim, bystander}));
    EXPECT_EQ(poll("key-victim")["messages"].dump(), R"([{"text":"for the victim"}])") << "what waited for him";
    EXPECT_EQ(update(bystander, {{"fb_id", "fb-victim"}})["Code"], 208) << "his social id is his again";
    const std::string log = logged();
    EXPECT_EQ(linesWith(log, fmt::format("profile {} is damaged", victim)), 1) << log;
    EXPECT_EQ(linesWith(log, fmt::format("profile {} is made again", victim)), 1) << log;

    services.reset();
    restart();
    EXPECT_EQ(linesWith(logged(), "damaged"), 0u) << "a start finds it sound";
}

// Two devices' changes were applied by their keys before the damage; the one that makes the profile again holds both.
TEST_F(DamagedProfile, MadeAgainItsBalancesAreThoseOfTheDeviceAndNoDevicesChangesCountTwice) {
    const auto write = [&](const char* key, std::int64_t total, std::int64_t held) {
        const Json counted =
            Json::object({{"coins", total}, {"diamonds", 0}, {"xp", 0}, {"playerTrophies", 0}, {"playerShields", 0}});
        const Json holds = Json::object(
            {{"coins", held}, {"diamonds", 5}, {"xp", 0}, {"playerTrophies", 100}, {"playerShields", 100}});
        return ask("profile/UpdateProfile.php",
                   Json::object({{"userId", victim},
                                 {"coins", held},
                                 {"masterXpLevel", 1},
                                 {"ledger", Json::object({{"key", key}, {"totals", counted}, {"held", holds}})}}));
    };
    ASSERT_EQ(update(victim, {{"coins", 2'000}})["Result"], "OK");
    ASSERT_EQ(write("A", -200, 1'800)["Result"], "OK");
    ASSERT_EQ(write("B", 10'000, 12'000)["Result"], "OK");
    ASSERT_EQ(getProfile(victim)["Data"]["coins"], 11'800);
    garble(R"("}]{)");
    ASSERT_EQ(write("A", -200, 11'800)["Result"], "OK");
    EXPECT_EQ(getProfile(victim)["Data"]["coins"], 11'800) << "what the device holds";
    ASSERT_EQ(write("B", 10'050, 11'850)["Result"], "OK");
    EXPECT_EQ(getProfile(victim)["Data"]["coins"], 11'850) << "B's pack is not added again";
}

// A copy made from an update that lacks either would stand at level 0, or with no coins, on his friends' cards and on
// his other devices.
TEST_F(DamagedProfile, AnUpdateWithHisCoinsOrHisLevelAloneLeavesItAsItWas) {
    garble(R"("}]{)");
    logged();
    for (const auto& [part, value] : {std::pair{"coins", 700}, std::pair{"masterXpLevel", 6}}) {
        SCOPED_TRACE(part);
        EXPECT_EQ(update(victim, {{part, value}, {"playerName", "Victim, again"}})["Message"],
                  "the stored profile is damaged");
        EXPECT_EQ(getProfile(victim).dump(), damaged);
    }
    ASSERT_EQ(update(victim, {{"coins", 700}, {"masterXpLevel", 6}})["Result"], "OK");
    EXPECT_EQ(getProfile(victim)["Data"]["coins"], 700);
}

// The game's own deletion sends no key: a damaged profile is deleted by it, as any other.
TEST_F(DamagedProfile, TheGamesOwnDeletionDeletesIt) {
    garble(std::string_view("\0\0\0\0\0\0\0\0", 8));
    logged();
    EXPECT_EQ(ask("profile/DeleteProfile.php", Json::object({{"userId", victim}}))["Result"], "OK");
    EXPECT_EQ(welcome(victim)["Data"]["Profile"]["Code"], 209);
    EXPECT_EQ(idsIn(friends(friendOfHis)["approved"]), std::vector{bystander});
}

// A deletion empties the fields with the mark, so a mark beside them is one flipped bit: the device is told that the
// server's copy is damaged, never that the player deleted it, and its update makes the profile again.
TEST_F(DamagedProfile, OneMarkedDeletedWithItsFieldsIsDamagedAndMadeAgain) {
    change(fmt::format("UPDATE profiles SET deleted = 1 WHERE id = {}", victim));
    const std::string atStart = logged();
    EXPECT_EQ(
        linesWith(atStart,
                  fmt::format("profile {} is damaged (it is marked deleted, but its fields are still there", victim)),
        1)
        << atStart;
    EXPECT_EQ(welcome(victim)["Data"]["Profile"].dump(), damaged);
    EXPECT_EQ(getProfile(victim).dump(), damaged);
    EXPECT_EQ(idsIn(friends(friendOfHis)["approved"]), std::vector{bystander}) << "left out, as a damaged one is";
    EXPECT_EQ(update(victim, {{"playerName", "Victim"}})["Message"], "the stored profile is damaged");

    ASSERT_EQ(update(victim, {{"coins", 700}, {"masterXpLevel", 6}})["Result"], "OK");
    const Json again = welcome(victim)["Data"];
    EXPECT_EQ(again["Profile"]["Data"]["coins"], 700);
    EXPECT_EQ(idsIn(again["FetchCustomFriendsProfiles"]["approved"]), std::vector{friendOfHis}) << "the rest was kept";
    EXPECT_EQ(idsIn(friends(friendOfHis)["approved"]), (std::vector{victim, bystander}));
    EXPECT_EQ(ask("profile/DeleteProfile.php", Json::object({{"userId", victim}}))["Result"], "OK");
    EXPECT_EQ(welcome(victim)["Data"]["Profile"]["Code"], 209) << "a deletion is one";
}

// A damaged profile is made again with the social id that its device sends, or without it if another profile took it
// meanwhile: his progress is never refused for it.
TEST_F(DamagedProfile, ItIsMadeAgainWithItsSocialIdUnlessAnotherTookIt) {
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "taken" : "free");
        garble(R"("}]{)");
        logged();
        if (taken)
            ASSERT_EQ(update(bystander, {{"fb_id", "fb-victim"}})["Result"], "OK") << "nobody holds it now";
        EXPECT_EQ(
            update(victim, {{"fb_id", "fb-victim"}, {"coins", 9}, {"masterXpLevel", 2}, {"story", story}})["Result"],
            "OK");
        EXPECT_EQ(getProfile(victim)["Data"]["coins"], 9);
        EXPECT_EQ(getProfile(victim)["Data"]["fb_id"].asString(), taken ? "" : "fb-victim");
        EXPECT_EQ(update(asker, {{"fb_id", "fb-victim"}})["User Id Found"], taken ? bystander : victim);
        EXPECT_EQ(update(victim, {{"fb_id", "fb-victim"}, {"coins", 9}, {"masterXpLevel", 2}})["Code"].asLong(),
                  taken ? 208 : 0)
            << "a profile that is whole is refused it";
    }
}

// A friendship garbled on the disk leaves the table's index holding the pair that was, and SQLite fails every write of
// its row as a damaged file: the first write that meets it makes the table's indexes again, and goes on.
TEST_F(DamagedProfile, AGarbledFriendshipIsMendedByTheWriteThatMeetsIt) {
    for (const bool deletion : {false, true}) {
        SCOPED_TRACE(deletion ? "his account's deletion" : "an unfriend");
        garbleFriendship(victim, friendOfHis, friendOfHis + 20 + deletion);
        logged();
        testing::internal::CaptureStderr();
        const Json reply = deletion ? ask("profile/DeleteProfile.php", Json::object({{"userId", victim}}))
                                    : ask("social/UnfriendCustomFriends.php",
                                          Json::object({{"userId", victim}, {"friendId", friendOfHis}}));
        const std::string log = logged();
        EXPECT_EQ(reply["Result"], "OK") << log;
        EXPECT_EQ(linesWith(log, "the indexes of the table friends ("), 1) << log;
        EXPECT_EQ(idsIn(friends(friendOfHis)["approved"]), std::vector{bystander});
        if (deletion) {
            EXPECT_EQ(welcome(victim)["Data"]["Profile"]["Code"], 209);
        } else {
            befriend(victim, friendOfHis);
            EXPECT_EQ(idsIn(friends(friendOfHis)["approved"]), (std::vector{bystander, victim})) << "for good";
        }
    }
}

/// Fields garbled into other JSON, in a value that one of the profiles' indexes holds, or into JSON that is no object.
struct IndexedGarble {
    const char* name;
    /// Where in the fields the bytes go: past the first of these, or over all of them if it is empty.
    std::string_view within;
    std::size_t offset;
    const char* bytes;
    /// Whether the fields are then no JSON object.
    bool isDamaged;
    /// Whether they still name the social id and the push token that he had.
    bool keepsSocialId;
    bool keepsToken;
};

const IndexedGarble indexedGarbles[] = {
    {"a letter of his social id", R"("fb-victim")", 9, "Q", false, false, true},
    {"a letter of its key", R"("fb_id")", 4, "Q", false, false, true},
    {"a letter of his push token", R"("android_notificaion_id":")", 31, "Q", false, true, false},
    {"an empty object", "", 0, "{}", false, false, false},
    {"a JSON number", "", 0, "1", true, false, false},
};

class GarbledInAnIndexedValue : public DamagedProfile, public testing::WithParamInterface<IndexedGarble> {};

INSTANTIATE_TEST_SUITE_P(Cases, GarbledInAnIndexedValue, testing::ValuesIn(indexedGarbles),
                         [](const testing::TestParamInfo<IndexedGarble>& info) {
                             std::string name = info.param.name;
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

// The start finds that the indexes no longer agree with the fields, and makes them again: else SQLite would fail every
// write of his row, his repair and his deletion among them, as a damaged file, at every start.
TEST_P(GarbledInAnIndexedValue, TheStartMakesTheIndexesAgainSoThatItsPlayerIsUpdatedAndDeleted) {
    const IndexedGarble& garbled = GetParam();
    overwriteFields(garbled.within, garbled.offset, garbled.bytes);
    const std::string atStart = logged();
    EXPECT_EQ(linesWith(atStart, fmt::format("disagree with the stored fields of profile {}", victim)), 1) << atStart;
    EXPECT_EQ(linesWith(atStart, fmt::format("profile {} is damaged", victim)), garbled.isDamaged ? 1 : 0) << atStart;
    if (garbled.isDamaged)
        EXPECT_EQ(getProfile(victim).dump(), damaged);
    else
        EXPECT_EQ(getProfile(victim)["Result"], "OK") << "served as it is stored";
    EXPECT_EQ(poll("key-victim")["messages"].size(), garbled.keepsToken ? 1u : 0u) << "found by the token stored";
    EXPECT_EQ(update(bystander, {{"fb_id", "fb-victim"}})["Code"].asLong(), garbled.keepsSocialId ? 208 : 0)
        << "found by the social id stored";

    EXPECT_EQ(update(victim, {{"coins", 700}, {"masterXpLevel", 6}})["Result"], "OK") << "his progress, or his repair";
    EXPECT_EQ(update(victim, {{"playerName", "Victim"}, {"mailboxKey", "key-victim"}})["Result"], "OK");
    EXPECT_EQ(getProfile(victim)["Data"]["coins"], 700);
    ASSERT_EQ(push(victim, "after the repair")["Result"], "OK");
    const std::string messages = poll("key-victim")["messages"].dump();
    EXPECT_TRUE(messages.ends_with(R"({"text":"after the repair"}])")) << messages;
    EXPECT_EQ(ask("profile/DeleteProfile.php", Json::object({{"userId", victim}}))["Result"], "OK");
    EXPECT_EQ(welcome(victim)["Data"]["Profile"]["Code"], 209);

    services.reset();
    restart();
    const std::string again = logged();
    EXPECT_EQ(linesWith(again, "indexes"), 0) << again;
}

// Until the look after the start has made the indexes again, a look-up by social id or by token reads the profile that
// an index gives again, and passes over one whose fields no longer say it: here the profiles are read with no look.
TEST(StaleIndexEntry, ALookUpPassesOverAProfileWhoseFieldsNoLongerSayIt) {
    const support::TemporaryFolder folder;
    const fs::path file = folder.path() / "profiles.sqlite";
    const Database::Ownership ownership{
        .applicationId = 1,
        .makeTables = [](Database& database) { const Profiles profiles(database, 101); },
        .tableOfEveryVersion = "profiles"};
    std::string fields;
    {
        Database database(file, ownership);
        Profiles profiles(database, 101);
        for (const char* name : {"Victim", "Bystander"}) {
            const Json local = Json::object({{"playerName", name},
                                             {"fb_id", fmt::format("fb-{}", name)},
                                             {"mailboxKey", fmt::format("key-{}", name)}});
            ASSERT_EQ(profiles.welcome(Json::object({{"userId", -1}, {"data", local}}), 0)["Result"], "OK");
        }
        ASSERT_EQ(profiles.ownersOfPushToken(pushTokenOf("key-Victim")), std::vector<UserId>{101});
        fields = database.first("SELECT fields FROM profiles WHERE id = 101")->text(0);
    }
    // A letter of the social id and one of the token, in the record alone: the indexes hold them as they were.
    std::string stored = platform::readFile(file).value();
    const std::size_t record = stored.find(fields);
    ASSERT_NE(record, std::string::npos);
    ASSERT_EQ(stored.find(fields, record + 1), std::string::npos);
    for (const std::string& value : {std::string("fb-Victim"), pushTokenOf("key-Victim")})
        stored[record + fields.find(value) + 4] ^= 1;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << stored;

    Database database(file, ownership);
    Profiles profiles(database, 101);
    EXPECT_EQ(profiles.update(Json::object({{"userId", 102}, {"fb_id", "fb-Victim"}}))["Result"], "OK");
    EXPECT_EQ(profiles.ownersOfPushToken(pushTokenOf("key-Victim")), std::vector<UserId>{});
}

} // namespace
} // namespace services
