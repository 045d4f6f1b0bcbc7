/*
 * Exercises the backend's friendships, gifts and push messages in process, with no server or HTTP
 * between. A fixture helper builds a Json request, `ask` adds the app id and secret and hands it
 * to the backend, and the test reads the Json reply. State lives in an SQLite file in a temporary
 * folder, so a request sees what those before it changed and the order of a test's steps matters.
 * Time is a simulated clock that a test moves by hand. The tests about indexes also open the
 * database file directly, to ask SQLite how it would run a query.
 */
#include "platform/clock.h"
#include "services/backend/backend.h"
#include "services/local_services.h"
#include "services/mailbox_key.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace services {
namespace {

/// How SQLite would carry out `query` in `file`, a line for each step.
std::string planOf(const std::filesystem::path& file, const char* query) {
    sqlite3* connection = nullptr;
    sqlite3_stmt* statement = nullptr;
    std::string plan;
    // If opening or preparing fails, the loop is skipped and the plan stays empty, so a test that
    // looks for an index name in it fails.
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(connection, fmt::format("EXPLAIN QUERY PLAN {}", query).c_str(), -1, &statement, nullptr) ==
            SQLITE_OK) {
        // Column 3 of EXPLAIN QUERY PLAN is the readable detail, which names the index or key
        // used.
        while (sqlite3_step(statement) == SQLITE_ROW)
            plan += fmt::format("{}\n", reinterpret_cast<const char*>(sqlite3_column_text(statement, 3)));
    }
    // The statement goes first, as sqlite3_close refuses a connection that still has one. Both
    // calls accept null, and a failed open can still leave a handle to close.
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return plan;
}

// Holds one backend over one folder for the length of a test. The helpers hand back replies
// unchecked, errors included, so that a test can expect a refusal.
class SocialTest : public testing::Test {
protected:
    Json ask(const std::string& script, Json request) {
        // The secret comes from the running services' own config, so `services` must hold a value
        // here: no asking between a reset and the next emplace.
        request.set("appId", 18).set("secretKey", services->clientConfig().settings.backendSecretKey);
        return services->backend().answer("/com/zyndar/api/client/" + script, request);
    }
    // A user of -1 asks for a new profile, as in newUser. With an existing id, the reply carries
    // that player's friends and gifts beside the profile.
    Json welcome(UserId user, const char* mailboxKey = "") {
        const Json local = Json::object({{"playerName", "P"}, {"mailboxKey", mailboxKey}});
        return ask("profile/WelcomeAPIForCarrom.php", Json::object({{"userId", user}, {"data", local}}));
    }
    UserId newUser(const char* mailboxKey = "") {
        return welcome(-1, mailboxKey)["Data"]["Profile"]["Data"]["userId"].asLong();
    }

    Json friends(UserId user) { return ask("social/FetchCustomFriendsProfiles.php", Json::object({{"userId", user}})); }
    // `other` is Json because adding and approving send a single id, while unfriending sends an
    // array of them.
    Json befriend(const char* script, UserId user, Json other) {
        return ask(script, Json::object({{"userId", user}, {"friendId", std::move(other)}}));
    }
    // The amount is Json so that a test can forge it, as with a negative number or a text.
    Json gift(UserId from, UserId to, int kind, Json amount) {
        return ask("profile/SendGift.php",
                   Json::object({{"userId", from},
                                 {"toUserId", Json::array({to})},
                                 {"giftId", kind},
                                 {"giftOtherInformation", Json::object({{"giftAmount", std::move(amount)}})}}));
    }
    Json gifts(UserId user) { return ask("profile/ReceiveGifts.php", Json::object({{"userId", user}}))["gifts"]; }
    Json consume(UserId user, Json ids) {
        return ask("profile/ConsumeGift.php", Json::object({{"userId", user}, {"giftAutoIds", std::move(ids)}}));
    }
    /// A device's claim of one gift, under its key.
    Json claim(UserId user, std::int64_t gift, Json key) {
        return ask(
            "profile/ConsumeGift.php",
            Json::object({{"userId", user}, {"giftAutoIds", Json::array({gift})}, {"claimKey", std::move(key)}}));
    }

    support::TemporaryFolder folder;
    platform::SimulatedClock clock;
    // Declared after the folder and the clock because it is built from both, and so is also
    // destroyed before them.
    std::optional<LocalServices> services{std::in_place, folder.path(), clock};
};

