/*
 * Drives the backend as a device does: a request goes as Json to answer() under a script's path,
 * and the tests read the reply or ask again to see what was stored. BackendTest runs one
 * LocalServices on a temporary folder with a simulated clock, so a test can restart the services
 * on the same files, edit those files between runs and move time by hand. Its helpers build on
 * ask(), which adds the app's id and key. Capacity and DamagedRecords are also tested directly,
 * with times or ids passed in.
 */
#include "platform/clock.h"
#include "platform/compression.h"
#include "platform/data_folder.h"
#include "platform/random.h"
#include "services/backend/backend.h"
#include "services/backend/capacity.h"
#include "services/backend/damaged_records.h"
#include "services/backend/database.h"
#include "services/backend/log_lines.h"
#include "services/backend/protocol.h"
#include "services/local_services.h"
#include "support/temporary_folder.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace services {
namespace {

namespace fs = std::filesystem;

/// Text as the game stores it: base64 digits, here drawn at random so that any stretch of them is found once.
std::string documentText(std::size_t bytes, int seed) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    platform::Random random(seed);
    std::string text(bytes, '\0');
    // The range leaves out its top, so the index runs from 0 to 63 and stays within the 64 digits.
    for (char& digit : text)
        digit = digits[static_cast<std::size_t>(random.range(0, static_cast<int>(digits.size())))];
    return text;
}

class BackendTest : public testing::Test {
protected:
    // The folder and the clock carry over, so the new services find the files and the time that
    // the old ones left. The old ones have to end first, because a second LocalServices on a
    // folder in use throws.
    void restart() {
        services.reset();
        services.emplace(folder.path(), clock);
    }

    // Takes the request by value, since it adds the id and the key to it. A script under "util/"
    // is asked for at the root, as "/util/FeedBackAPI.php"; the others get the client API's
    // prefix. No address is passed here, so the tests of shares per address call answer()
    // themselves.
    Json ask(const std::string& script, Json request) {
        request.set("appId", 18).set("secretKey", services->clientConfig().settings.backendSecretKey);
        return services->backend().answer((script.starts_with("util/") ? "/" : "/com/zyndar/api/client/") + script,
                                          request);
    }

    // Sends the device's own state along. A new profile takes its 2,000 coins from here, which is
    // where the balances in the ledger tests start; a known profile keeps what is stored.
    Json welcome(UserId user) {
        const Json local = Json::object({{"coins", 2000}, {"masterXpLevel", 1}});
        return ask("profile/WelcomeAPIForCarrom.php", Json::object({{"userId", user}, {"data", local}}));
    }
    Json profileOf(UserId user) { return welcome(user)["Data"]["Profile"]; }
    // The id -1 asks for a new profile, and the reply carries the id that it was given.
    UserId newUser() { return profileOf(-1)["Data"]["userId"].asLong(); }

    // The checksum is the CRC-32 of the data, written as a decimal string. The data is a C string,
    // so it must hold no zero byte.
    static Json document(const char* key, const char* data) {
        return Json::object({{"key", key}, {"data", data}, {"checksum", std::to_string(platform::crc32(data))}});
    }
    // Names no base version, so the upload is stored whatever version the server is at.
    Json store(UserId user, const Json& documents) {
        return ask("storage/StoreData.php", Json::object({{"userId", user}, {"data", documents}}));
    }

    // Asks for at most two rows from the top and two from above the player, and returns the board
    // as it stands after the value is counted.
    Json score(int board, UserId user, int value, const char* saveOrdering = "add") {
        return ask("leaderboard/UpdateAndGetLeaderboard.php", Json::object({{"leaderboardId", board},
                                                                            {"userId", user},
                                                                            {"value", value},
                                                                            {"saveOrdering", saveOrdering},
                                                                            {"top", 2},
                                                                            {"higher", 2}}));
    }

    // The order of these members matters: the services are built from the folder and the clock and
    // work on them until they end, so they come last and are destroyed first.
    support::TemporaryFolder folder;
    platform::SimulatedClock clock;
    std::optional<LocalServices> services{std::in_place, folder.path(), clock};
};

TEST_F(BackendTest, OnlyADeletedProfileIsUnknownAndNoIdIsIssuedTwice) {
    const UserId kept = newUser();
    const UserId deleted = newUser();
    EXPECT_GT(kept, 100);
    ask("profile/DeleteProfile.php", Json::object({{"userId", deleted}}));
    // The server still knows that this id was deleted and refuses it with 209. An id that it has
    // no record of is adopted instead, as below.
    EXPECT_EQ(profileOf(deleted)["Code"].asInt(), 209);
    const UserId last = newUser();
    EXPECT_GT(last, deleted);

    // The database goes while the services are down, as if the operator had lost it. The last
    // check asks for an id above those issued before, so the record of issued ids cannot rest on
    // this file alone.
    services.reset();
    fs::remove(folder.path() / "backend.sqlite");
    restart();
    const Json adopted = welcome(kept);
    EXPECT_EQ(adopted["Data"]["Profile"]["Result"], "OK");
    EXPECT_EQ(adopted["GlobalVersion"], 0);
    // welcome() sends level 1, yet the adopted profile answers level 0 and version 0: the server
    // does not present the device's state as its own.
    EXPECT_EQ(adopted["Data"]["Profile"]["Data"]["masterXpLevel"], 0);
    EXPECT_GT(newUser(), last);
}

