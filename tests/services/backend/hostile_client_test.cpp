// A client that forges its requests, against the real carrom-services over HTTPS. The protocol proves nobody's
// identity, but within it the server keeps its own promises: each forged request below is refused and changes nothing.

#include "platform/cipher.h"
#include "platform/compression.h"
#include "platform/data_folder.h"
#include "services/backend/real_services.h"
#include "services/mailbox_key.h"

#include <algorithm>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace services {
namespace {

constexpr int Coins = 1, Gems = 2, Challenge = 3, Invite = 100;

class HostileClient : public RealServices {
protected:
    Json gift(UserId from, Json to, int kind, Json details) {
        return game("profile/SendGift.php", Json::object({{"userId", from},
                                                          {"toUserId", std::move(to)},
                                                          {"giftId", kind},
                                                          {"giftOtherInformation", std::move(details)}}));
    }
    static Json coins(int amount) { return Json::object({{"giftAmount", amount}, {"playerName", "A"}}); }
    Json pending(UserId user) { return game("profile/ReceiveGifts.php", Json::object({{"userId", user}}))["gifts"]; }

    /// Documents of `bytes` each under the keys `first`, `first`1, ...
    Json store(UserId user, const std::string& first, int count, std::size_t bytes) {
        const std::string data(bytes, 'd');
        Json documents = Json::array();
        for (int d = 0; d < count; ++d)
            documents.push(Json::object({{"key", d == 0 ? first : fmt::format("{}{}", first, d)},
                                         {"data", data},
                                         {"checksum", std::to_string(platform::crc32(data))}}));
        return game("storage/StoreData.php", Json::object({{"userId", user}, {"data", std::move(documents)}}));
    }
    std::int64_t fileSize() const {
        return static_cast<std::int64_t>(std::filesystem::file_size(folder.path() / "backend.sqlite"));
    }
    /// The services again, with a file of at most `megabytes`.
    void boundTo(int megabytes) {
        stop();
        platform::DataFolder(folder.path())
            .write("config.json", Json::object({{"databaseMegabytes", megabytes}}).dump());
        start();
    }
    /// A profile within the last part's share.
    static Json smallProfile() {
        return Json::object({{"playerName", "S"}, {"story", std::string(12 * kilobyte, 's')}});
    }
    UserId smallPlayer() { return welcome(-1, smallProfile())["Data"]["Profile"]["Data"]["userId"].asLong(); }
    /// Made-up players store `count` documents of `bytes` a request, until one is refused: its reply.
    Json fillWithDocuments(int count, std::size_t bytes) {
        for (int player = 0; player < 100; ++player) {
            const UserId madeUp = smallPlayer();
            for (int request = 0; request < 32 / count; ++request) {
                Json reply = store(madeUp, fmt::format("K{}_", request), count, bytes);
                if (refused(reply))
                    return reply;
            }
        }
        ADD_FAILURE() << "the file took every request";
        return {};
    }
    /// Made-up players sign up with small profiles and save a little, until one of them is refused: its reply. With
    /// `saving` false, they only sign up.
    Json fillWithNewPlayers(bool saving) {
        for (int player = 0; player < 100; ++player) {
            Json reply = welcome(-1, smallProfile());
            if (!refused(reply) && saving)
                reply = store(reply["Data"]["Profile"]["Data"]["userId"].asLong(), "Boards", 1, 48 * kilobyte);
            if (refused(reply))
                return reply;
        }
        ADD_FAILURE() << "the file took every player";
        return {};
    }
    /// A message of a kilobyte: a few of them fill a page.
    Json push(UserId receiver) {
        return game("social/SendPushNotification.php",
                    Json::object({{"userId", receiver},
                                  {"additionalData", Json::object({{"senderName", std::string(1000, 'A')}})}}));
    }

