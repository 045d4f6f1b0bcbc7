/*
 * Drives the game's request queue against a local backend and compares what went over the wire,
 * what the backend stores and what the game then holds. A test launches the game, queues
 * operations or performs them one by one, and reads the requests that `wire` recorded for each
 * operation. Replies are altered, spoiled or lost through the same `wire`, and this has to be
 * arranged before the request in question goes out. Results land in static and singleton objects
 * of the game, so checks on them come after the request has been performed or the queue drained.
 */
#include "flows/backend/backend_flow.h"

#include "game/backend/cavantor_constants.h"
#include "game/items/striker_store_data.h"
#include "game/progression/league_data_handler.h"
#include "platform/base64.h"
#include "platform/compression.h"
#include "platform/device.h"
#include "platform/preferences.h"

#include <fmt/format.h>

namespace game {
namespace {

using Requests = BackendFlow;

// Gives -1 when the player has no row, so a missing row cannot be taken for a score of zero.
std::int64_t myScore(const std::vector<LeaderBoardPlayerData>& rows) {
    const LeaderBoardPlayerData* mine = HttpRequest::getMineData(rows);
    return mine ? mine->coinsValue : -1;
}

TEST_F(Requests, GoOutOneAtATimeAndSomeWaitForAnId) {
    start();
    // A fresh wiretap after the launch keeps the launch's own requests out of the counts below.
    wire.emplace();
    for (const HTTP_STATE operation : {UPDATE_PROFILE, ALL_STORE_DATA_API, GET_CONFIG, WELCOME_API})
        queue(operation);
    // Looked at before the queue is drained, so just one request is out. It is the third one
    // queued: the two ahead of it need a user id and are passed over.
    EXPECT_EQ(wire->sent(GET_CONFIG).size(), 1u);
    EXPECT_TRUE(wire->sent(WELCOME_API).empty());
    drainQueue();

    // The drain sends the welcome, yet the two operations that lacked an id stay unsent even then.
    EXPECT_EQ(wire->sent(WELCOME_API).size(), 1u);
    EXPECT_TRUE(wire->sent(UPDATE_PROFILE).empty());
    EXPECT_TRUE(wire->sent(ALL_STORE_DATA_API).empty());
}

TEST_F(Requests, TheBackendAcceptsEveryBodyOfWhatItServes) {
    startRegistered();
    HttpRequestHandler::Current_Event_LB_Index = CavantorConstants::VALUE_EVENT_2_LEADERBORAD_ID_WORLD;
    // These are HTTP_STATE values, run in this order for one user in one session, so each
    // operation meets the state left by those before it. The last one, 57, stands out of numeric
    // order.
    for (const int number : {1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 13, 15, 16, 17, 18, 19, 20,
                             22, 25, 26, 30, 31, 33, 34, 38, 42, 48, 49, 52, 53, 55, 58, 59, 57}) {
        const auto operation = static_cast<HTTP_STATE>(number);
        // Declared inside the loop, so an operation that gets no reply cannot pass on the "OK" of
        // the one before it.
        Json result;
        // The callback only copies the result out; the reply reaches the game unchanged.
        wire->rewrite(operation, [&](Json& reply) { result = reply["Result"]; });
        perform(operation);
        EXPECT_EQ(result.asString(), "OK") << "operation " << number;
    }
}

// An upload sends its documents as they stand when it is built: one that waits takes each change asked after it, and
// one that has left is followed by one more.
TEST_F(Requests, AnUploadAskedAgainWhileOneWaitsGoesOnceWithTheLatestState) {
    startRegistered();
    StrikerStoreData& store = *StrikerStoreData::instance;
    // With the queue idle, the first upload below leaves at once instead of waiting and taking in
    // the later changes.
    drainQueue();
    // Skin 3 leaves at once; skins 4 and 5 are asked while it is out and share one waiting upload,
    // which makes two requests for three changes.
    for (const int skin : {3, 4, 5})
        store.wearStrikerSkin(skin);
    drainQueue();
    EXPECT_EQ(wire->sent(STRIKER_STORE_DATA_API).size(), 2u) << "the first, and one for the two after it";
    // The store's string is parsed and dumped again so that both sides have the same formatting
    // and only the content is compared.
    EXPECT_EQ(serverDocument(userId(), "StrikerData").dump(), Json::parse(store.GetStrikerDataString()).dump());
}

// The striker's document goes with the store's upload of all documents too: the newer of the two must arrive last.
TEST_F(Requests, AnUploadAskedAgainGoesAfterTheOnesAskedMeanwhileSoTheServerEndsWithTheLatestState) {
    startRegistered();
    StrikerStoreData& store = *StrikerStoreData::instance;
    drainQueue();
    store.wearStrikerSkin(3);
    queue(ALL_STORE_DATA_API);
    // The two kinds of upload are now interleaved: striker, all documents, striker, and then all
    // documents once more below.
    store.wearStrikerSkin(4);
    // A change that only the next upload of all documents sends.
    store.strikers.at(0).strikerSkinValue = 5;
    queue(ALL_STORE_DATA_API);
    drainQueue();
    EXPECT_EQ(serverDocument(userId(), "StrikerData").dump(), Json::parse(store.GetStrikerDataString()).dump());
}

// Proves the body's format with tools that share no code with the game, so an error made alike in
// packing and unpacking would still show.
TEST_F(Requests, ACipheredBodyIsReadByTheStandardTools) {
    startRegistered();
    perform(UPDATE_PROFILE_TROPHIES);
    const Wiretap::Sent sent = wire->sent(UPDATE_PROFILE_TROPHIES).at(0);
    EXPECT_THAT(sent.request.headers, testing::Contains(testing::Pair("CustomCompression", "Done")));

    const platform::BuildSettings& keys = platform::buildSettings();
    // Undoes the layers from the outside in: base64, gzip, base64, then AES-256 in CBC mode, with
    // key and iv in hex as openssl wants them. `read` takes one line, so the body must hold no
    // line break. The last echo ends the output with a newline, which the JSON itself lacks and
    // readLine waits for.
    const std::string pipeline = fmt::format(
        "read body; echo $body | base64 -d | gzip -d | base64 -d | openssl enc -d -aes-256-cbc -K {} -iv {}; echo",
        platform::hexEncode(keys.requestCipherKey), platform::hexEncode(keys.requestCipherIv));
    support::ChildProcess tools("/bin/sh", {"-c", pipeline}, support::ChildProcess::Streams::Piped);
    tools.writeLine(sent.request.body);
    const std::string ledger = sent.body["ledger"].dump();
    // Compared as text, so the order of the fields and the absence of spaces count too. The
    // doubled braces are fmt's way of writing single ones.
    EXPECT_EQ(tools.readLine(),
              fmt::format(R"({{"appId":18,"secretKey":"{}","mode":"Guest","userId":101,)"
                          R"("playerTrophies":100,"playerShields":100,"ledger":{},"countryFlag":{}}})",
                          keys.backendSecretKey, ledger, PlayerProfileManager::instance->playerFlagValue));
    // The ledger in the expected text was copied from this same request, so its shape needs a
    // check of its own.
    EXPECT_TRUE(sent.body["ledger"]["key"].isString());
}

TEST_F(Requests, ACipherFailureSendsNothing) {
    startRegistered();
    // AES-256 takes a key of 32 bytes and this one has 9, so ciphering fails before there is a
    // body to send.
    platform::buildSettings().requestCipherKey = "too short";
    queue(GET_CONFIG);
    // Queued behind the failed request: its going out shows that the failure does not block the
    // queue.
    perform(GET_TIME_COUNTRY);
    EXPECT_TRUE(wire->sent(GET_CONFIG).empty());
    EXPECT_EQ(wire->sent(GET_TIME_COUNTRY).size(), 1u);
}

TEST_F(Requests, ABadReplyChangesNoBalanceAndTheQueueGoesOn) {
    startRegistered();
    // Gives the server's copy values that differ from the device's. If a spoiled welcome were
    // taken in, the balance would become 1 instead of the default.
    askBackend(UPDATE_PROFILE, {{"userId", userId()}, {"coins", 1}, {"masterXpLevel", 9}});
    // Packs a text with gzip and then base64, so that the spoiled replies made with it fail on
    // their content and not on their packing.
    const auto packed = [](const std::string& text) {
        return platform::base64Encode(platform::compress(text, platform::Compression::Gzip));
    };
    // Each spoiler breaks a different stage: the status, the gzip stream, the base64, the JSON,
    // the size limit and the expected fields. The cut keeps about half the body, rounded down to a
    // multiple of four (1003 characters become 500), so the rest still has a valid base64 length.
    // The spaces inflate to one byte over the limit.
    const std::function<void(platform::WebResponse&)> spoilers[] = {
        [](auto& reply) { reply = {.status = 500, .error = "HTTP status 500"}; },
        [](auto& reply) { reply.body.resize(reply.body.size() / 8 * 4); },
        [](auto& reply) { reply.body = "<html>Sign in to this network</html>"; },
        [&](auto& reply) { reply.body = packed(R"({"Result":"OK","Data":)"); },
        [&](auto& reply) { reply.body = packed(std::string(platform::defaultInflateLimit + 1, ' ')); },
        [&](auto& reply) { reply.body = packed(R"({"Result":"OK","Data":{"Profile":{"Result":"OK"}}})"); },
    };
    for (const auto& spoil : spoilers) {
        const std::size_t before = wire->sent(FEEDBACK_API).size();
        wire->tamper(WELCOME_API, spoil);
        queue(WELCOME_API);
        // A request behind each spoiled welcome shows that the queue still moves.
        perform(FEEDBACK_API);
        EXPECT_EQ(wire->sent(FEEDBACK_API).size(), before + 1);
        EXPECT_EQ(economy().masterCoins(), Game::defaultCoins);
    }
    // Six spoilers and six welcomes: a spoiled one is not sent again.
    EXPECT_EQ(wire->sent(WELCOME_API).size(), std::size(spoilers));
}

TEST_F(Requests, AWaitedRequestReportsAnErrorReply) {
    startRegistered();
    struct Case {
        HTTP_STATE operation;
        const char* reply;
        bool error;
    };
    // What counts as an error depends on the operation. A found profile passes even "Error" on,
    // receiving a gift allows a missing result but not a lower-case "ok", and sending a gift
    // demands an explicit "OK".
    for (const auto& [operation, text, error] :
         {Case{GET_FOUND_PROFILE, R"({"Result":"Error"})", false}, Case{RECEIVE_GIFT, R"({"Result":"ok"})", true},
          Case{CONSUME_GIFT, R"({"Result":"Error"})", true}, Case{RECEIVE_GIFT, "{}", false},
          Case{SEND_GIFT, "{}", true}, Case{SEND_GIFT, R"({"Result":"OK"})", false},
          Case{GET_TIME_COUNTRY, "{}", false}}) {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(operation), text));
        wire->rewrite(operation, [text](Json& reply) { reply = Json::parse(text); });
        const auto result = std::make_shared<WebRequestCorrResult>();
        Json handedOver;
        HttpRequestHandler& handler = *HttpRequestHandler::Instance();
        const TaskHandle task = handler.startTask(handler.addHttpRequestForWait(
            operation, result, Json::object({{"own", 1}}), [&](const Json& reply) { handedOver = reply; }));
        ASSERT_TRUE(waitUntil([&] { return !task.isRunning(); }));