TEST_F(BackendTest, KeysAndAddressOutlastARestartAndAreOwnerOnly) {
    const Json before = services->clientConfig().toJson();
    // The fixture's services are running on this folder, so a second copy is turned away.
    EXPECT_THROW(LocalServices(folder.path(), clock), std::runtime_error);
    restart();
    EXPECT_EQ(ClientConfig::load(services->clientConfigFile()).toJson(), before);
    for (const fs::directory_entry& file : fs::directory_iterator(folder.path()))
        EXPECT_EQ(file.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << file;

    // The copy is needed because set() changes its object. An otherwise valid file whose backendId
    // is shaped like a path must be refused when it is loaded.
    platform::DataFolder(folder.path()).write("forged.json", Json(before).set("backendId", "../other").dump());
    EXPECT_THROW(ClientConfig::load(folder.path() / "forged.json"), std::runtime_error);
}

TEST_F(BackendTest, ADatabaseOfAnOlderVersionGainsItsNewColumnsAndKeepsItsRows) {
    services.reset();
    // The two side files go with the database, since SQLite could otherwise take a leftover log
    // for part of the new file.
    for (const char* file : {"backend.sqlite", "backend.sqlite-wal", "backend.sqlite-shm"})
        fs::remove(folder.path() / file);
    {
        // Files of that version carry no mark of their own.
        Database older(folder.path() / "backend.sqlite",
                       {.applicationId = 0, .makeTables = [](Database&) {}, .tableOfEveryVersion = "profiles"});
        // The table has the columns of its time and no more; the two ids are generated by SQLite
        // from the JSON in fields. The scope closes this connection before the services open the
        // same file.
        older.run("CREATE TABLE profiles (id INTEGER PRIMARY KEY, fields TEXT NOT NULL,"
                  " version INTEGER NOT NULL DEFAULT 0, deleted INTEGER NOT NULL DEFAULT 0,"
                  " facebook_id TEXT AS (fields ->> 'fb_id'), google_id TEXT AS (fields ->> 'g_id'))");
        older.run("INSERT INTO profiles (id, fields) VALUES (7, '{\"coins\":70}')");
        older.run("CREATE TABLE gifts (id INTEGER PRIMARY KEY AUTOINCREMENT, receiver INTEGER, sender INTEGER,"
                  " kind INTEGER, details TEXT NOT NULL, consumed INTEGER NOT NULL DEFAULT 0)");
        older.run("INSERT INTO gifts (receiver, sender, kind, details) VALUES (7, 8, 1, '{\"giftAmount\":5}')");
    }
    services.emplace(folder.path(), clock);
    // The stored 70 wins over the 2,000 coins that welcome() sends, so the old row was read and
    // not made anew.
    EXPECT_EQ(profileOf(7)["Data"]["coins"], 70);
    EXPECT_EQ(ask("profile/ReceiveGifts.php", Json::object({{"userId", 7}}))["gifts"].size(), 1u);
    // Row 7 was inserted by hand, and the ids given out after the upgrade must still stay above
    // it.
    EXPECT_GT(newUser(), 7);
}

TEST_F(BackendTest, ASocialIdBelongsToOneProfile) {
    const auto attach = [&](UserId user) {
        // The id holds a quote and a piece of SQL, so it comes through unharmed only if it reaches
        // the database as a value and not as part of a statement.
        return ask("profile/UpdateProfile.php",
                   Json::object({{"userId", user}, {"fb_id", "x'); DROP TABLE profiles"}}));
    };
    const UserId owner = newUser();
    const UserId other = newUser();
    EXPECT_EQ(attach(owner)["Result"], "OK");
    // Attaching again the id that a profile already has is no conflict. Code 208 is for another
    // profile, and that answer names the owner so that the device can switch to it.
    EXPECT_EQ(attach(owner)["Result"], "OK");
    EXPECT_EQ(attach(other)["Code"], 208);
    EXPECT_EQ(attach(other)["User Id Found"], owner);
    EXPECT_FALSE(ask("profile/GetProfile.php", Json::object({{"userId", owner}}))["Data"].has("secretKeyDataDeletion"));

    ask("profile/DeleteProfile.php", Json::object({{"userId", owner}}));
    // Deleting the owner frees the social id for the next profile.
    EXPECT_EQ(attach(other)["Result"], "OK");
}

TEST_F(BackendTest, AnUploadIsStoredWholeOrNotAtAllAndCountsAsDevicesCount) {
    const UserId user = newUser();
    EXPECT_EQ(store(user, Json::array({document("PucksData", "one")}))["Data"]["GlobalVersion"], 1);
    // The first upload took the version from 0 to 1. Achievements leave it there.
    EXPECT_EQ(store(user, Json::array({document("AchievementData", "a")}))["Data"]["GlobalVersion"], 1);
    const Json damaged = document("BoardsData", "b").set("checksum", "1");
    // The first document of this upload is sound, but the second has a wrong checksum. Both are
    // refused together, so the fetch below still finds "one" and not "two".
    EXPECT_EQ(store(user, Json::array({document("PucksData", "two"), damaged}))["Result"], "Error");

    const Json fetched = ask("storage/FetchDataMultiple.php",
                             Json::object({{"userId", user}, {"keys", Json::array({"PucksData", "BoardsData"})}}));
    EXPECT_EQ(fetched["GlobalVersion"], 1);
    // BoardsData was asked for but never stored, and it is left out of the answer rather than
    // given as null.
    EXPECT_EQ(fetched["Data"].size(), 1u);
    EXPECT_EQ(fetched["Data"]["PucksData"]["data"], "one");
    EXPECT_EQ(ask("profile/GetProfile.php", Json::object({{"userId", user}}))["Data"]["GlobalVersion"], 1)
        << "a device that finds the profile learns that it has documents";
}

/// A device's write of its balances: its whole coins and level, and what its key has changed in all.
Json ledgerWrite(UserId user, const char* key, std::int64_t coins, std::int64_t xp, std::int64_t heldCoins = 0,
                 int level = 1) {
    const Json totals =
        Json::object({{"coins", coins}, {"diamonds", 0}, {"xp", xp}, {"playerTrophies", 0}, {"playerShields", 0}});
    // What the device holds, as opposed to what its key has changed. A total that the profile has
    // not counted before starts from here, which gives the 5 gems and the 40 XP that the tests
    // below expect.
    const Json held = Json::object(
        {{"coins", heldCoins}, {"diamonds", 5}, {"xp", 40}, {"playerTrophies", 100}, {"playerShields", 100}});
    return Json::object({{"userId", user},
                         {"coins", heldCoins},
                         {"masterXpLevel", level},
                         {"masterXp", 0},
                         {"ledger", Json::object({{"key", key}, {"totals", totals}, {"held", held}})}});
}

// Each device's key adds only what it has not added yet, so a write sent again after a lost answer changes nothing and
// no device writes its balance over another's.
TEST_F(BackendTest, ALedgerAddsWhatEachDeviceChangedOnceAndHoldsTheBalanceAtZero) {
    const UserId user = newUser();
    const auto update = [&](const Json& write) { return ask("profile/UpdateProfile.php", write); };
    struct Step {
        const char* what;
        Json write;
        std::int64_t coins, xpTotal;
    };
    // A write changes the balance by what its key's total moved since that key's last write. A
    // brings 2,000 to 12,000, and B's -200 makes 11,800. A's total then rises by 500, to 12,300. B
    // falls by 49,800 more, which leaves 0 shown and 37,500 owed; its next rise of 1,000 still
    // leaves 36,500 owed, so 0 stays. XP starts at the 40 held, which already contain A's 10, and
    // B adds 5.
    const Step steps[] = {
        {"a pack on A; the profile had no XP counted, which starts from what A held",
         ledgerWrite(user, "A", 10'000, 10), 12'000, 40},
        {"the same write again, as after a lost answer", ledgerWrite(user, "A", 10'000, 10), 12'000, 40},
        {"an upgrade on B, whose whole balance is older", ledgerWrite(user, "B", -200, 5, 1'800), 11'800, 45},
        {"A's day's reward on top of its pack", ledgerWrite(user, "A", 10'500, 10), 12'300, 45},
        {"a spending beyond the balance stops at zero", ledgerWrite(user, "B", -50'000, 5), 0, 45},
        {"and B's next change counts from what it had sent, paying what the account owes",
         ledgerWrite(user, "B", -49'000, 5), 0, 45},
        {"an older copy's write without a ledger is stored whole", Json::object({{"userId", user}, {"coins", 777}}),
         777, 45},
    };
    for (const Step& step : steps) {
        const Json reply = update(step.write);
        ASSERT_EQ(reply["Result"], "OK") << step.what;
        // Reads back through the welcome, which sends 2,000 coins of its own, so each round also
        // shows that a welcome leaves the balance alone.
        const Json profile = profileOf(user)["Data"];
        EXPECT_EQ(profile["coins"].asLong(), step.coins) << step.what;
        EXPECT_EQ(profile["xpTotal"].asLong(), step.xpTotal) << step.what;
        if (step.write.has("ledger"))
            EXPECT_EQ(reply["Data"]["ledger"]["applied"]["coins"], step.write["ledger"]["totals"]["coins"])
                << step.what << ": the answer says what was applied of the writer's key";
        EXPECT_FALSE(profile.has("ledger")) << "a ledger is no field of the profile";
    }

    // Both totals repeat what the keys sent last, so nothing but the level can change. The lower
    // level arrives second and must not replace the 3.
    EXPECT_EQ(update(ledgerWrite(user, "A", 10'500, 10, 0, 3))["Result"], "OK");
    EXPECT_EQ(update(ledgerWrite(user, "B", -49'000, 5, 0, 2))["Result"], "OK");
    EXPECT_EQ(profileOf(user)["Data"]["masterXpLevel"], 3) << "a level goes up only";

    Json malformed = ledgerWrite(user, "A", 99, 0);
    Json garbled = malformed["ledger"];
    // The ledger is taken out as a copy, changed and set back; changing the copy alone would leave
    // the request as it was.
    malformed.set("ledger", garbled.set("totals", Json::object({{"coins", "lots"}})));
    EXPECT_EQ(update(malformed)["Code"], 400);
    EXPECT_EQ(profileOf(user)["Data"]["coins"], 777) << "a malformed ledger stores nothing";

    // Totals and balances at the ends of the range, which a forged write may send, stay within it.
    const UserId forged = newUser();
    // Leaves room for one 32-bit amount below the top of the 64-bit range. F's write takes the
    // coins from 2,000 up to this bound, where they stop. G then adds the same again, and a plain
    // sum of the two would overflow.
    const std::int64_t most = std::numeric_limits<std::int64_t>::max() - std::numeric_limits<std::int32_t>::max();
    Json extreme = ledgerWrite(forged, "F", most, -most);
    Json ledger = extreme["ledger"];
    ledger.set("held", Json::object({{"xp", std::numeric_limits<std::int64_t>::min()}}));
    extreme.set("ledger", ledger);
    ASSERT_EQ(update(extreme)["Result"], "OK");
    ASSERT_EQ(update(ledgerWrite(forged, "G", most, most))["Result"], "OK");
    EXPECT_EQ(profileOf(forged)["Data"]["coins"], most);
    EXPECT_EQ(profileOf(forged)["Data"]["xpTotal"], most);

    // A device that names its ledger key hears what the server has applied of it, and can work out
    // which of its changes are still to be sent. Without a key, the profile comes with no ledger.
    const Json welcomed = ask("profile/WelcomeAPIForCarrom.php", Json::object({{"userId", user}, {"ledgerKey", "B"}}));
    EXPECT_EQ(welcomed["Data"]["Profile"]["Data"]["ledger"]["applied"]["coins"], -49'000)
        << "the welcome says what was applied of the device's key";
    EXPECT_EQ(welcome(user)["Data"]["Profile"]["Data"]["ledger"].exists(), false);
}

// A and B each spend most of one balance before hearing of the other. What the two spent past it is owed, and paid from
// what the account gains next before that shows, so the balance comes to what all its changes add up to, in whichever
// order they arrive, and a write sent again pays nothing twice.
TEST_F(BackendTest, WhatTwoDevicesSpendPastTheBalanceIsOwedAndPaidFromWhatTheAccountGainsNext) {
    // Builds on ledgerWrite() for the gems as well. The nested objects are copies, so each is
    // changed and then set back into the one around it, from the innermost outwards.
    const auto write = [&](UserId user, const char* key, std::int64_t coins, std::int64_t gems) {
        Json request = ledgerWrite(user, key, coins, 0);
        Json ledger = request["ledger"];
        Json totals = ledger["totals"];
        ledger.set("totals", totals.set("diamonds", gems));
        return ask("profile/UpdateProfile.php", request.set("ledger", ledger));
    };
    struct Write {
        const char* key;
        std::int64_t coins, gems; ///< the device's totals
    };
    // A new profile holds 2,000 coins, and 5 gems from what its first counting device holds. A spends 1,500 coins and 4
    // gems, then earns 300 coins; B spends 1,000 coins and 3 gems, then earns 800 coins and 5 gems. Some writes come
    // twice, as after a lost answer.
    const Write a1{"A", -1'500, -4}, a2{"A", -1'200, -4}, b1{"B", -1'000, -3}, b2{"B", -200, 2};
    // In the first order the coins go 2,000, 500, then 500 below zero, which shows as 0. The
    // repeated b1 changes nothing, a2 brings the debt down to 200, and b2's 800 leave 600. The
    // second order goes 1,000, then 500 and 200 below zero, and also ends at 600. The gems end at
    // 3 both times.
    const std::vector<std::vector<Write>> orders = {{a1, b1, b1, a2, b2}, {b1, a1, a2, b1, b2, a2}};
    for (const std::vector<Write>& order : orders) {
        const UserId user = newUser();
        // Counts nothing, but makes A the first device to count, so that the gems start from the 5
        // that it holds before any spending arrives.
        ASSERT_EQ(write(user, "A", 0, 0)["Result"], "OK");
        for (const Write& step : order) {
            const Json reply = write(user, step.key, step.coins, step.gems);
            ASSERT_EQ(reply["Result"], "OK");
            EXPECT_GE(reply["Data"]["coins"].asLong(), 0) << "the answer gives the balance net of what is owed";
        }
        SCOPED_TRACE(fmt::format("user {}", user));
        const Json profile = profileOf(user)["Data"];
        EXPECT_EQ(profile["coins"].asLong(), 2'000 - 1'500 - 1'000 + 300 + 800);
        EXPECT_EQ(profile["diamonds"].asLong(), 5 - 4 - 3 + 5);
        EXPECT_FALSE(profile.has("balanceDebt")) << "what is owed is never served";
    }

    // From 2,000 coins, A's 1,500 leave 500, and B's 1,000 go 500 past that: the balance shows 0
    // and 500 are owed.
    const UserId user = newUser();
    write(user, "A", -1'500, 0);
    write(user, "B", -1'000, 0);
    EXPECT_EQ(profileOf(user)["Data"]["coins"].asLong(), 0);
    EXPECT_EQ(ask("profile/GetProfile.php", Json::object({{"userId", user}}))["Data"].has("balanceDebt"), false);
    ask("profile/UpdateProfile.php", Json::object({{"userId", user}, {"balanceDebt", Json::object()}}));
    // A's total rises by 400 from -1,500, which pays the debt down to 100, so the balance still
    // shows 0. Had the empty balanceDebt been taken, 400 would show here.
    EXPECT_EQ(write(user, "A", -1'100, 0)["Data"]["coins"].asLong(), 0) << "no request writes off what is owed";
    EXPECT_EQ(ask("profile/UpdateProfile.php", Json::object({{"userId", user}, {"coins", 777}}))["Result"], "OK");
    // The 777 replaced the balance and dropped the 100 still owed, so A's next rise of 100 counts
    // in full: 877.
    EXPECT_EQ(write(user, "A", -1'000, 0)["Data"]["coins"].asLong(), 877)
        << "an older copy's whole balance stands whole, and what was owed of it with it";
}

// Two devices changed the documents on version 1; the second to upload is refused, and merges the first one's in.
TEST_F(BackendTest, AnUploadMadeOnAVersionThatAnotherDevicesUploadHasReplacedIsRefusedWithNothingStored) {
    const UserId user = newUser();
    // Sends the version that the device last knew as baseVersion. The upload goes in only if that
    // is the server's version at that moment, and then raises it by one.
    const auto storeOn = [&](int version, const char* data) {
        return ask("storage/StoreData.php", Json::object({{"userId", user},
                                                          {"data", Json::array({document("StrikerData", data)})},
                                                          {"baseVersion", version}}));
    };
    EXPECT_EQ(storeOn(0, "one")["Data"]["GlobalVersion"], 1);
    EXPECT_EQ(storeOn(0, "two")["Code"], 409);
    // The server is at 1, so a base of 2 is ahead of it. The check is for the same version, not
    // for one that is at least as new.
    EXPECT_EQ(storeOn(2, "two")["Code"], 409) << "nor on one that the server never had";
    EXPECT_EQ(store(user, Json::array({document("AchievementData", "a")}))["Result"], "OK")
        << "the achievements raise no version, and go as they are";
    const Json fetched =
        ask("storage/FetchDataMultiple.php", Json::object({{"userId", user}, {"keys", Json::array({"StrikerData"})}}));
    EXPECT_EQ(fetched["GlobalVersion"], 1);
    EXPECT_EQ(fetched["Data"]["StrikerData"]["data"], "one");
    // After the refusal the device has fetched version 1 and merged, and it names 1 as its base,
    // so this upload passes.
    EXPECT_EQ(storeOn(1, "both")["Data"]["GlobalVersion"], 2);
    EXPECT_EQ(store(user, Json::array({document("StrikerData", "older")}))["Data"]["GlobalVersion"], 3)
        << "an upload that names no version is stored as it comes";
}

// The start's check of the file sees the pages' structure, not the bytes inside a record; the checksum tells those.
TEST_F(BackendTest, ADocumentGarbledInsideItsPageIsAnsweredAsDamagedAndLoggedOnce) {
    const UserId damaged = newUser();
    const UserId sound = newUser();
    const std::string strikers = documentText(30 * 1024, 1);
    const std::string pucks = documentText(2000, 2);
    const std::string another = documentText(30 * 1024, 3);
    // Two documents in one profile and a third in another, so the test can tell that damage to one
    // record touches neither its neighbour nor another user.
    store(damaged, Json::array({document("StrikerData", strikers.c_str()), document("PucksData", pucks.c_str())}));
    store(sound, Json::array({document("StrikerData", another.c_str())}));

    services.reset();
    const fs::path file = folder.path() / "backend.sqlite";
    // With the log gone, the documents lie in the main file. Had the log remained, the bytes
    // changed below might not be the ones that the database reads.
    ASSERT_FALSE(fs::exists(file.string() + "-wal"));
    std::string bytes = platform::readFile(file).value();
    constexpr std::size_t zeroed = 64;
    // Looks for 64 characters from the middle of the text. Being random, they are found in this
    // document and in no other.
    const std::size_t at = bytes.find(std::string_view(strikers).substr(strikers.size() / 2, zeroed));
    // A stretch that ran across two pages would not lie in one piece in the file, and the test
    // would stop here.
    ASSERT_NE(at, std::string::npos);
    // Replaces 64 bytes with as many zeros. The file keeps its length and the position of
    // everything else, so its structure still reads as sound.
    bytes.replace(at, zeroed, zeroed, '\0');
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the services open it again.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    restart();

    const auto fetch = [&](UserId user) {
        return ask("storage/FetchDataMultiple.php",
                   Json::object({{"userId", user}, {"keys", Json::array({"StrikerData", "PucksData"})}}));
    };
    testing::internal::CaptureStderr();
    // Read three times to show that each answer reports the damage while the log names it once.
    for (int read = 0; read < 3; ++read) {
        SCOPED_TRACE(read);
        const Json reply = fetch(damaged);
        EXPECT_EQ(reply["Result"], "OK");
        EXPECT_EQ(reply["Data"]["StrikerData"].dump(),
                  R"({"Result":"Error","Code":500,"Message":"the stored document is damaged"})");
        EXPECT_EQ(reply["Data"]["PucksData"]["data"], pucks) << "the sound one beside it";
    }
    const Json soundReply = fetch(sound);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(soundReply["Data"]["StrikerData"]["data"], another);
    // No more than one line mentions damage at all, and the next check shows that it is the line
    // that names this document and this profile.
    EXPECT_EQ(linesWith(log, "damaged"), 1) << log;
    EXPECT_EQ(linesWith(log, fmt::format("\"StrikerData\" of profile {} is damaged", damaged)), 1) << log;
}

// The records logged are remembered up to a bound, the newest kept: one forgotten is logged again if it is read again.
TEST(DamagedRecords, EachIsLoggedOnceWhileRememberedAndTheOldestIsForgottenFirst) {
    DamagedRecords records;
    // Reports one record for each user from first up to but not including end, and returns how
    // many of those reports reached the log.
    const auto loggedLines = [&](UserId first, UserId end) {
        testing::internal::CaptureStderr();
        for (UserId user = first; user < end; ++user)
            records.report(user, "StrikerData", 7);
        return linesWith(testing::internal::GetCapturedStderr(), "damaged");
    };
    constexpr auto bound = static_cast<UserId>(DamagedRecords::remembered);
    // The first pass fills the memory with users 0 to bound - 1, and the second finds them all
    // there. User number bound is new and pushes out user 0. Users 1 to bound are then still
    // known, while user 0 is logged as new. The order matters, since logging user 0 again needs a
    // place too.
    EXPECT_EQ(loggedLines(0, bound), bound);
    EXPECT_EQ(loggedLines(0, bound), 0);
    EXPECT_EQ(loggedLines(bound, bound + 1), 1);
    EXPECT_EQ(loggedLines(1, bound + 1), 0) << "the newest are remembered";
    EXPECT_EQ(loggedLines(0, 1), 1) << "the oldest was forgotten for the newest";
}

TEST_F(BackendTest, LeaderboardsRankAddReplaceAndStartEachDayAfresh) {
    constexpr int today = 8, world = 12, weekGems = 13;
    for (const int value : {50, 40, 30, 20})
        score(weekGems, newUser(), value);
    const UserId me = newUser();
    // This 20 ties with the last of the four, and whoever scored first stays ahead, so the rank is
    // 5. The two rows above it are ranks 3 and 4, nearest ones rather than the top.
    const Json last = score(weekGems, me, 20);
    EXPECT_EQ(last["mine"]["rank"], 5);
    EXPECT_EQ(last["top"][0]["value"], 50);
    EXPECT_EQ(last["higher"][0]["rank"], 3);
    EXPECT_EQ(last["higher"].size(), 2u);
    // Adding is the default: 20 and 25 make 45, which falls between 50 and 40.
    EXPECT_EQ(score(weekGems, me, 25)["mine"]["rank"], 2);
    EXPECT_EQ(score(weekGems, me, 7, "replace")["mine"]["value"], 7);

    score(world, me, 7, "replace");
    score(today, me, 100);
    // A day later the daily board has dropped the 100 and holds just the new 1, while the world
    // board adds 1 to its 7.
    clock.advance(24 * 3600);
    EXPECT_EQ(score(today, me, 1)["mine"]["value"], 1);
    EXPECT_EQ(score(world, me, 1)["mine"]["value"], 8);
}

TEST_F(BackendTest, TheCoinBoardsOfTodayAndTheWorldHoldStandInsBesideThePlayers) {
    constexpr int today = 8, world = 12;
    const UserId me = newUser();
    // Adding 0 leaves the player's score as it is, so a board can be asked for again and again
    // without changing its order.
    const auto board = [&](int id) {
        return ask("leaderboard/UpdateAndGetLeaderboard.php", Json::object({{"leaderboardId", id},
                                                                            {"userId", me},
                                                                            {"value", 0},
                                                                            {"saveOrdering", "add"},
                                                                            {"top", 30},
                                                                            {"higher", 5}}));
    };
    const auto names = [](const Json& reply) {
        std::vector<std::string> all;
        for (const Json& row : reply["top"].items())
            all.push_back(row["playerName"].asString());
        return all;
    };
    for (const int id : {today, world}) {
        const Json reply = board(id);
        ASSERT_EQ(reply["top"].size(), 30u) << id;
        const std::vector<std::string> shown = names(reply);
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), shown.size()) << "no name twice";
        EXPECT_GT(reply["top"][29]["value"].asLong(), 0) << id;
        EXPECT_GT(reply["mine"]["rank"].asLong(), 30) << "a new player with no coins ranks below them";
        EXPECT_EQ(names(board(id)), shown) << "the same stand-ins, at every ask";
    }
    // Both lists are taken before the day ends, to compare with the next day's: today's board must
    // draw new names and the world's must keep them.
    const std::vector<std::string> yesterday = names(board(today));
    const std::vector<std::string> world1 = names(board(world));
    clock.advance(24 * 3600);
    EXPECT_NE(names(board(today)), yesterday) << "today's board starts afresh with new stand-ins";
    EXPECT_EQ(names(board(world)), world1);
    EXPECT_EQ(board(13)["top"].size(), 1u) << "the gem boards hold only the players who scored";
}

TEST_F(BackendTest, ConfigurationAssignsOpenTestsAndTakesTheOperatorsFile) {
    platform::DataFolder(folder.path()).write("config.json", R"({"useBots": false})");
    // The file was written while the services ran, so they are started again to take it in.
    restart();
    const Json config = ask("config/GetConfig.php", Json::parse(R"({"ABTestResult": [
        {"name": "analtyics", "result": "Off", "isResultReceived": true},
        {"name": "AdsAB", "result": "", "isResultReceived": false}]})"))["Data"];
    EXPECT_EQ(config["useBots"], false);
    // The device already has a result for the first test, so the answer leaves that one out and
    // assigns the open one alone.
    EXPECT_EQ(config["ABTestResult"].dump(), R"([{"name":"AdsAB","result":"admob_ironsource"}])");
}

TEST_F(BackendTest, EventsRunForAWeekWithSlackUnlessTheOperatorListsThem) {
    const auto schedule = [&] { return ask("config/GetConfig.php", Json::object())["Data"]["CarromEventList"]; };
    const Json first = schedule();
    ASSERT_EQ(first.size(), 3u);
    const double now = static_cast<double>(clock.utcMilliseconds() - 1000);
    // In milliseconds. The window has to reach more than this far on both sides of now, so that a
    // device whose local time is far from UTC still finds the event running.
    constexpr double hours14 = 14 * 3'600'000.0;
    for (const Json& slot : first.items()) {
        EXPECT_EQ(slot["ServerVersion"], 2);
        EXPECT_LT(slot["ServerStartTime"].asDouble(), now - hours14);
        EXPECT_GT(slot["ServerEndTime"].asDouble(), now + hours14);
    }
    clock.advance(3600);
    // Equal to the first answer although an hour has passed, so the window is not worked out from
    // the moment of the request.
    EXPECT_EQ(schedule(), first) << "a run keeps its window from request to request";

    platform::DataFolder(folder.path())
        .write("config.json",
               R"({"CarromEventList": [{"ServerVersion": 3, "ServerStartTime": 1, "ServerEndTime": 2}]})");
    restart();
    // The operator's list takes the place of the three slots altogether and is passed on as
    // written, even with times that are long over.
    EXPECT_EQ(schedule().dump(), R"([{"ServerVersion":3,"ServerStartTime":1,"ServerEndTime":2}])");
}

TEST_F(BackendTest, TheSeasonRunsAcrossRestartsUntilASettingEndsIt) {
    const auto season = [&] { return ask("config/GetConfig.php", Json::object())["Data"]; };
    const Json first = season();
    const std::int64_t now = clock.utcMilliseconds() - 1000;
    EXPECT_EQ(first["seasonID"], 56);
    EXPECT_LE(first["seasonStartTime"].asLong(), now);
    // Despite its name, this field holds the moment at which the season ends, in milliseconds, and
    // not a number of days.
    EXPECT_GT(first["seasonNoofDay"].asLong(), now);
    EXPECT_EQ(first["next_seasonID"], 57);
    restart();
    // The start has to come back the same from services that have just begun, so it cannot depend
    // on when they were started.
    EXPECT_EQ(season()["seasonStartTime"], first["seasonStartTime"]) << "a restart starts no new season";

    platform::DataFolder(folder.path()).write("config.json", R"({"seasonOver": true, "announceNextSeason": true})");
    restart();
    const Json over = season();
    // The setting moves the season's end into the past. The next season takes that same moment as
    // its start, so the two follow without a gap, and its own end lies ahead.
    EXPECT_LT(over["seasonNoofDay"].asLong(), now);
    EXPECT_EQ(over["next_season_startTime"], over["seasonNoofDay"]);
    EXPECT_GT(over["next_season_endTime"].asLong(), now);
}

TEST_F(BackendTest, ChatIsCleanedAndReportsAreKeptWithoutTheirKeys) {
    // A listed word is replaced with one star for each of its letters, and the punctuation after
    // it stays. Words are matched whole: "Dickens" keeps its letters, although a listed word might
    // be found inside it, and so does the Hindi one.
    EXPECT_EQ(ask("util/RemoveAbusiveWords.php", Json::object({{"text", "Idiots! Dickens, शाबाश"}}))["clean"],
              "******! Dickens, शाबाश");
    ask("util/FeedBackAPI.php", Json::object({{"message", "More boards"}}));
    // ask() added an id and a key to this message, and neither is kept with it.
    EXPECT_EQ(services->backend().feedback().at(0).dump(), R"({"message":"More boards"})");

    const char* fireEvent = "/com/zyndar/analyticsnew/client/profile/FireEvent.php";
    Json event = Json::object({{"appId", 15}, {"secretKey", "guess"}, {"eventName", "Game Open"}});
    // The analytics scripts have a key of their own. The event with the wrong one is refused and
    // leaves no trace: the list below holds one event, not two.
    EXPECT_EQ(services->backend().answer(fireEvent, event)["Result"], "Error");
    event.set("secretKey", services->clientConfig().settings.analyticsSecretKey);
    services->backend().answer(fireEvent, event);
    EXPECT_EQ(Json::arrayOf(services->backend().analyticsEvents()).dump(), R"([{"eventName":"Game Open"}])");
}

// In milliseconds, as Capacity and the UTC date count. The clock's advance() takes seconds, so an
// hour is 60 * 60 there.
constexpr std::int64_t hour = 60 * 60 * 1000;

// Uses up the address's whole share for the hour. The two calls go in pairs: admitNewcomer()
// throws if the share is used up, and countAdmitted() names no address, so it has to follow the
// admission that it counts.
void makeShareOf(Capacity& capacity, const char* address, std::int64_t now) {
    for (int made = 0; made < Capacity::newcomersPerHour; ++made) {
        capacity.admitNewcomer(address, now);
        capacity.countAdmitted(now);
    }
}

/// Whether the address is remembered with its share made.
bool isKept(Capacity& capacity, const char* address, std::int64_t now) {
    // An address that was forgotten has its whole share again and is admitted; one that is
    // remembered is refused. The answer means something only after makeShareOf(). The admission is
    // not counted, so asking uses up nothing of the share.
    try {
        capacity.admitNewcomer(address, now);
        return false;
    } catch (const Refusal&) {
        return true;
    }
}

TEST_F(BackendTest, OneAddressMakesItsShareOfProfilesAnHour) {
    // Calls answer() directly, because ask() passes no address. It tells whether the welcome
    // succeeded.
    const auto welcomeFrom = [&](const char* address, UserId user) {
        Json request = Json::object({{"appId", 18},
                                     {"secretKey", services->clientConfig().settings.backendSecretKey},
                                     {"userId", user},
                                     {"data", Json::object()}});
        return services->backend().answer("/com/zyndar/api/client/profile/WelcomeAPIForCarrom.php", request,
                                          address)["Result"] == "OK";
    };
    // Made through ask(), without an address, so it takes nothing from the share of 10.0.0.1.
    const UserId known = newUser();
    for (int made = 0; made < Capacity::newcomersPerHour; ++made)
        ASSERT_TRUE(welcomeFrom("10.0.0.1", -1)) << made;
    EXPECT_FALSE(welcomeFrom("10.0.0.1", -1));
    // An unknown id would be adopted as a new profile, so it counts against the share just as -1
    // does. The known profile is still welcomed, since that makes nothing.
    EXPECT_FALSE(welcomeFrom("10.0.0.1", 5000)) << "nor an id that this database never made";
    EXPECT_TRUE(welcomeFrom("10.0.0.1", known));
    EXPECT_TRUE(welcomeFrom("10.0.0.2", -1));

    // The hour is of the time that passes, not of the date that the host's clock shows.
    const std::int64_t date = clock.utcMilliseconds();
    clock.setUtcMilliseconds(date - hour);
    EXPECT_FALSE(welcomeFrom("10.0.0.1", -1)) << "the clock set back an hour";
    clock.setUtcMilliseconds(date + 24 * hour);
    EXPECT_FALSE(welcomeFrom("10.0.0.1", -1)) << "the clock set ahead a day";
    clock.setUtcMilliseconds(date);
    // Setting the date moved no monotonic time, so 3,599 seconds have now passed since the share
    // was used. One more makes the hour full.
    clock.advance(60 * 60 - 1);
    EXPECT_FALSE(welcomeFrom("10.0.0.1", -1));
    clock.advance(1);
    EXPECT_TRUE(welcomeFrom("10.0.0.1", -1));
}

TEST_F(BackendTest, ASignUpThatFailsCostsNoShareAndNoCrowdOfAddressesKeepsANewOneOut) {
    const auto welcomeFrom = [&](const std::string& address, const Json& local) {
        Json request = Json::object({{"appId", 18},
                                     {"secretKey", services->clientConfig().settings.backendSecretKey},
                                     {"userId", -1},
                                     {"data", local}});
        return services->backend().answer("/com/zyndar/api/client/profile/WelcomeAPIForCarrom.php", request,
                                          address)["Result"] == "OK";
    };
    // Runs once more than the share allows. If failed sign-ups counted, the sound one after the
    // loop would be refused.
    for (int failed = 0; failed <= Capacity::newcomersPerHour; ++failed)
        ASSERT_FALSE(welcomeFrom("10.0.0.3", "not a profile"));
    EXPECT_TRUE(welcomeFrom("10.0.0.3", Json::object()));

    // A database of its own, so that the running backend's counts do not mix with those made here.
    Database database(folder.path() / "addresses.sqlite",
                      {.applicationId = 1, .makeTables = [](Database&) {}, .tableOfEveryVersion = "none"});
    Capacity capacity(database);
    // Fills the memory with as many addresses as it may hold, each with one newcomer and all at
    // time 0.
    for (std::size_t address = 0; address < Capacity::mostAddresses; ++address) {
        capacity.admitNewcomer(fmt::format("10.1.{}", address), 0);
        capacity.countAdmitted(0);
    }
    // The memory is full, yet a new address is let in; an older one makes room for it.
    EXPECT_NO_THROW(capacity.admitNewcomer("10.2.0.1", 1));
    capacity.countAdmitted(1);
    // The second new address uses up its share while the memory is still full. It is refused
    // afterwards, so arriving late in a crowd does not win an address a fresh count.
    for (int made = 0; made < Capacity::newcomersPerHour; ++made) {
        capacity.admitNewcomer("10.2.0.2", 2);
        capacity.countAdmitted(2);
    }
    EXPECT_THROW(capacity.admitNewcomer("10.2.0.2", 3), Refusal) << "an address that is kept keeps its count";
}

// Of more addresses than are kept, the one whose hour began first goes: not the first by address, nor the first to
// come, since an address's hour begins again once it is over.
TEST_F(BackendTest, OfTooManyAddressesTheOneWhoseHourBeganFirstIsForgotten) {
    Database database(folder.path() / "addresses.sqlite",
                      {.applicationId = 1, .makeTables = [](Database&) {}, .tableOfEveryVersion = "none"});
    // The second argument lowers the number of addresses kept to three, so the fourth already
    // pushes one out.
    Capacity capacity(database, 3);
    const auto makeShare = [&](const char* address, std::int64_t now) { makeShareOf(capacity, address, now); };
    const auto kept = [&](const char* address, std::int64_t now) { return isKept(capacity, address, now); };
    // The hours begin out of the addresses' own order, so that dropping the lowest address would
    // give a different result from dropping the oldest hour.
    makeShare("10.0.0.9", 0);
    makeShare("10.0.0.1", 10);
    makeShare("10.0.0.5", 20);
    makeShare("10.0.0.7", 30);
    EXPECT_FALSE(kept("10.0.0.9", 40));
    for (const char* address : {"10.0.0.1", "10.0.0.5", "10.0.0.7"})
        EXPECT_TRUE(kept(address, 40)) << address;

    makeShare("10.0.0.1", hour + 10);
    makeShare("10.0.0.3", hour + 11);
    EXPECT_FALSE(kept("10.0.0.5", hour + 12)) << "its hour runs, but began before the others'";
    for (const char* address : {"10.0.0.7", "10.0.0.1", "10.0.0.3"})
        EXPECT_TRUE(kept(address, hour + 12)) << address;
}

// The backend counts on a clock that never goes back; of a time that does, its share stays used and the address keeps
// its place among the oldest.
TEST_F(BackendTest, ATimeBeforeAnAddressesHourBeganIsWithinThatHour) {
    Database database(folder.path() / "addresses.sqlite",
                      {.applicationId = 1, .makeTables = [](Database&) {}, .tableOfEveryVersion = "none"});
    Capacity capacity(database, 3);
    makeShareOf(capacity, "10.0.0.1", hour);
    makeShareOf(capacity, "10.0.0.2", hour + 10);
    // Time 0 lies before this address's hour began. The share still counts as used and no new hour
    // starts.
    EXPECT_TRUE(isKept(capacity, "10.0.0.1", 0));
    for (const std::int64_t now : {hour + 20, std::int64_t{0}}) {
        capacity.admitNewcomer("10.0.0.3", now);
        capacity.countAdmitted(now);
    }
    makeShareOf(capacity, "10.0.0.4", hour + 30);
    EXPECT_FALSE(isKept(capacity, "10.0.0.1", hour + 40)) << "its hour began first, and it is forgotten";
    for (const char* address : {"10.0.0.2", "10.0.0.4"})
        EXPECT_TRUE(isKept(capacity, address, hour + 40)) << address;
}

TEST_F(BackendTest, EveryRecordIsBoundedInSize) {
    const UserId user = newUser();
    const auto text = [](std::size_t kilobytes) { return std::string(kilobytes * 1024, 'x'); };
    const auto refused = [](const Json& reply) { return reply["Result"] == "Error"; };

    EXPECT_TRUE(refused(ask("util/FeedBackAPI.php", Json::object({{"message", text(17)}}))));
    EXPECT_FALSE(refused(ask("util/FeedBackAPI.php", Json::object({{"message", text(15)}}))));
    // One message was refused and one kept, so a record that is too large leaves nothing behind.
    EXPECT_EQ(services->backend().feedback().size(), 1u);

    const Json analytics = Json::object(
        {{"appId", 15}, {"secretKey", services->clientConfig().settings.analyticsSecretKey}, {"deviceId", text(17)}});
    EXPECT_TRUE(refused(
        services->backend().answer("/com/zyndar/analyticsnew/client/profile/CreateProfileAnalytics.php", analytics)));
    EXPECT_TRUE(services->backend().analyticsProfiles().empty());

    EXPECT_TRUE(refused(ask("profile/UpdateProfile.php", Json::object({{"userId", user}, {"note", text(65)}}))));
    // The update was refused as a whole; the note was not cut down to fit.
    EXPECT_FALSE(profileOf(user)["Data"].has("note"));
    EXPECT_TRUE(
        refused(ask("leaderboard/UpdateAndGetLeaderboard.php",
                    Json::object({{"leaderboardId", 1}, {"userId", user}, {"value", 5}, {"playerName", text(17)}}))));

    const std::string large = text(257);
    EXPECT_TRUE(refused(store(user, Json::array({document("StrikerData", large.c_str())}))));
    // Thirty-two documents fill the profile. The large one refused above does not count among
    // them, or the last of these would fail.
    for (int key = 0; key < 32; ++key)
        EXPECT_FALSE(refused(store(user, Json::array({document(fmt::format("D{}", key).c_str(), "{}")}))));
    EXPECT_TRUE(refused(store(user, Json::array({document("OneTooMany", "{}")}))));
    // Writing a key that is already stored replaces its document and adds none, so it passes even
    // when the profile is full.
    EXPECT_FALSE(refused(store(user, Json::array({document("D0", "{\"again\":1}")}))));
}

} // namespace
} // namespace services

namespace services {
namespace {

class LeagueTest : public BackendTest {
protected:
    // Asks for the player's league table, reporting the coins that the device holds. With the
    // defaults it reports 0, which puts the player below rivals who have some.
    Json league(UserId user, const char* script = "GetLeagueLeaderboard.php", std::int64_t coins = 0) {
        return ask(std::string("leaderboard/") + script, Json::object({{"userId", user},
                                                                       {"Name", "Me"},
                                                                       {"XP", 3},
                                                                       {"AvatarId", 2},
                                                                       {"imgUrl", ""},
                                                                       {"LastRank", 100},
                                                                       {"Coins", coins},
                                                                       {"LeagueId", 1}}));
    }
    // Lists the names in the order of the rows, the player's own "Me" included.
    static std::vector<std::string> names(const Json& reply) {
        std::vector<std::string> all;
        for (const Json& row : reply["Leaderboard"].items())
            all.push_back(row["Name"].asString());
        return all;
    }
};

TEST_F(LeagueTest, ATableHasEveryRankOnceTheOwnRowAndRivalsWithinTheBand) {
    const UserId user = newUser();
    const Json first = league(user);
    EXPECT_EQ(first["EnrolledInNewLeague"].asString(), "true");
    EXPECT_EQ(first["LeagueResult"].asString(), "Not Available");
    // A reference into the reply, which therefore has to outlive the loop and the checks that
    // follow.
    const Json::Array& rows = first["Leaderboard"].items();
    ASSERT_EQ(rows.size(), std::size_t{Leagues::placesPerLeague});
    std::set<std::string> distinct;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]["Rank"].toInt(), static_cast<int>(i) + 1);
        // "Me" goes in with the others, so the count below also shows that no rival has the
        // player's name.
        distinct.insert(rows[i]["Name"].asString());
        if (rows[i]["Name"] != "Me") {
            EXPECT_GT(rows[i]["Coins"].toLong(), 0);
            EXPECT_TRUE(rows[i]["XP"].asInt() >= 1 && rows[i]["XP"].asInt() <= 5);
            EXPECT_TRUE(rows[i]["avatarId"].asInt() >= 0 && rows[i]["avatarId"].asInt() < 15);
        }
    }
    EXPECT_EQ(distinct.size(), rows.size());
    // Each rival has more than 0 coins and the player has none, so the own row comes last.
    EXPECT_EQ(first["MyRank"].toInt(), Leagues::placesPerLeague);
    EXPECT_EQ(rows.back()["Name"].asString(), "Me");
    EXPECT_GT(first["LeagueEndTime"].toLong(), first["CurrentTime"].toLong());

    // The same rivals on a restart; enrolment is told once; coins move the player up.
    restart();
    const Json again = league(user, "UpdateLeague.php", 100'000);
    EXPECT_EQ(names(again).front(), "Me");
    EXPECT_EQ(again["MyRank"].toInt(), 1);
    EXPECT_EQ(again["UserPromoted"].asString(), "true");
    EXPECT_EQ(again["EnrolledInNewLeague"].asString(), "false");
    // The player's row is taken out and the rest sorted, because the comparison is about who the
    // rivals are and not where they stand now.
    std::vector<std::string> rivals = names(first), laterRivals = names(again);
    std::erase(rivals, "Me");
    std::erase(laterRivals, "Me");
    std::ranges::sort(rivals);
    std::ranges::sort(laterRivals);
    EXPECT_EQ(rivals, laterRivals);
}

TEST_F(LeagueTest, AnEndedLeagueRollsOverOnceAndItsResultWaitsUntilSettled) {
    const UserId leader = newUser();
    const UserId idle = newUser();
    // The two players end at opposite places: 100,000 coins put one first, and 0 coins put the
    // other last.
    league(leader, "UpdateLeague.php", 100'000);
    league(idle);
    // Ends the running leagues without moving the clock, so each player's next request meets a
    // league that is over.
    services->backend().endLeagues();

    const Json promoted = league(leader);
    // This request settles the old league and enrols the player in the next one up. The reply
    // holds both: the rank and index of the league that ended, and the end time of the new one,
    // already running.
    EXPECT_EQ(promoted["LeagueResult"].asString(), "Available");
    EXPECT_EQ(promoted["LeagueRank"].toInt(), 1);
    EXPECT_EQ(promoted["OldLeagueIndex"].toInt(), 1);
    EXPECT_EQ(promoted["NewLeagueIndex"].toInt(), 2);
    EXPECT_EQ(promoted["EnrolledInNewLeague"].asString(), "true");
    EXPECT_GT(promoted["LeagueEndTime"].toLong(), promoted["CurrentTime"].toLong());
    EXPECT_EQ(profileOf(leader)["Data"]["LeagueResult"].asString(), "Available");

    // Asked again before the device has taken the result. It is still offered and still leads to
    // league 2; a second rollover would show 3.
    const Json stillWaiting = league(leader);
    EXPECT_EQ(stillWaiting["LeagueResult"].asString(), "Available");
    EXPECT_EQ(stillWaiting["NewLeagueIndex"].toInt(), 2);
    // The device settles the result by writing this field to its profile, and the league's replies
    // follow it from then on.
    ask("profile/UpdateProfile.php", Json::object({{"userId", leader}, {"LeagueResult", "Not Available"}}));
    EXPECT_EQ(league(leader)["LeagueResult"].asString(), "Not Available");

    // Last of the lowest league stays in it.
    const Json last = league(idle);
    // Below the first league there is none, so the last place leads back to league 1.
    EXPECT_EQ(last["LeagueRank"].toInt(), Leagues::placesPerLeague);
    EXPECT_EQ(last["NewLeagueIndex"].toInt(), 1);
}

} // namespace
} // namespace services