// Follows one friendship from request to end. Either player may end it: here it is b, who had
// received the request.
TEST_F(SocialTest, ARequestWaitsUntilApprovedAndEitherSideCanEndIt) {
    const UserId a = newUser(), b = newUser();
    // Three refusals before any request exists: befriending oneself, befriending an id that nobody
    // has, and approving what was not asked for.
    EXPECT_EQ(befriend("social/AddCustomFriends.php", a, a)["Result"], "Error");
    EXPECT_EQ(befriend("social/AddCustomFriends.php", a, 999'999)["Result"], "Error");
    EXPECT_EQ(befriend("social/ApproveCustomFriends.php", b, a)["Result"], "Error");
    EXPECT_EQ(befriend("social/AddCustomFriends.php", a, b)["Result"], "OK");
    // A waiting request shows up with the player who must approve it, and not with the one who
    // sent it.
    EXPECT_EQ(friends(b)["unapproved"][0]["userId"], a);
    EXPECT_EQ(friends(a)["unapproved"].size(), 0u);

    EXPECT_EQ(befriend("social/ApproveCustomFriends.php", b, a)["Result"], "OK");
    EXPECT_EQ(friends(a)["approved"][0]["userId"], b);
    EXPECT_EQ(friends(b)["approved"][0]["playerName"], "P");
    EXPECT_EQ(friends(b)["unapproved"].size(), 0u);
    // The welcome reply repeats the friend list and the gifts, so a device has both right after
    // signing in.
    const Json welcomed = welcome(a)["Data"];
    EXPECT_EQ(welcomed["FetchCustomFriendsProfiles"]["approved"][0]["userId"], b);
    EXPECT_EQ(welcomed["ReceiveGifts"]["gifts"].size(), 0u);

    EXPECT_EQ(befriend("social/UnfriendCustomFriends.php", b, Json::array({a}))["Result"], "OK");
    EXPECT_EQ(friends(a)["approved"].size(), 0u);
}

// Checks the limits on what may be sent, then that a gift can be taken by its receiver alone and
// that coins cannot be taken twice.
TEST_F(SocialTest, AGiftPaysOnceAndOnlyWithinItsBounds) {
    const UserId a = newUser(), b = newUser();
    befriend("social/AddCustomFriends.php", a, b);
    befriend("social/ApproveCustomFriends.php", b, a);
    // Kind 1 takes whole numbers from above 0 up to 500: 501 is refused here and 500 accepted
    // below. The text "500" is refused although its digits are in range.
    for (const Json& forged : {Json(-500), Json(0), Json(501), Json(99'999), Json("500")})
        EXPECT_EQ(gift(a, b, 1, forged)["Result"], "Error") << forged.dump();
    // Kind 2 ends at 50, so 51 fails here and 50 passes below. Kind 7 is refused even with an
    // amount of 1.
    EXPECT_EQ(gift(a, b, 2, 51)["Result"], "Error");
    EXPECT_EQ(gift(a, b, 7, 1)["Result"], "Error");
    EXPECT_EQ(gift(a, b, 1, 500)["Result"], "OK");
    EXPECT_EQ(gift(a, b, 3, 0)["Result"], "OK");
    EXPECT_EQ(gift(a, b, 2, 50)["Result"], "OK");

    const Json pending = gifts(b);
    // The refused gifts left nothing behind: just the three accepted ones wait, in the order they
    // were sent.
    ASSERT_EQ(pending.size(), 3u);
    const std::int64_t coins = pending[0]["giftAutoId"].asLong();
    const std::int64_t challenge = pending[1]["giftAutoId"].asLong();
    EXPECT_LT(coins, challenge);
    EXPECT_EQ(pending[0]["fromUserId"], a);
    EXPECT_EQ(pending[0]["giftOtherInformation"]["giftAmount"], 500);

    // The sender knows the gift's id but is not its receiver, so the gift stays for b to consume.
    EXPECT_EQ(consume(a, Json::array({coins}))["Result"], "Error");
    EXPECT_EQ(consume(b, Json::array({coins, challenge}))["Result"], "OK");
    // Repeating a consume without a key is an error for coins but is accepted for the kind 3 gift
    // below, which carries an amount of 0.
    EXPECT_EQ(consume(b, Json::array({coins}))["Result"], "Error");
    EXPECT_EQ(consume(b, Json::array({challenge}))["Result"], "OK");
    EXPECT_EQ(consume(b, Json::array())["Result"], "OK");
    // Three gifts less the two consumed leaves the one of kind 2. The empty list before this was
    // accepted and changed nothing.
    EXPECT_EQ(gifts(b).size(), 1u);
}

// Two devices of one player claim a gift, each under a key of its own; a device of an older version sends none.
TEST_F(SocialTest, AClaimsRepeatIsAnsweredAsItWasAndAnotherDevicesIsRefused) {
    constexpr std::int64_t day = 24 * 3600;
    const UserId a = newUser(), b = newUser();
    befriend("social/AddCustomFriends.php", a, b);
    befriend("social/ApproveCustomFriends.php", b, a);
    gift(a, b, 1, 500);
    // A gift of kind 100 needs no friendship: both senders are new players whom b has not
    // befriended. The replies are not looked at here, but a refusal would show in the count of
    // three below.
    gift(newUser(), b, 100, 0);
    gift(newUser(), b, 100, 0);
    const Json pending = gifts(b);
    ASSERT_EQ(pending.size(), 3u);
    const std::int64_t coins = pending[0]["giftAutoId"].asLong(), invitation = pending[1]["giftAutoId"].asLong(),
                       older = pending[2]["giftAutoId"].asLong();
    // Folds a reply into one number, 200 for OK and otherwise the reply's own Code, so that the
    // table can hold a single expected answer.
    const auto code = [](const Json& reply) { return reply["Result"] == "OK" ? 200 : reply["Code"].asInt(); };

    // One step of the story below. The steps share the backend and the clock, so moving a row
    // changes what the later ones should expect.
    struct Ask {
        const char* what;
        std::int64_t gift;
        Json key; ///< none for a device that sends none
        int answer;
        double daysLater = 0;
        bool byAnotherPlayer = false;
    };
    // The key that claimed first is remembered with the gift: "phone" gets 200 again, while
    // "tablet" gets 409. The days add up, so the repeat after 2 days is still known, but the one
    // 30 days later, at day 32, gets 404.
    const Ask asks[] = {
        {"a key longer than 64 bytes", coins, std::string(65, 'k'), 400},
        {"a key that is no text", coins, 7, 400},
        {"the first claim", coins, "phone", 200},
        {"its repeat", coins, "phone", 200},
        {"another device's", coins, "tablet", 409},
        {"one without a key, as before", coins, Json(), 404},
        {"the first claim of the invitation", invitation, "phone", 200},
        {"another device's", invitation, "tablet", 409},
        {"one without a key, as before", invitation, Json(), 200},
        {"a keyless consume first", older, Json(), 200},
        {"then a claim, which cannot be that one", older, "phone", 409},
        {"a repeat once the gift's record is gone", coins, "phone", 200, 2},
        {"another device's then", coins, "tablet", 409},
        {"a repeat a month on, when no claim is remembered", coins, "phone", 404, 30},
        {"a gift of another player", invitation, "phone", 404, 0, true},
    };
    for (const Ask& each : asks) {
        // daysLater counts from the previous row, not from the start, as advance adds to the
        // clock.
        clock.advance(each.daysLater * day);
        const UserId user = each.byAnotherPlayer ? a : b;
        // A row without a key must leave claimKey out of the request altogether, which is what
        // `consume` does.
        const Json reply =
            each.key.exists() ? claim(user, each.gift, each.key) : consume(user, Json::array({each.gift}));
        EXPECT_EQ(code(reply), each.answer) << each.what << ": " << reply.dump();
    }
    EXPECT_EQ(gifts(b).size(), 0u);
}

// Every consume of a claim looks its gift up and drops the player's old claims.
TEST_F(SocialTest, AClaimIsFoundAndExpiresByAnIndex) {
    const std::filesystem::path file = folder.path() / "backend.sqlite";
    newUser();
    // SQLite's wording for a look-up by row id, which needs no separate index.
    EXPECT_THAT(planOf(file, Social::claimOfGiftQuery), testing::HasSubstr("USING INTEGER PRIMARY KEY"));
    // The text starts at INDEX so that it also matches when SQLite reports a COVERING INDEX.
    EXPECT_THAT(planOf(file, Social::expiredClaimsQuery), testing::HasSubstr("INDEX gift_claims_by_receiver"));
}

// Only the receiver's mailbox key takes the messages out, and numbers in the pushed data arrive as
// texts.
TEST_F(SocialTest, PushesWaitInTheReceiversMailboxAsTexts) {
    const std::string tokenB = pushTokenOf("key-b");
    const UserId a = newUser("key-a"), b = newUser("key-b");
    const Json data = Json::object({{"senderId", a}, {"senderName", "A"}, {"pushType", 2}});
    EXPECT_EQ(ask("social/SendPushNotification.php", Json::object({{"userId", b}, {"additionalData", data}}))["Result"],
              "OK");
    const auto take = [&](const std::string& key) {
        return ask("social/TakePushMessages.php", Json::object({{"key", key}}))["messages"];
    };
    // The token is on friend cards and in every push: it opens no mailbox.
    EXPECT_EQ(take(tokenB).size(), 0u);
    EXPECT_EQ(take("key-a").size(), 0u);
    // The doubled braces are fmt's escape for single ones. The number 2 sent as pushType comes
    // back as "2", and the sender's id as text too.
    EXPECT_EQ(take("key-b").dump(), fmt::format(R"([{{"senderId":"{}","senderName":"A","pushType":"2"}}])", a));
    // Taking empties the mailbox, so a second poll finds nothing.
    EXPECT_EQ(take("key-b").size(), 0u);
    EXPECT_EQ(take("").size(), 0u);
}

// A device polls about once a second: its look-up must not read every profile.
TEST_F(SocialTest, APollFindsItsMailboxByAnIndexAlsoInAFileFromBeforeTheIndex) {
    const std::filesystem::path file = folder.path() / "backend.sqlite";
    const UserId a = newUser("key-a");
    const auto push = [&](int n) {
        ask("social/SendPushNotification.php",
            Json::object({{"userId", a}, {"additionalData", Json::object({{"n", n}})}}));
    };
    const auto take = [&](const char* key) {
        return ask("social/TakePushMessages.php", Json::object({{"key", key}}))["messages"].dump();
    };
    const auto usesIndex = testing::HasSubstr("USING INDEX profiles_by_push_token");
    EXPECT_THAT(planOf(file, Profiles::pushTokenOwnersQuery), usesIndex);

    push(1);
    // The services must let go of the file before the index is dropped, so that the next start
    // meets it as an older file. Push 1 waits in it meanwhile and must survive.
    services.reset();
    sqlite3* older = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &older), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(older, "DROP INDEX profiles_by_push_token", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(older);
    // Shows that the drop worked; otherwise finding the index after the restart would prove
    // nothing.
    ASSERT_THAT(planOf(file, Profiles::pushTokenOwnersQuery), testing::Not(usesIndex));
    // Starting on the same folder has to put the index back, with the profile that is already in
    // the file.
    services.emplace(folder.path(), clock);
    EXPECT_THAT(planOf(file, Profiles::pushTokenOwnersQuery), usesIndex);
    EXPECT_EQ(take("key-a"), R"([{"n":"1"}])");

    // The index follows the token when the device's key changes.
    ask("profile/UpdateProfile.php", Json::object({{"userId", a}, {"mailboxKey", "key-b"}}));
    // Sent after the key change, so it must wait under key-b, with nothing left to find under
    // key-a.
    push(2);
    EXPECT_EQ(take("key-a"), "[]");
    EXPECT_EQ(take("key-b"), R"([{"n":"2"}])");
}

// Gives a player a friend, a gift and a waiting push, then deletes the profile and looks for
// leftovers.
TEST_F(SocialTest, ADeletedProfileLeavesNoFriendshipGiftOrMessage) {
    const UserId a = newUser("key-a"), b = newUser();
    befriend("social/AddCustomFriends.php", a, b);
    befriend("social/ApproveCustomFriends.php", b, a);
    gift(b, a, 1, 10);
    ask("social/SendPushNotification.php",
        Json::object({{"userId", a}, {"additionalData", Json::object({{"pushType", 1}})}}));
    ask("profile/DeleteProfile.php", Json::object({{"userId", a}}));
    EXPECT_EQ(friends(b)["approved"].size(), 0u);
    // The old id is not quietly given a new profile: the Profile part of the welcome carries Code
    // 209.
    EXPECT_EQ(welcome(a)["Data"]["Profile"]["Code"], 209);
    // The push sent before the deletion was not taken by anyone, so an empty mailbox here means
    // that it went with the profile.
    EXPECT_EQ(ask("social/TakePushMessages.php", Json::object({{"key", "key-a"}}))["messages"].size(), 0u);
}

} // namespace
} // namespace services