        // The last request is the one of this case, since two operations occur twice in the table.
        // The caller's body goes out as given, with nothing added.
        EXPECT_EQ(wire->sent(operation).back().body.dump(), R"({"own":1})");
        EXPECT_EQ(result->error, error);
        // On an error the result holds no object, while the callback is still handed the reply as
        // it came.
        EXPECT_EQ(result->objectJson.exists(), !error);
        EXPECT_EQ(handedOver.dump(), text);
    }
}

TEST_F(Requests, EachWinCountsOnceOnEachBoard) {
    startRegistered();
    // The update carrying the first 100 coins gets lost, so that win has to stay owed to the world
    // board.
    wire->drop(UPDATE_WORLD_LEADERBOARD);
    economy().AddCoins(100, true, true);
    queue(UPDATE_COUNTRY_LEADERBOARD_BACKGROUND);
    economy().AddCoins(20, true, true);
    economy().AddCoins(3, true, true);
    drainQueue();
    // The board has 20 + 3 = 23 from the later wins. The lost 100 is kept apart in the
    // preferences, under its own key, until a later update carries it.
    EXPECT_EQ(myScore(HttpRequest::worldLeaderBoardData), 23);
    EXPECT_EQ(platform::preferences().getString("World_lb_win_CoinsToAdd"), "100");

    // The first round brings each board to 100 + 20 + 3 = 123. The second has no new win, so a win
    // sent twice would show there.
    for (int round = 0; round < 2; ++round) {
        for (const HTTP_STATE board : {UPDATE_WORLD_LEADERBOARD, UPDATE_TODAY_LEADERBOARD, UPDATE_COUNTRY_LEADERBOARD})
            perform(board);
        EXPECT_EQ(myScore(HttpRequest::worldLeaderBoardData), 123);
        EXPECT_EQ(myScore(HttpRequest::todayLeaderBoardData), 123);
        EXPECT_EQ(myScore(HttpRequest::countryLeaderBoardData), 123);
    }
}