    static constexpr std::size_t kilobyte = 1024;
};

/// What every refusal for room reads, whichever part of the file is full.
void expectRoomRefusal(const Json& reply, const char* what) {
    EXPECT_EQ(reply["Code"], 403) << what << ": " << reply["Result"].asString() << " " << reply["Message"].asString();
    EXPECT_THAT(reply["Message"].asString(), testing::StartsWith("the database is full for this request")) << what;
}

TEST_F(HostileClient, ForgedGiftsAreRefusedAndNothingOfThemIsStored) {
    const UserId a = newPlayer(), b = newPlayer(), stranger = newPlayer();
    befriend(a, b);
    Json many = Json::array();
    for (int i = 0; i < 5000; ++i)
        many.push(b);
    Json fiveFriends = Json::array();
    for (int i = 0; i < 5; ++i) {
        const UserId other = newPlayer();
        befriend(a, other);
        fiveFriends.push(other);
    }
    Json sixFriends = fiveFriends;
    sixFriends.push(b);

    const std::pair<Json, const char*> forged[] = {
        {gift(a, Json::array({a}), Coins, coins(500)), "to oneself"},
        {gift(a, Json::array({stranger}), Coins, coins(500)), "to a stranger"},
        {gift(a, Json::array({b, stranger}), Coins, coins(500)), "to a friend and a stranger"},
        {gift(a, std::move(many), Coins, coins(500)), "to one friend 5,000 times"},
        {gift(a, Json::array({b, b}), Coins, coins(500)), "to one friend twice"},
        {gift(a, sixFriends, Gems, coins(1)), "to six friends at once"},
        {gift(a, Json::array({b}), Coins, coins(501)), "more than the screen offers"},
        {gift(a, Json::array(), Coins, coins(500)), "to nobody"},
    };
    for (const auto& [reply, what] : forged)
        EXPECT_TRUE(refused(reply)) << what;
    EXPECT_EQ(pending(b).size(), 0u);
    EXPECT_EQ(pending(stranger).size(), 0u);

    // A friend takes one gift of each kind a day; the second of the day is refused.
    EXPECT_FALSE(refused(gift(a, Json::array({b}), Coins, coins(500))));
    EXPECT_FALSE(refused(gift(a, Json::array({b}), Gems, coins(50))));
    EXPECT_TRUE(refused(gift(a, Json::array({b}), Coins, coins(500))));
    const Json waiting = pending(b);
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_FALSE(
        refused(game("profile/ConsumeGift.php",
                     Json::object({{"userId", b}, {"giftAutoIds", Json::array({waiting[0]["giftAutoId"]})}}))));
    EXPECT_TRUE(refused(gift(a, Json::array({b}), Coins, coins(500)))) << "consuming it does not end the day";
    EXPECT_EQ(pending(b).size(), 1u);

    // Up to five friends in one request; challenges between friends as often as the game sends them.
    EXPECT_FALSE(refused(gift(a, fiveFriends, Gems, coins(1))));
    EXPECT_FALSE(refused(gift(a, Json::array({b}), Challenge, coins(0))));
    EXPECT_FALSE(refused(gift(a, Json::array({b}), Challenge, coins(0))));
    EXPECT_TRUE(refused(gift(stranger, Json::array({b}), Challenge, coins(0))));
}

TEST_F(HostileClient, AnInvitationPaysOnlyANewPlayerOnceAndNeverHimself) {
    const UserId inviter = newPlayer();
    const UserId invitee = newPlayer();
    const auto thank = [&](UserId from, UserId to) {
        return gift(from, Json::array({to}), Invite, Json::object({{"userId", from}, {"playerName", "N"}}));
    };
    EXPECT_TRUE(refused(thank(invitee, invitee))) << "himself";
    EXPECT_TRUE(refused(gift(invitee, Json::array({inviter, newPlayer()}), Invite, Json::object()))) << "two at once";
    EXPECT_FALSE(refused(thank(invitee, inviter)));
    EXPECT_TRUE(refused(thank(invitee, inviter))) << "again";
    EXPECT_TRUE(refused(thank(invitee, newPlayer()))) << "another inviter";

    // An id from before this database is no new player.
    ASSERT_FALSE(refused(welcome(5000)["Data"]["Profile"]));
    EXPECT_TRUE(refused(thank(5000, inviter)));

    // One inviter is paid for ten new players a day.
    for (int joined = 1; joined < 10; ++joined)
        EXPECT_FALSE(refused(thank(newPlayer(), inviter))) << joined;
    EXPECT_TRUE(refused(thank(newPlayer(), inviter)));
    EXPECT_EQ(pending(inviter).size(), 10u);
}

TEST_F(HostileClient, ATokenOpensNoMailboxAndFollowsOnlyTheKeyThatMakesIt) {
    const std::string key = platform::secureRandomHex(32), otherKey = platform::secureRandomHex(32);
    const UserId owner = newPlayer("O", key), other = newPlayer("X", otherKey);
    befriend(owner, other);
    const auto cardOf = [&](UserId user, UserId friendOf) {
        const Json cards =
            game("social/FetchCustomFriendsProfiles.php", Json::object({{"userId", friendOf}}))["approved"];
        return cards[0]["userId"] == user ? cards[0]["android_notificaion_id"].asString() : std::string();
    };
    const std::string token = cardOf(owner, other);
    ASSERT_EQ(token, pushTokenOf(key));
    const auto push = [&] {
        ASSERT_FALSE(refused(game("social/SendPushNotification.php",
                                  Json::object({{"userId", owner}, {"additionalData", Json::object({{"n", 1}})}}))));
    };
    const auto take = [&](Json body) { return game("social/TakePushMessages.php", std::move(body))["messages"]; };
    const auto update = [&](Json fields) {
        return refused(game("profile/UpdateProfile.php", fields.set("userId", owner)));
    };
    push();
    EXPECT_EQ(take(Json::object({{"token", token}})).size(), 0u);
    EXPECT_EQ(take(Json::object({{"key", token}})).size(), 0u);

    // A token sent on its own is not taken, whoever's it is.
    const std::string forger = platform::secureRandomHex(32);
    ASSERT_FALSE(update(Json::object({{"android_notificaion_id", pushTokenOf(forger)}})));
    ASSERT_FALSE(update(Json::object({{"android_notificaion_id", pushTokenOf(otherKey)}})));
    EXPECT_EQ(cardOf(owner, other), token);
    EXPECT_EQ(take(Json::object({{"key", forger}})).size(), 0u);
    EXPECT_EQ(take(Json::object({{"key", otherKey}})).size(), 0u);

    // With a key of his own, a forger points the profile at his mailbox, and finds nothing that waited.
    ASSERT_FALSE(update(Json::object({{"mailboxKey", forger}})));
    EXPECT_EQ(cardOf(owner, other), pushTokenOf(forger));
    EXPECT_EQ(take(Json::object({{"key", forger}})).size(), 0u);
    EXPECT_EQ(take(Json::object({{"key", key}})).size(), 0u);

    // The owner's device sends its key again with its next update, and the messages come to it.
    ASSERT_FALSE(update(Json::object({{"mailboxKey", key}})));
    push();
    EXPECT_EQ(take(Json::object({{"key", forger}})).size(), 0u);
    EXPECT_EQ(take(Json::object({{"key", key}})).size(), 1u);
}

TEST_F(HostileClient, AWrongDeletionKeyDeletesNothing) {
    const Json profile = welcome(-1)["Data"]["Profile"]["Data"];
    const UserId user = profile["userId"].asLong();
    const std::string key = profile["secretKeyDataDeletion"].asString();
    const auto remove = [&](Json body) { return game("profile/DeleteProfile.php", body.set("userId", user)); };
    EXPECT_TRUE(refused(remove(Json::object({{"secretKeyDataDeletion", "0"}}))));
    EXPECT_TRUE(refused(remove(Json::object({{"secretKeyDataDeletion", key + "0"}}))));
    EXPECT_FALSE(refused(welcome(user)["Data"]["Profile"]));
    EXPECT_FALSE(refused(remove(Json::object({{"secretKeyDataDeletion", key}}))));
    EXPECT_EQ(welcome(user)["Data"]["Profile"]["Code"], 209);
}

TEST_F(HostileClient, ALeagueReportThatNoMatchCouldGiveIsRefused) {
    const UserId user = newPlayer();
    const auto report = [&](std::int64_t coins) {
        return game("leaderboard/UpdateLeague.php",
                    Json::object({{"userId", user}, {"Name", "Me"}, {"Coins", coins}, {"LeagueId", 1}}));
    };
    EXPECT_EQ(report(0)["MyRank"], "20");
    EXPECT_TRUE(refused(report(1'000'000)));
    EXPECT_TRUE(refused(report(200'001)));
    EXPECT_EQ(report(0)["MyRank"], "20");
    // The richest arena's prize, doubled: once, and not again within the minute that a match takes.
    EXPECT_EQ(report(200'000)["MyRank"], "1");
    EXPECT_TRUE(refused(report(200'000)));
}

TEST_F(HostileClient, NamesReachOthersWithoutInvisibleCharacters) {
    // "evil" written backwards behind a right-to-left override, with a bell and a zero-width space.
    const std::string forged = "\u202E\alive\u200B\u2066";
    const UserId a = newPlayer(forged), b = newPlayer(), blank = newPlayer("\u3164\u200E ");
    befriend(a, b);
    befriend(blank, b);
    const Json cards = game("social/FetchCustomFriendsProfiles.php", Json::object({{"userId", b}}))["approved"];
    EXPECT_EQ(cards[0]["playerName"], "live");
    EXPECT_EQ(cards[1]["playerName"], "");
    ASSERT_FALSE(refused(gift(a, Json::array({b}), Coins, Json::object({{"giftAmount", 5}, {"playerName", forged}}))));
    EXPECT_EQ(pending(b)[0]["giftOtherInformation"]["playerName"], "live");
    const Json table = game("leaderboard/GetLeagueLeaderboard.php", Json::object({{"userId", a}, {"Name", forged}}));
    EXPECT_EQ(table["Leaderboard"][19]["Name"], "live");
    ASSERT_FALSE(
        refused(game("social/SendPushNotification.php",
                     Json::object({{"userId", b}, {"additionalData", Json::object({{"senderName", forged}})}}))));
}

TEST_F(HostileClient, AFloodOfTheLargestRequestsGrowsTheDatabaseWithinItsBounds) {
    constexpr std::int64_t kilobyte = 1024, megabyte = 1024 * kilobyte;
    const UserId player = newPlayer(), receiver = newPlayer();
    befriend(player, receiver);
    std::vector<UserId> strangers(150);
    std::ranges::generate(strangers, [&] { return newPlayer(); });

    std::int64_t sentInAll = 0, grownInAll = 0;
    /// Sends `times` requests of `script`, and checks what they left against `bound`: what the stores hold at most.
    const auto flood = [&](const char* what, int times, const std::string& script, std::int64_t bound,
                           const std::function<Json(int)>& request) {
        stop();
        const auto before = static_cast<std::int64_t>(std::filesystem::file_size(folder.path() / "backend.sqlite"));
        start();
        std::int64_t sent = 0;
        for (int i = 0; i < times; ++i) {
            Json body = request(i);
            sent += static_cast<std::int64_t>(body.dump().size());
            ask(script, std::move(body));
        }
        stop();
        const std::int64_t grown =
            static_cast<std::int64_t>(std::filesystem::file_size(folder.path() / "backend.sqlite")) - before;
        start();
        std::printf("%-12s sent %6.2f MB, the database grew by %6.2f MB, bound %6.2f MB\n", what,
                    double(sent) / megabyte, double(grown) / megabyte, double(bound) / megabyte);
        // The pages of a table and its indexes are never quite full.
        EXPECT_LE(grown, bound * 3 / 2 + 64 * kilobyte) << what;
        sentInAll += sent;
        grownInAll += grown;
    };
    const std::string client = "com/zyndar/api/client/";

    const std::string quarterMegabyte(250 * kilobyte, 'd');
    flood("documents", 80, client + "storage/StoreData.php", 32 * 256 * kilobyte, [&](int i) {
        Json documents = Json::array();
        for (int d = 0; d < 4; ++d)
            documents.push(Json::object({{"key", fmt::format("K{}", i * 4 + d)},
                                         {"data", quarterMegabyte},
                                         {"checksum", std::to_string(platform::crc32(quarterMegabyte))}}));
        return Json::object({{"userId", player}, {"data", std::move(documents)}});
    });
    flood("gifts", 200, client + "profile/SendGift.php", 2 * 4 * kilobyte, [&](int i) {
        return Json::object(
            {{"userId", player},
             {"toUserId", Json::array({receiver})},
             {"giftId", i % 2 == 0 ? Coins : Gems},
             {"giftOtherInformation", Json::object({{"giftAmount", 1}, {"x", std::string(4000, 'g')}})}});
    });
    flood("challenges", 300, client + "profile/SendGift.php", 2 * 4 * kilobyte, [&](int) {
        return Json::object(
            {{"userId", player},
             {"toUserId", Json::array({receiver})},
             {"giftId", Challenge},
             {"giftOtherInformation", Json::object({{"giftAmount", 0}, {"x", std::string(4000, 'c')}})}});
    });
    flood("mailbox", 300, client + "social/SendPushNotification.php", 50 * 4 * kilobyte, [&](int) {
        return Json::object({{"userId", receiver}, {"additionalData", Json::object({{"x", std::string(4000, 'm')}})}});
    });
    flood("scores", 200, client + "leaderboard/UpdateAndGetLeaderboard.php", 32 * 16 * kilobyte, [&](int i) {
        return Json::object({{"userId", player},
                             {"leaderboardId", 4},
                             {"value", 1},
                             {"saveOrdering", "add"},
                             {"filter", fmt::format("{:060}", i)},
                             {"playerName", std::string(15 * kilobyte, 'l')}});
    });
    flood("requests", 150, client + "social/AddCustomFriends.php", 100 * 64, [&](int i) {
        return Json::object({{"userId", player},
                             {"friendId", strangers[static_cast<std::size_t>(i)]},
                             {"padding", std::string(4000, 'f')}});
    });
    flood("feedback", 2000, "util/FeedBackAPI.php", 1000 * 16 * kilobyte,
          [&](int) { return Json::object({{"userId", player}, {"message", std::string(15 * kilobyte, 'b')}}); });
    std::printf("in all: sent %.1f MB, the database grew by %.1f MB\n", double(sentInAll) / megabyte,
                double(grownInAll) / megabyte);
}

TEST_F(HostileClient, AFloodOfMadeUpPlayersToTheFileBoundLeavesRoomForANewPlayerAndASave) {
    constexpr std::int64_t megabyte = 1024 * kilobyte, bound = 64 * megabyte;
    boundTo(64);
    const UserId existing = newPlayer();
    ASSERT_FALSE(refused(store(existing, "Pucks", 2, 4 * kilobyte)));
    const auto newcomerAndExistingGetIn = [&](const char* when) {
        const UserId newcomer =
            welcome(-1, Json::object({{"playerName", "New"}, {"coins", 2000}}))["Data"]["Profile"]["Data"]["userId"]
                .asLong();
        EXPECT_GT(newcomer, 0) << when;
        EXPECT_FALSE(refused(store(newcomer, "Boards", 1, 20 * kilobyte))) << when;
        // The game saves over its own keys.
        EXPECT_FALSE(refused(store(existing, "Progress", 1, 20 * kilobyte))) << when;
    };

    const auto madeUpPlayer = [&] {
        return welcome(-1,
                       Json::object({{"playerName", "F"},
                                     {"story", std::string(60 * kilobyte, 's')}}))["Data"]["Profile"]["Data"]["userId"]
            .asLong();
    };

    // Made-up players, each with the largest profile and 32 of the largest documents, until one stores none.
    int madeUp = 0;
    for (bool storedAny = true; storedAny; ++madeUp) {
        const UserId player = madeUpPlayer();
        ASSERT_GT(player, 0);
        storedAny = false;
        for (int request = 0; request < 8; ++request)
            storedAny |= !refused(store(player, fmt::format("K{}_", request), 4, 250 * kilobyte));
    }
    std::printf("%d made-up players stored %.1f MB of a %.0f MB bound\n", madeUp, double(fileSize()) / megabyte,
                double(bound) / megabyte);
    EXPECT_GE(madeUp, 6);
    newcomerAndExistingGetIn("after the documents");

    // Then more made-up players with their shares of the smaller records, until neither the players nor their records
    // are taken.
    int stored = 0;
    for (bool tookAny = true; tookAny;) {
        const UserId player = madeUpPlayer();
        tookAny = player > 0;
        for (int entry = 0; player > 0 && entry < 32; ++entry) {
            stored += !refused(game("leaderboard/UpdateAndGetLeaderboard.php",
                                    Json::object({{"userId", player},
                                                  {"leaderboardId", 4},
                                                  {"value", 1},
                                                  {"saveOrdering", "add"},
                                                  {"filter", fmt::format("{:060}", entry)},
                                                  {"playerName", std::string(15 * kilobyte, 'l')}})));
        }
    }
    EXPECT_GT(stored, 32) << "the largest requests left room for the smaller ones";
    newcomerAndExistingGetIn("after the small records");

    // Then made-up players whose documents hold nothing but long keys, which are stored twice.
    for (int player = 0; player < 8; ++player) {
        const UserId madeUp = newPlayer("K");
        for (int document = 0; document < 32; ++document) {
            const std::string key = fmt::format("{:02}{}", document, std::string(40 * kilobyte, 'k'));
            game("storage/StoreData.php",
                 Json::object(
                     {{"userId", madeUp},
                      {"data",
                       Json::array({Json::object(
                           {{"key", key}, {"data", ""}, {"checksum", std::to_string(platform::crc32(""))}})})}}));
        }
    }
    newcomerAndExistingGetIn("after the long keys");
    stop();
    std::printf("the file holds %.1f MB\n", double(fileSize()) / megabyte);
    // The largest requests fill the file up to the part that is kept for the players who come.
    EXPECT_GE(fileSize(), bound / 16 * 15 - megabyte);
    EXPECT_LE(fileSize(), bound / 16 * 15 + megabyte);
    start();
}

TEST_F(HostileClient, EveryPartOfTheFileRefusesForRoomAlikeAndNoneFails) {
    boundTo(4);
    const UserId existing = smallPlayer();
    ASSERT_FALSE(refused(store(existing, "Pucks", 1, 4 * kilobyte)));
    // Near 7/8 of so small a file, a request of 1 MB would also pass the end, and SQLite finds no room for it.
    expectRoomRefusal(fillWithDocuments(4, 250 * kilobyte), "at 7/8");
    expectRoomRefusal(fillWithDocuments(1, 80 * kilobyte), "at 15/16");
    // At the end, SQLite finds no room for the smallest requests.
    expectRoomRefusal(fillWithNewPlayers(true), "newcomers' first saves at the end");
    expectRoomRefusal(fillWithNewPlayers(false), "a newcomer's sign-up at the end");
    expectRoomRefusal(store(existing, "Progress", 1, 20 * kilobyte), "a player's save at the end");
}

TEST_F(HostileClient, PastFifteenSixteenthsAPushAndASaveThatAddsNothingStillPass) {
    boundTo(4);
    const UserId receiver = smallPlayer(), keeper = smallPlayer();
    ASSERT_FALSE(refused(store(keeper, "Progress", 1, 255'000)));
    fillWithDocuments(4, 250 * kilobyte);
    fillWithDocuments(1, 80 * kilobyte);
    // Then newcomers take the records past 15/16, short of the end: a dozen, with room for the tables of every part.
    for (int newcomer = 0; newcomer < 12; ++newcomer)
        ASSERT_GT(smallPlayer(), 0);

    for (int message = 0; message < 20; ++message)
        EXPECT_FALSE(refused(push(receiver))) << message;
    // A player whose documents are over the last part's share saves them again, as they were or shorter, while
    // another saves small ones beside them: the B-trees split now and then.
    const UserId neighbour = smallPlayer();
    std::size_t bytes = 255'000;
    for (int save = 0; save < 20; ++save) {
        ASSERT_FALSE(refused(store(neighbour, fmt::format("N{}", save), 1, 100 + save * 997 % 3900)));
        bytes = save == 19 ? 4000 : bytes - save % 2 * 1000;
        const Json reply = store(keeper, "Progress", 1, bytes);
        EXPECT_FALSE(refused(reply)) << bytes << " " << reply["Message"].asString();
    }
    expectRoomRefusal(store(keeper, "Boards", 1, 90 * kilobyte), "a save that adds");
}

} // namespace
} // namespace services
