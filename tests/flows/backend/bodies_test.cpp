// What travels is fixed: a backend reads these scripts, keys and encodings.

#include "flows/backend/backend_flow.h"

#include "game/events/challenges_handler.h"
#include "game/items/item_choices.h"
#include "game/items/striker_store_data.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/season_handler.h"
#include "platform/preferences.h"

#include <fmt/format.h>

namespace game {
namespace {

using Bodies = BackendFlow;

// Joins the top-level keys in the order of the members, so comparing the result checks their order
// as well as their presence. A body with userId and then keys gives "userId keys"; an empty object
// gives an empty string.
std::string keysOf(const Json& body) {
    std::string keys;
    for (const auto& [key, value] : body.members())
        keys += (keys.empty() ? "" : " ") + key;
    return keys;
}

// One row of the expected table: operations, by their HTTP_STATE number, that send the same keys
// to the same script.
struct Form {
    std::vector<int> operations;
    std::string script;
    std::string keys; // after the credentials
};

// The order of keys within a row counts: operation 55 sends value before userId, while 52 and 53
// send userId first. The shared fragments are joined as plain text, so their leading and trailing
// spaces matter; without one, two keys would fuse into one.
std::vector<Form> forms() {
    const std::string write = "profile/UpdateProfile";
    const std::string board = "leaderboard/UpdateAndGetLeaderboard";
    const std::string query = "saveOrdering ordering top higher lower playerName xpLevel";
    const std::string portrait = " countryFlag picUrl playerimagevalue";
    // Has a space at both ends because it is used in the middle of lists.
    const std::string history = " InviteRewardGiven IsItemHelpShown AnalyticsData ";
    const std::string items = "oneTimeStriker oneTimePiece oneTimeBoard" + history +
                              "player_default_image_value SocialEnabled oneTimeSelectedStriker oneTimeSelectedPieces "
                              "oneTimeSelectedBoards cameraMovement firstTurn difficultyLevel ownedStrikers";
    // Ends with a space, so that items or further keys can follow directly.
    const std::string selections = "mode userId selectBoards selectPieces selectStrikers ";
    return {
        {{0},
         "profile/WelcomeAPIForCarrom",
         "mode userId SocialEnabled player_default_image_value LeagueId ABTestResult ledgerKey"},
        {{1}, write, "mode userId playerName PlayerUrl player_default_image_value SocialEnabled"},
        {{49}, write, "mode userId playerName PlayerUrl player_default_image_value playerimagevalue SocialEnabled"},
        {{2},
         write,
         "mode userId coins diamonds ledger masterXpLevel masterXp countryFlag IsFtueComplete" + history +
             "IsRemoveAds player_default_image_value SocialEnabled"},
        {{3}, write, selections + items},
        {{59},
         write,
         selections +
             "playerName playerimagevalue countryFlag IsRemoveAds playerFrame android_notificaion_id mailboxKey " +
             items},
        {{13},
         write,
         "mode userId playerName playerimagevalue player_default_image_value countryFlag" + history +
             "IsRemoveAds playerFrame SocialEnabled ios_notificaion_id android_notificaion_id mailboxKey "
             "IsSeasonPassPurchased "
             "IsSeasonPassGoldNameClaim PurchasedGoldIndex"},
        {{25}, write, "mode userId playerTrophies playerShields ledger countryFlag"},
        {{30}, write, "mode userId LeagueResult"},
        {{33}, write, "mode userId myRewardPoints currentStage currentSeasonIndex"},
        {{4, 5, 18, 19}, board, "leaderboardId userId value " + query + portrait},
        {{6, 20},
         board + "WithFilter",
         "leaderboardId userId value " + query + " countryFlag playerimagevalue picUrl filter singleEntryPerUser"},
        {{52, 53}, board, "leaderboardId userId value " + query},
        {{55}, board, "leaderboardId value userId " + query + portrait},
        {{27}, "leaderboard/UpdateLeague", "userId XP Name imgUrl AvatarId LastRank Coins LeagueId"},
        {{28, 29, 32}, "leaderboard/GetLeagueLeaderboard", "userId XP Name imgUrl AvatarId LastRank LeagueId"},
        {{7, 8, 10, 11, 16, 34}, "storage/StoreData", "userId data baseVersion"},
        {{58}, "storage/StoreData", "userId data"},
        {{9}, "storage/FetchDataMultiple", "userId keys"},
        {{12, 50}, "profile/GetProfile", "mode userId"},
        {{14, 51}, "profile/DeleteProfile", "mode userId keptUserId"},
        {{57}, "profile/DeleteProfile", "mode userId"},
        {{21}, "profile/SendGift", "userId idType"},
        {{41}, "profile/SendGift", "userId toUserId giftId giftOtherInformation idType"},
        {{22}, "profile/ReceiveGifts", "idType userId"},
        {{42, 48}, "profile/ReceiveGifts", "userId idType"},
        {{23, 24}, "profile/ConsumeGift", "idType userId giftAutoIds"},
        {{43}, "profile/ConsumeGift", "userId giftAutoIds idType"},
        {{36}, "social/AddCustomFriends", "userId friendId"},
        {{37}, "social/ApproveCustomFriends", "userId friendId"},
        {{38}, "social/FetchCustomFriendsProfiles", "userId"},
        {{39}, "social/UnfriendCustomFriends", "userId friendId"},
        {{40}, "social/FetchFriendsProfile", "userId friendId"},
        {{17}, "config/GetConfig", ""},
        {{26}, "util/RemoveAbusiveWords", "text"},
        {{31}, "util/FeedBackAPI", "userId message"},
    };
}

// Runs through the whole table in one session. Each request is dropped on its way, so even the
// operations that delete a profile or consume gifts leave the backend as it was, while the wiretap
// still has what the game meant to send.
TEST_F(Bodies, EachOperationHasItsScriptItsKeysAndItsEncoding) {
    startRegistered();
    for (const Form& form : forms()) {
        for (const int number : form.operations) {
            SCOPED_TRACE(fmt::format("operation {}", number));
            const auto operation = static_cast<HTTP_STATE>(number);
            const bool isUtility = form.script.starts_with("util/");
            // Has to be armed anew for each operation, since one request uses it up.
            wire->drop(operation);
            perform(operation);

            // The last entry is the one just performed; earlier ones may come from other
            // operations with the same script.
            const Wiretap::Sent sent = wire->sent(operation).back();
            // Utility scripts sit directly under the backend's root, the rest under the client
            // path. Operation 26 therefore ends in util/RemoveAbusiveWords.php with nothing
            // between it and the root.
            EXPECT_EQ(sent.request.url, fmt::format("{}{}{}.php", platform::buildSettings().backendUrl,
                                                    isUtility ? "" : "com/zyndar/api/client/", form.script));
            // Operation 17 has no keys of its own, so only the two credentials are expected,
            // without a trailing space.
            EXPECT_EQ(keysOf(sent.body), (form.keys.empty() ? "appId secretKey" : "appId secretKey ") + form.keys);
            // A leading brace tells plain JSON from a packed body: the utilities and the
            // achievement upload travel plain, everything else in the table ciphered.
            EXPECT_EQ(sent.request.body.starts_with('{'), isUtility || operation == STORE_ACHIEVEMENT_DATA);
            // Uploads wait for a welcome that is answered.
            if (operation == WELCOME_API)
                perform(WELCOME_API);
        }
    }
}

// Uses start() and not startRegistered(), because the welcome under test must be the one that
// registers the player.
TEST_F(Bodies, OnlyANewPlayerSendsHisProfileAlong) {
    start();
    ItemChoices& choices = ItemChoices::current();
    // Three different numbers, so that a mix-up between boards, pieces and strikers would show
    // below.
    choices.setSelectedBoards(3);
    choices.setMyDefalutPiece(1);
    choices.setDefaultStriker(2);
    wire.emplace();
    perform(WELCOME_API);
    const Json body = wire->sent(WELCOME_API).at(0).body;
    // The country flag and the nested data come after the keys that the table lists for an
    // ordinary welcome.
    EXPECT_THAT(keysOf(body), testing::EndsWith("ABTestResult countryFlag data"));
    EXPECT_EQ(keysOf(body["data"]),
              "playerName playerimagevalue coins diamonds selectBoards selectPieces selectStrikers cameraMovement "
              "firstTurn difficultyLevel masterXp masterXpLevel SocialEnabled android_notificaion_id mailboxKey "
              "playerTrophies playerShields ownedStrikers");
    EXPECT_EQ(body["data"]["selectBoards"], 3);
    EXPECT_EQ(body["data"]["selectPieces"], 1);
    EXPECT_EQ(body["data"]["selectStrikers"], 2);
}

// Each case gives the player's own picture, the last one chosen from the game's set, and the
// number that should travel. 17 goes out as it is; 150 is replaced by the last choice, 3; with 20
// as the last choice it becomes 0; and -1 goes out unchanged.
TEST_F(Bodies, OthersAreSentAPictureThatTheyCanShow) {
    startRegistered();
    PlayerProfileManager& player = *PlayerProfileManager::instance;
    // Set for all cases, so that whether fb_id is sent depends on the picture alone.
    player.playerFb_Id = "fb-1";
    for (const auto [own, lastChosen, sent] : {std::array{17, 3, 17}, {150, 3, 3}, {150, 20, 0}, {-1, 3, -1}}) {
        player.setPlayerImageValue(own);
        platform::preferences().setInt("PlayerPIC_ID", lastChosen);
        perform(UPDATE_WORLD_LEADERBOARD);
        const Json body = wire->sent(UPDATE_WORLD_LEADERBOARD).back().body;
        EXPECT_EQ(body["playerimagevalue"], sent);
        EXPECT_EQ(body.has("fb_id"), own == PlayerProfileManager::socialPictureValue);
    }
}

// Compares each uploaded document, once unzipped, with the text that its owner produces.
TEST_F(Bodies, EachDocumentTravelsUnderItsKeyAsItsOwnerWritesIt) {
    startRegistered();
    // Taken before the first upload, so an upload that altered its own document would fail the
    // comparison.
    const std::map<std::string, std::string> documents{
        {"StrikerData", StrikerStoreData::instance->GetStrikerDataString()},
        {"PucksData", StrikerStoreData::instance->GetPuckDataString()},
        {"BoardsData", StrikerStoreData::instance->GetBoardDataString()},
        {"SeasonData", SeasonHandler::instance->GetSeasonDataString()},
        {"ChallengeData", ChallengesHandler::instance->GetChallengesDataString()},
        {"AchievementData", DataHandler::Instance->achievementdata.getJsonObject().dump()}};
    const std::pair<HTTP_STATE, std::string> uploads[] = {
        {ALL_STORE_DATA_API, "StrikerData PucksData BoardsData SeasonData"},
        {STRIKER_STORE_DATA_API, "StrikerData"},
        {PUCK_STORE_DATA_API, "PucksData"},
        {Board_STORE_DATA_API, "BoardsData"},
        {SEASON_STORE_DATA_API, "SeasonData"},
        {STORE_CHALLENGES_DATA, "ChallengeData"},
        {STORE_ACHIEVEMENT_DATA, "AchievementData"}};
    // One upload can carry several documents, as the first row does with four. A key that is not
    // in the map makes at() throw, which fails the test too.
    for (const auto& [operation, keys] : uploads) {
        SCOPED_TRACE(fmt::format("operation {}", int(operation)));
        perform(operation);
        const Json body = wire->sent(operation).back().body;
        std::string sentKeys;
        for (const Json& item : body["data"].items()) {
            const std::string key = item["key"].asString();
            sentKeys += (sentKeys.empty() ? "" : " ") + key;
            EXPECT_EQ(HttpRequestHandler::UnzipData(item["data"].asString()), documents.at(key)) << key;
        }
        // Checks that no document is missing or extra, and that they come in this order.
        EXPECT_EQ(sentKeys, keys);
    }
    // The fetch asks for five documents; the achievements are not among them.
    perform(FETCH_DATA_API);
    EXPECT_EQ(wire->sent(FETCH_DATA_API).back().body["keys"].dump(),
              R"(["StrikerData","PucksData","BoardsData","ChallengeData","SeasonData"])");
}

TEST_F(Bodies, AnUploadedDocumentIsReadByTheStandardTools) {
    startRegistered();
    perform(Board_STORE_DATA_API);
    // The first request to the storage script since the wiretap went in, which is the boards'
    // upload as long as nothing else is stored before it.
    const Json item = wire->sent(Board_STORE_DATA_API).at(0).body["data"][0];
    EXPECT_EQ(keysOf(item), "key data checksum");

    // A gzip member ends with the CRC-32 of its content, and a zlib stream differs from one in its wrapping alone.
    const char* pipeline = R"(read data
        printf %s "$data" | gzip | tail -c 8 | od -An -N4 -tu4 | tr -d ' '
        { printf '\037\213\010\0\0\0\0\0'; echo "$data" | base64 -d; } | gzip -d 2>/dev/null; echo)";
    // The shell reads the base64 text as one line and answers with two: the checksum, then the
    // document. For the second it writes eight bytes of a gzip header, and the two header bytes of
    // the zlib stream fill the remaining two. The stream's own trailer is not gzip's, so gzip
    // complains after unpacking, and its messages are discarded.
    support::ChildProcess tools("/bin/sh", {"-c", pipeline}, support::ChildProcess::Streams::Piped);
    tools.writeLine(item["data"].asString());
    // The checksum covers the base64 text as it travels, not the document inside, and is sent as
    // an unsigned decimal number. It has to be read first, in the order the shell prints.
    EXPECT_EQ(item["checksum"], tools.readLine().value_or(""));
    EXPECT_EQ(tools.readLine(), StrikerStoreData::instance->GetBoardDataString());
}

} // namespace
} // namespace game