TEST_F(Requests, ALeaderboardListsEachRankOnceDownToThePlayer) {
    startRegistered();
    // Above the stand-ins that the local backend seats on the board, rivals first and then the player.
    constexpr std::int64_t playersCoins = 50'000'000;
    askBackend(UPDATE_WORLD_LEADERBOARD,
               {{"leaderboardId", 12}, {"userId", userId()}, {"value", playersCoins}, {"saveOrdering", "replace"}});
    // Maps the player's rank to the ranks listed after the top rows, which end at 30. The list
    // holds the player and up to five ranks above: at 40 that is 35 to 40, while at 33 it would
    // begin at 28 and is cut to 31, so no rank appears twice.
    const std::map<int, std::vector<int>> ranksAfterTop = {
        {31, {31}}, {33, {31, 32, 33}}, {40, {35, 36, 37, 38, 39, 40}}};
    int rivals = 0;
    for (const auto& [myRank, expected] : ranksAfterTop) {
        // The count of rivals carries over between cases, which the map yields in rising order: 30
        // are added, then 2, then 7. Each has twice the player's coins and so ranks above.
        for (; rivals < myRank - 1; ++rivals) {
            const Json rival = askBackend(WELCOME_API, {{"userId", -1}, {"data", Json::object()}})["Data"]["Profile"];
            askBackend(UPDATE_WORLD_LEADERBOARD, {{"leaderboardId", 12},
                                                  {"userId", rival["Data"]["userId"]},
                                                  {"value", 2 * playersCoins},
                                                  {"saveOrdering", "add"},
                                                  {"playerimagevalue", -1}});
        }
        perform(UPDATE_WORLD_LEADERBOARD_BACKGROUND);
        const auto& rows = HttpRequest::worldLeaderBoardData;
        std::vector<int> ranks;
        for (std::size_t i = CavantorConstants::VALUE_TOP_PLAYER; i < rows.size(); ++i)
            ranks.push_back(rows[i].rank);
        ASSERT_EQ(ranks, expected);
        EXPECT_TRUE(rows.back().isMine);
        // The first row is a rival who sent -1 as picture, which must come out as the default one.
        EXPECT_EQ(rows.front().playerImageValue, PlayerProfileManager::defaultPictureValue);
    }
}

TEST_F(Requests, LeagueRepliesKeepTheTableAndTheLastRank) {
    startRegistered();
    const auto lastRankAfter = [&](HTTP_STATE operation, const char* text) {
        wire->rewrite(operation, [text](Json& reply) { reply = Json::parse(text); });
        perform(operation);
        return platform::preferences().getInt("LeagueLastRank");
    };
    // A flag sent as the text "True" counts like a JSON boolean, and the rank of 7 is stored.
    EXPECT_EQ(lastRankAfter(UPDATE_LEAGUE, R"({"EnrolledInNewLeague":false,"UserPromoted":"True","MyRank":7})"), 7);
    EXPECT_TRUE(LeagueDataHandler::instance->isCanICallGetLeagueLeaderboard);
    // Without a promotion the new rank of 3 is not stored, so the 7 stays.
    EXPECT_EQ(lastRankAfter(UPDATE_LEAGUE, R"({"EnrolledInNewLeague":false,"UserPromoted":false,"MyRank":3})"), 7);
    EXPECT_FALSE(LeagueDataHandler::instance->isCanICallGetLeagueLeaderboard);

    // On enrolment in a new league the last rank becomes the league's size, 50, and not the 2 in
    // the reply. The size comes as text and is still read as a number.
    EXPECT_EQ(lastRankAfter(GET_LEAGUE_LEADERBOARD_FOR_LB, R"({"MyRank":2,"NewLeagueIndex":0,"UserPromoted":false,
        "EnrolledInNewLeague":true,"MaxUsersAllowed":"50","LeagueResult":"Not Available","LeagueEndTime":9,
        "CurrentTime":8,"Leaderboard":[{"avatarId":1,"Coins":5000000000,"Name":"Asha","Rank":1,"XP":4}]})"),
              50);
    const LeagueLeaderboardData& league = LeagueDataHandler::instance->leagueLeaderboardData.value();
    // An index of 0 in the reply is held as 1.
    EXPECT_EQ(league.NewLeagueIndex, 1);
    // Five billion does not fit in 32 bits, so coins must stay 64-bit all the way from the reply.
    EXPECT_EQ(league.leaderBoardEntries.at(0).Coins, 5'000'000'000);
}

TEST_F(Requests, TheVersionGateClosesOnlyForANewerVersionAnnouncedInThisRun) {
    // Leaves a version as an earlier run would have saved it, far above this build's, before the
    // game starts.
    start({.prepare = [] { platform::preferences().setString("VersionOnServer", "99"); }});
    const auto afterAnnouncing = [&](const Json& version) {
        backend().configure(Json::object({{"VersionOnServer", version}}));
        // The first call sets off the question to the backend and its answer is ignored; the
        // verdict is read once the queue has drained. The second drain keeps a request of that
        // second call from running into the next announcement.
        CavantorConstants::canPlayOnline();
        drainQueue();
        const bool open = CavantorConstants::canPlayOnline();
        drainQueue();
        return open;
    };
    // Nothing is announced here, so only the saved 99 could close the gate, and it must not.
    EXPECT_TRUE(afterAnnouncing({}));
    EXPECT_FALSE(afterAnnouncing(99.5));
    EXPECT_TRUE(afterAnnouncing(platform::device().appVersion()));
}

} // namespace
} // namespace game
