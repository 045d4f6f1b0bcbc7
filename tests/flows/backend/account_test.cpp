/*
 * Exercises how a device registers, is welcomed back, restores a newer server profile and settles
 * a social login whose id another profile holds. askBackend speaks to the services as another
 * device would, while perform sends the game's own request, whose reply then changes the economy,
 * the saved games and the store. A restore hinges on versions: the server's has to pass the
 * device's localVersion before a welcome fetches documents. The social tests let a second profile
 * own the login id, then run the chain that offers, adopts or deletes it. Launches within one test
 * share a save if they use the same backend.
 */
#include "flows/backend/backend_flow.h"

#include "game/backend/replies/account_chain.h"
#include "game/core/loading_manager.h"
#include "game/core/match_choices.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/offers.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/core/server_settings.h"
#include "game/core/timer_helper.h"
#include "game/items/item_choices.h"
#include "game/items/striker_store_data.h"
#include "game/menus/ui_manager/menu_access.h"
#include "platform/clock.h"
#include "platform/compression.h"
#include "platform/preferences.h"

#include <fmt/format.h>

#include <chrono>
#include <limits>
#include <sqlite3.h>

namespace game {
namespace {

// More than a 32-bit integer can hold (2,147,483,647), so coins that were narrowed anywhere on
// their way would not come back as this number.
constexpr std::int64_t fortune = 5'000'000'000;

// The helpers change the server behind the game's back, so that the next perform meets a state
// which the device did not write. GoogleTest builds a new fixture for each test, so the two
// counters start at 0 every time.
class Account : public BackendFlow {
protected:
    /// Another device has played on, and unlocked the last striker and the last puck.
    void progressElsewhere() {
        // Balances and choices go into the profile itself, while the locks of strikers and pucks
        // travel as separate documents in the upload below.
        askBackend(UPDATE_PROFILE, {{"userId", userId()},
                                    {"coins", fortune},
                                    {"diamonds", 77},
                                    {"masterXpLevel", 4},
                                    {"selectStrikers", 1},
                                    {"selectBoards", 2},
                                    {"difficultyLevel", 2},
                                    {"playerimagevalue", 7}});
        StrikerStoreData& store = *StrikerStoreData::instance;
        // The device's own store is unlocked just long enough to write the two documents and is
        // locked again right after. An unlocked item seen later can then only have come from the
        // server.
        store.strikers.back().isLockStriker = store.pucks.back().isLockPuck = false;
        const Json documents = Json::array(
            {item("StrikerData", store.GetStrikerDataString()), item("PucksData", store.GetPuckDataString())});
        store.strikers.back().isLockStriker = store.pucks.back().isLockPuck = true;
        // The server's version has to pass the device's, or the next welcome would fetch nothing,
        // and one upload may not be enough for that. With a localVersion of 3, a reply of 3 goes
        // round again and a reply of 4 ends the loop.
        while (serverVersion <= SaveLoad::savedGames.localVersion) {
            const Json reply = askBackend(ALL_STORE_DATA_API, {{"userId", userId()}, {"data", documents}});
            serverVersion = reply["Data"]["GlobalVersion"].toInt().value();
        }
    }

    // The checksum is taken over the zipped data and not over the plain document, and it is sent
    // as decimal text. Data changed after this point no longer matches it.
    static Json item(const char* key, const std::string& document) {
        const std::string data = HttpRequestHandler::ZipData(document);
        return Json::object({{"key", key}, {"data", data}, {"checksum", std::to_string(platform::crc32(data))}});
    }

    /// Makes a profile that owns the Facebook id with which this device is logged in.
    int profileWithMySocialId(int level, int xp, std::int64_t coins) {
        // Each call logs the device in with a new id, fb-1, then fb-2 and so on, so a profile left
        // by an earlier case in the same test cannot be the one that is found.
        PlayerProfileManager::instance->loginType = "FB";
        PlayerProfileManager::instance->playerFb_Id = "fb-" + std::to_string(++socialIds);
        const Json data = Json::object({{"fb_id", PlayerProfileManager::instance->playerFb_Id},
                                        {"masterXpLevel", level},
                                        {"masterXp", xp},
                                        {"coins", coins}});
        return askBackend(WELCOME_API, {{"userId", -1}, {"data", data}})["Data"]["Profile"]["Data"]["userId"].asInt();
    }

    /// Changes the bytes of the server's copy of the document in its database, as damage inside its page would, and
    /// leaves its checksum as it was.
    void damageServerCopy(const char* key, const std::function<void(std::string&)>& garble) {
        // The local services keep their database in the folder of their client configuration file.
        const std::filesystem::path file =
            connections().localServices()->clientConfigFile().parent_path() / "backend.sqlite";
        sqlite3* database = nullptr;
        // ASSERT_EQ returns from the function in which it stands, so this helper has to be void,
        // and a failure here does not by itself end the test that called it.
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(database, "SELECT data FROM documents WHERE user = ?1 AND key = ?2", -1, &read, nullptr);
        sqlite3_bind_int(read, 1, userId());
        sqlite3_bind_text(read, 2, key, -1, SQLITE_STATIC);
        ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
        // The text is copied before the statement is finalized, because the column's buffer
        // belongs to SQLite and is gone after that.
        std::string data(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)),
                         static_cast<std::size_t>(sqlite3_column_bytes(read, 0)));
        sqlite3_finalize(read);
        garble(data);
        sqlite3_stmt* write = nullptr;
        sqlite3_prepare_v2(database, "UPDATE documents SET data = ?3 WHERE user = ?1 AND key = ?2", -1, &write,
                           nullptr);
        sqlite3_bind_int(write, 1, userId());
        sqlite3_bind_text(write, 2, key, -1, SQLITE_STATIC);
        // The size is given because the garbled data may hold zero bytes, at which a length of -1
        // would cut it off. SQLITE_STATIC makes no copy, so `data` has to live until the statement
        // has run.
        sqlite3_bind_text(write, 3, data.data(), static_cast<int>(data.size()), SQLITE_STATIC);
        EXPECT_EQ(sqlite3_step(write), SQLITE_DONE);
        sqlite3_finalize(write);
        sqlite3_close(database);
    }

    /// A node in place of the account-exists popup, which the social screens will bring.
    static Node& watchPopup() {
        // The node starts inactive, so finding it active later means that the player was asked. A
        // new node for each call keeps the outcome of one case out of the next.
        Node& popup = Node::create("AccountExists");
        popup.setActive(false);
        MenuProfilePanels::instance->userExistPopup = popup;
        return popup;
    }

    // The last GlobalVersion that the services gave to progressElsewhere, and 0 before its first
    // upload.
    int serverVersion = 0;
    int socialIds = 0;
};

// Three launches share one save: the first registers as 101, the second earns 500 coins offline,
// and the third must be welcomed as 101 with those coins still there.
TEST_F(Account, AFirstRunRegistersAndLaterOnesAreWelcomedBack) {
    inLaunch({}, [&] {
        start();
        ASSERT_EQ(userId(), -1);
        perform(WELCOME_API);
        EXPECT_EQ(userId(), 101);
        EXPECT_TRUE(SaveLoad::savedGames.secretKey);
        EXPECT_EQ(serverProfile(101)["coins"], Game::defaultCoins);
        EXPECT_NEAR(TimerHelper::getTimeForSync(), platform::clock().utcMilliseconds(), 100);
        EXPECT_TRUE(PlayerProfileManager::instance->isLeagueSystemActive);
    });
    // Without a backend the id can only come from the save. The welcome performed here gets no
    // answer, and must not cost the player the id or the coins.
    inLaunch({.offline = true}, [&] {
        start();
        EXPECT_EQ(userId(), 101);
        economy().AddCoins(500, false, false);
        perform(WELCOME_API);
    });

    startRegistered();
    perform(WELCOME_API);
    EXPECT_EQ(userId(), 101);
    // A known player is welcomed by id alone; `data` belongs to a registration. That nothing is
    // fetched shows that the server's copy did not pass for newer, which would have put the 500
    // coins at risk.
    EXPECT_FALSE(wire->sent(WELCOME_API).at(0).body.has("data"));
    EXPECT_TRUE(wire->sent(FETCH_DATA_API).empty());
    EXPECT_EQ(economy().masterCoins(), Game::defaultCoins + 500);
}

TEST_F(Account, EachBackendHasASaveOfItsOwn) {
    // Declared before the process and so destroyed after it: the folder outlives the services that
    // keep their data in it.
    const support::TemporaryFolder elsewhere;
    support::ChildProcess shared(support::builtProgram("carrom-services"), {"--data-dir", elsewhere.path()},
                                 support::ChildProcess::Streams::Piped);
    // The launch below needs the client.json of the running services, so the test first waits for
    // a line of their output.
    ASSERT_TRUE(shared.readLine());

    inLaunch({.servicesFile = elsewhere.path() / "client.json"}, [&] {
        start();
        perform(WELCOME_API);
        EXPECT_EQ(userId(), 101);
        economy().AddCoins(500, false, false);
    });
    // This start names no servicesFile and so uses the fixture's own backend. Neither the id 101
    // nor the 500 coins earned with the other one may show up here.
    start();
    EXPECT_EQ(userId(), -1);
    EXPECT_EQ(economy().masterCoins(), Game::defaultCoins);
}

TEST_F(Account, RestoredBalancesAreHeldInRangeSoThatTheNextPaymentHolds) {
    startRegistered();
    progressElsewhere();
    // Both values lie out of range and come after progressElsewhere, whose higher version makes
    // the welcome restore them. Unbounded, the largest 64-bit number would overflow at the next
    // 100 coins, and -7 gems plus 5 would give -2. Held to maxBalance and 0, they end at
    // maxBalance and 5.
    askBackend(UPDATE_PROFILE,
               {{"userId", userId()}, {"coins", std::numeric_limits<std::int64_t>::max()}, {"diamonds", -7}});
    perform(WELCOME_API);
    ASSERT_EQ(economy().MasterXpLevel, 4) << "restored";
    economy().AddCoins(100, true, true);
    economy().AddDiamonds(5);
    EXPECT_EQ(economy().masterCoins(), Game::maxBalance);
    EXPECT_EQ(economy().masterDiamonds(), 5);
}

TEST_F(Account, OwnUploadsNeverMakeTheServerCopyNewer) {
    startRegistered();
    StrikerStoreData::instance->SaveDataStriker(true);
    StrikerStoreData::instance->SaveDataBoards(true);
    queue(STORE_ACHIEVEMENT_DATA);
    // One welcome follows the uploads of single documents and another the upload of them all.
    // After either, the device must not be behind the server's version, or it would fetch its own
    // data as if another device had written it.
    perform(WELCOME_API);
    perform(ALL_STORE_DATA_API);
    perform(WELCOME_API);
    EXPECT_TRUE(wire->sent(FETCH_DATA_API).empty());
}

TEST_F(Account, ANewerServerProfileIsRestoredWithItsDocuments) {
    startRegistered();
    progressElsewhere();
    // The menu reloads once the documents are in, which may be before the queue is empty.
    const Ref<Node> oldMenu = &MenuNavigation::instance->node();
    perform(WELCOME_API);

    EXPECT_EQ(economy().masterCoins(), fortune);
    EXPECT_EQ(economy().masterDiamonds(), 77);
    EXPECT_EQ(economy().MasterXpLevel, 4);
    EXPECT_EQ(ItemChoices::current().defaultStriker(), 1);
    EXPECT_EQ(ItemChoices::current().selectedBoards(), 2);
    // The profile stores the difficulty as the number 2 and the avatar as the number 7; the
    // restore has to turn them into the mode and the picture.
    EXPECT_EQ(MatchChoices::current().DifficultyMode, Difficulty::HARD_DIFFICULTY_MODE);
    EXPECT_EQ(PlayerProfileManager::instance->playerImage, PlayerProfileManager::instance->getAvatar(7));
    EXPECT_FALSE(StrikerStoreData::instance->strikers.back().isLockStriker);
    EXPECT_FALSE(StrikerStoreData::instance->pucks.back().isLockPuck);
    // The device takes over the server's version with the documents; if it stayed behind, the next
    // welcome would fetch them all again.
    EXPECT_EQ(SaveLoad::savedGames.localVersion, serverVersion);
    EXPECT_TRUE(waitUntil([&] { return !oldMenu && MenuNavigation::instance; }));
}

// A purchase (ads removed, the season pass) is never taken back by a copy of the profile that lacks it, as another
// device of the player writes it before it has heard of the purchase.
TEST_F(Account, PurchasesStayOverAServerCopyWithoutThem) {
    startRegistered();
    MenuOffers::removeAdsSucesss();
    SaveLoad::savedGames.setIsSeasonPassPurchased(true);
    drainQueue();
    // The server has to know of the purchase first, or the copy without it would take nothing back
    // and the test would prove nothing.
    ASSERT_TRUE(serverProfile(userId())["IsRemoveAds"].asBool());
    const auto purchases = [] {
        return std::pair(SaveLoad::savedGames.isRemoveAds, SaveLoad::savedGames.isSeasonPassPurchased);
    };
    // Two paths are tried: a plain welcome here, and further down one that restores, which
    // progressElsewhere brings about by raising the server's version.
    askBackend(
        UPDATE_PROFILE,
        {{"userId", userId()}, {"IsRemoveAds", false}, {"IsSeasonPassPurchased", false}, {"InviteRewardGiven", false}});
    perform(WELCOME_API);
    EXPECT_EQ(purchases(), std::pair(true, true)) << "at a welcome";

    progressElsewhere();
    askBackend(UPDATE_PROFILE, {{"userId", userId()}, {"IsRemoveAds", false}, {"IsSeasonPassPurchased", false}});
    perform(WELCOME_API);
    ASSERT_EQ(economy().MasterXpLevel, 4) << "restored";
    EXPECT_EQ(purchases(), std::pair(true, true)) << "at a restore";
    // The coins serve only to make the device write its profile, and IsRemoveAds goes along with
    // them.
    economy().AddCoins(100, false, false);
    drainQueue();
    EXPECT_TRUE(serverProfile(userId())["IsRemoveAds"].asBool()) << "the device's next write brings it back";
}

TEST_F(Account, AnInviteRewardFetchedWhileTheMenuReloadsIsOfferedByTheNewMenu) {
    // The preference is set before the game starts, so this launch counts as logged in and
    // registers without a welcome performed by the test. The first id given is 101, hence the
    // check for more than 100.
    start({.prepare = [] { platform::preferences().setInt(menu_keys::hasLoggedIn, 1); }});
    ASSERT_GT(userId(), 100);
    wire.emplace();
    progressElsewhere();
    askBackend(UPDATE_PROFILE, {{"userId", userId()}, {"IsFtueComplete", true}});
    SaveLoad::savedGames.setItemHelpShown(true);
    const Json joined = askBackend(WELCOME_API, {{"userId", -1}, {"data", Json::object()}});
    const int invited = joined["Data"]["Profile"]["Data"]["userId"].asInt();
    // The invited player's profile sends the reward to the device's own one. As progressElsewhere
    // has also made the server newer, a single welcome both reloads the menu and brings the gift.
    askBackend(SEND_GIFT_TO_INVITED_USER_ID,
               {{"userId", invited},
                {"toUserId", Json::array({userId()})},
                {"giftId", 100},
                {"giftOtherInformation", Json::object({{"userId", invited}, {"recievedFrom", "device-B"}})}});
    const Ref<Node> oldMenu = &MenuNavigation::instance->node();
    perform(WELCOME_API);

    // The old menu has to be gone first: a ClaimInvite button seen earlier could belong to the
    // menu that is about to be unloaded.
    ASSERT_TRUE(waitUntil([&] { return !oldMenu && MenuNavigation::instance; }));
    EXPECT_TRUE(waitUntil([&] { return canTap("ClaimInvite"); }));
}

TEST_F(Account, AnAbsurdXpLevelIsBoundedAndTheNextStartIsPrompt) {
    // The largest int, for which one more point would overflow and a loop over the levels would
    // take very long.
    constexpr int absurd = std::numeric_limits<int>::max();
    inLaunch({}, [&] {
        startRegistered();
        askBackend(UPDATE_PROFILE, {{"userId", userId()}, {"masterXpLevel", absurd}, {"masterXp", absurd}});
        perform(WELCOME_API);
        EXPECT_EQ(economy().MasterXpLevel, economy().topXpLevel());
        // The restored XP stays below what the level requires, so the restore does not leave a bar
        // that is already full.
        EXPECT_LT(economy().MasterXp, economy().xpRequiredAt(economy().MasterXpLevel));
    });

    // The second launch reads the level from the save of the first. The limit of 20 seconds
    // catches a start that counts its way up through an unbounded number of levels.
    const auto launched = std::chrono::steady_clock::now();
    start();
    EXPECT_LT(std::chrono::steady_clock::now() - launched, std::chrono::seconds(20));
    const int top = economy().topXpLevel();
    EXPECT_EQ(economy().MasterXpLevel, top);
    EXPECT_EQ(SaveLoad::savedGames.xpsLevel, top);
    EXPECT_GT(top, std::ssize(economy().XPDATA)) << "the last row serves the levels beyond the table";

    // Here the XP may equal the requirement, unlike after the restore: the top level has no next
    // one to spill into, so the bar stops exactly at xpRequiredAt(top) and the sum must not
    // overflow on the way.
    economy().AddXp(absurd, false);
    EXPECT_EQ(economy().MasterXpLevel, top);
    EXPECT_EQ(economy().MasterXp, economy().xpRequiredAt(top)) << "the bar is full, and stays so";
}

TEST_F(Account, WhatCannotBeReadKeepsItsLocalCopy) {
    startRegistered();
    progressElsewhere();
    const int versionBefore = SaveLoad::savedGames.localVersion;
    // Two things are spoiled independently: the gem count is a word, and the striker document is
    // replaced in the reply. Each may cost only itself, so the coins and the pucks are still
    // expected from the server.
    askBackend(UPDATE_PROFILE, {{"userId", userId()}, {"diamonds", "many"}});
    wire->rewrite(FETCH_DATA_API, [](Json& reply) { reply.edit("Data").edit("StrikerData").set("data", "AAAA"); });
    perform(WELCOME_API);

    EXPECT_EQ(economy().masterCoins(), fortune);
    EXPECT_EQ(economy().masterDiamonds(), Game::defaultGems);
    EXPECT_TRUE(StrikerStoreData::instance->strikers.back().isLockStriker);
    EXPECT_FALSE(StrikerStoreData::instance->pucks.back().isLockPuck);
    // The old version stays although part of the copy was taken. Moving on to the server's would
    // mark the unread striker document as received, and it would not be fetched again.
    EXPECT_EQ(SaveLoad::savedGames.localVersion, versionBefore);
}

// Only the checksum tells some damage from a document: bytes that still read as one, such as those of another copy.
TEST_F(Account, AServerCopyThatFailsItsChecksumNeverReplacesTheDevicesOwn) {
    startRegistered();
    progressElsewhere();
    const int versionBefore = SaveLoad::savedGames.localVersion;
    std::vector<Strikers>& strikers = StrikerStoreData::instance->strikers;
    const auto locks = [&] {
        std::vector<bool> locked;
        for (const Strikers& striker : strikers)
            locked.push_back(striker.isLockStriker);
        return locked;
    };
    const std::vector<bool> own = locks();
    // The strikers are opened only to zip a second, well-formed document, and the loop below puts
    // the device's own locks back. If that document were accepted, each striker locked in `own`
    // would show up as open.
    for (Strikers& striker : strikers)
        striker.isLockStriker = false;
    const std::string everyStrikerOpen =
        HttpRequestHandler::ZipData(StrikerStoreData::instance->GetStrikerDataString());
    for (std::size_t at = 0; at < strikers.size(); ++at)
        strikers[at].isLockStriker = own[at];

    // `garble` gets the stored text of the striker document and changes it in place;
    // damageServerCopy writes the result back.
    struct Case {
        const char* damage;
        std::function<void(std::string&)> garble;
    };
    // The first case overwrites 64 bytes from the middle on. The second replaces the whole text,
    // so nothing of the first case's damage is left in it.
    for (const Case& damage :
         {Case{"64 zeroed bytes", [](std::string& data) { data.replace(data.size() / 2, 64, 64, '\0'); }},
          Case{"a document that is not the one stored", [&](std::string& data) { data = everyStrikerOpen; }}}) {
        SCOPED_TRACE(damage.damage);
        // The old checksum stays beside the new bytes, which is what the device has to notice. The
        // version is not raised after a failed document, so the welcome of the second case fetches
        // again without another progressElsewhere.
        damageServerCopy("StrikerData", damage.garble);
        perform(WELCOME_API);
        EXPECT_EQ(locks(), own);
        EXPECT_FALSE(StrikerStoreData::instance->pucks.back().isLockPuck) << "the sound copy beside it is taken";
        EXPECT_EQ(SaveLoad::savedGames.localVersion, versionBefore) << "fetched again at the next start";
    }
}

TEST_F(Account, AFoundProfileIsOfferedIfItHoldsAnythingOfItsOwnAndOtherwiseDeleted) {
    startRegistered();
    // The device's own profile stands at level 5 with 20 XP, and the levels and XP of the cases
    // are chosen around that point.
    economy().setMasterXpLevel(5);
    economy().setMasterXp(20);
    const std::int64_t gems = economy().masterDiamonds();
    const std::int64_t trophies = SaveLoad::savedGames.playerTrophies;
    struct Case {
        const char* holds;
        int level, xp;
        std::int64_t coins;
        Json more; ///< the found profile's other fields
        // Whether the found profile also has a striker document on the server.
        bool uploaded;
        // Whether the player is asked. If not, the found profile is deleted at once and its id
        // passes to the device's own.
        bool asks;
    };
    // XP counts only at the same level: level 5 with 21 XP beats 5 with 20, but level 4 with 99
    // does not. Coins, gems, trophies, purchases and uploaded documents each lead to the question
    // even at a lower level. A profile that is equal in everything holds nothing to lose and is
    // not offered.
    for (const Case& found : {
             Case{"a higher level", 6, 0, 0, Json::object(), false, true},
             Case{"more XP at the same level", 5, 21, 0, Json::object(), false, true},
             Case{"more coins at the same level", 5, 10, fortune, Json::object(), false, true},
             Case{"more coins at a lower level", 4, 99, fortune, Json::object(), false, true},
             Case{"more gems", 4, 99, 0, Json::object({{"diamonds", gems + 1}}), false, true},
             Case{"more trophies", 4, 99, 0, Json::object({{"playerTrophies", trophies + 1}}), false, true},
             Case{"no ads", 4, 99, 0, Json::object({{"IsRemoveAds", true}}), false, true},
             Case{"the season pass", 4, 99, 0, Json::object({{"IsSeasonPassPurchased", true}}), false, true},
             Case{"its items, which only its documents know", 4, 99, 0, Json::object(), true, true},
             Case{"as much as this one", 5, 20, Game::defaultCoins,
                  Json::object({{"diamonds", gems}, {"playerTrophies", trophies}, {"IsRemoveAds", false}}), false,
                  false},
             Case{"less", 4, 99, 0, Json::object(), false, false},
         }) {
        SCOPED_TRACE(found.holds);
        const int other = profileWithMySocialId(found.level, found.xp, found.coins);
        Json update = HttpRequestHandler::newRequestBody().set("userId", other);
        for (const auto& [key, value] : found.more.members())
            update.set(key, value);
        backend().answer("/" + scriptPathOf(UPDATE_PROFILE), update);
        // The document is the device's own and so holds no item that the device lacks. Its mere
        // existence has to lead to the question, since the profile's fields cannot tell what is in
        // it.
        if (found.uploaded)
            askBackend(
                ALL_STORE_DATA_API,
                {{"userId", other},
                 {"data", Json::array({item("StrikerData", StrikerStoreData::instance->GetStrikerDataString())})}});
        const Node& popup = watchPopup();
        perform(UPDATE_PROFILE_FBID);

        // The four checks describe one outcome. If the player is asked, the popup shows, the found
        // id is remembered, the profile still exists and the Facebook id has not moved. If not,
        // each of these is the other way round.
        EXPECT_EQ(popup.isActive(), found.asks);
        EXPECT_EQ(AccountChain::foundUserId, found.asks ? other : -1);
        EXPECT_EQ(serverProfile(other).exists(), found.asks);
        EXPECT_EQ(serverProfile(userId())["fb_id"] == PlayerProfileManager::instance->playerFb_Id, !found.asks);
    }
}

TEST_F(Account, ANewPlayersGoogleIdIsTakenOverFromALesserProfile) {
    start();
    const Json lesser = Json::object({{"g_id", "g-1"}, {"masterXpLevel", 0}, {"masterXp", 0}, {"coins", 0}});
    const int other =
        askBackend(WELCOME_API, {{"userId", -1}, {"data", lesser}})["Data"]["Profile"]["Data"]["userId"].asInt();
    PlayerProfileManager::instance->loginType = "Google";
    PlayerProfileManager::instance->playerGoogle_Id = "g-1";
    // Only the welcome is performed. Registering with a Google id that is taken has to lead to the
    // take-over by itself, without a separate login request.
    perform(WELCOME_API);
    EXPECT_FALSE(serverProfile(other).exists());
    EXPECT_EQ(serverProfile(userId())["g_id"], "g-1");
}

TEST_F(Account, AFoundProfileWithUnreadableProgressIsNeverDeleted) {
    startRegistered();
    for (const char* key : {"masterXp", "masterXpLevel", "coins"}) {
        // With zeros throughout, this profile would be the lesser one and be deleted unasked. One
        // unreadable field must be enough to prevent that.
        const int other = profileWithMySocialId(0, 0, 0);
        // Read as 0, the "?" would make the profile look empty, and progress that nobody could see
        // would be lost.
        askBackend(UPDATE_PROFILE, {{"userId", other}, {key, "?"}});
        const Node& popup = watchPopup();
        perform(UPDATE_PROFILE_FBID);
        EXPECT_TRUE(popup.isActive()) << key;
    }
    EXPECT_TRUE(wire->sent(DELETE_PROFILE).empty());
}

TEST_F(Account, NoAsksAgainWhenTheFoundProfileCannotBeDeleted) {
    startRegistered();
    const int other = profileWithMySocialId(3, 0, 0);
    perform(UPDATE_PROFILE_FBID);
    waitForControl("KeepThisProfile");
    // In the first round the deletion never reaches the backend, so the question must be there
    // again. The second round answers the same question with the same two taps, without a new
    // search for the profile, and goes through.
    for (const bool reachesBackend : {false, true}) {
        if (!reachesBackend)
            wire->drop(DELETE_PROFILE);
        tap("KeepThisProfile");
        tap("ConfirmDeleteFoundGame");
        drainQueue();
        EXPECT_FALSE(LoadingManager::instance->isShowing()) << "nothing lies over the question, or after it";
        EXPECT_EQ(canTap("KeepThisProfile"), !reachesBackend);
    }
    EXPECT_FALSE(serverProfile(other).exists());
    EXPECT_EQ(serverProfile(userId())["fb_id"], PlayerProfileManager::instance->playerFb_Id);
    // The found id is forgotten once the deletion has succeeded; the second round still needed it.
    EXPECT_EQ(AccountChain::foundUserId, -1);
}

TEST_F(Account, AFoundProfileThatIsRefusedIsDeletedByTheLoginThatFoundIt) {
    startRegistered();
    // Level 3 puts this profile ahead of the newly registered device, so the chain asks instead of
    // deleting it unasked.
    const Json ahead = Json::object({{"g_id", "g-2"}, {"masterXpLevel", 3}, {"masterXp", 0}, {"coins", 0}});
    const int other =
        askBackend(WELCOME_API, {{"userId", -1}, {"data", ahead}})["Data"]["Profile"]["Data"]["userId"].asInt();
    PlayerProfileManager::instance->loginType = "Google";
    PlayerProfileManager::instance->playerGoogle_Id = "g-2";
    perform(UPDATE_PROFILE_GOOGLE_ID);
    waitForControl("KeepThisProfile");
    tap("KeepThisProfile");
    tap("ConfirmDeleteFoundGame");
    drainQueue();
    // The Google id then passes to the device's own profile, which a Facebook chain would not give it.
    EXPECT_FALSE(serverProfile(other).exists());
    EXPECT_EQ(serverProfile(userId())["g_id"], "g-2");
}

TEST_F(Account, AnAdoptedProfileTakesNothingOfThisDevicesSeason) {
    startRegistered();
    StrikerStoreData& store = *StrikerStoreData::instance;
    constexpr int eventSkin = 25;
    // Traces of this device's season are laid in the store's skins, the saved games, the server
    // settings and the preferences. Each place has to be reset separately, and each is checked
    // below.
    store.strikers.front().strikerSkinValue = store.pucks.front().puckSkinValue = eventSkin;
    SaveLoad::savedGames.setSeasonRewardPoint(40);
    SaveLoad::savedGames.setIsRemoveAdsSeason(true);
    // Doubled, so that a return to the default can be told from a value that was left alone.
    ServerSettings::lobbyVideoRewards = 2 * ServerSettings::defaultVideoRewardsValue;
    platform::preferences().setInt("isExtraRewardCollected", 1);
    platform::preferences().setInt("panel_scroll", 3);

    // The chosen board is the counter-check: the adoption must clear the device's season and still
    // bring in what the adopted profile holds.
    askBackend(UPDATE_PROFILE, {{"userId", profileWithMySocialId(3, 0, 0)}, {"selectBoards", 2}});
    perform(UPDATE_PROFILE_FBID);
    tap("RestoreFoundProfile");
    drainQueue();

    ASSERT_FALSE(wire->sent(FETCH_DATA_API).empty());
    EXPECT_EQ(ItemChoices::current().selectedBoards(), 2) << "the board that the adopted profile chose";
    EXPECT_EQ(store.strikers.front().strikerSkinValue, noSkin);
    EXPECT_EQ(store.pucks.front().puckSkinValue, noSkin);
    EXPECT_EQ(SaveLoad::savedGames.seasonRewardPoint, 0);
    EXPECT_FALSE(SaveLoad::savedGames.isRemoveAdsSeason);
    EXPECT_EQ(ServerSettings::lobbyVideoRewards, ServerSettings::defaultVideoRewardsValue);
    EXPECT_EQ(platform::preferences().getInt("isExtraRewardCollected"), 0);
    EXPECT_FALSE(platform::preferences().hasKey("panel_scroll")) << "the season screen starts at its top";
    EXPECT_FALSE(MenuProfilePanels::isProfileUpdate) << "once for each adoption";
    // A body with `keys` counts as the fetch, and one whose `data` has four entries as an upload
    // of the device's documents. The requests are walked in the order in which they were sent, so
    // an upload counts against the device only from the fetch on.
    bool uploadedAfterTheFetch = false, fetched = false;
    for (const Wiretap::Sent& sent : wire->all()) {
        fetched = fetched || sent.body.has("keys");
        uploadedAfterTheFetch = uploadedAfterTheFetch || (fetched && sent.body["data"].items().size() == 4);
    }
    EXPECT_FALSE(uploadedAfterTheFetch) << "what the device forgot of its own never goes over the adopted profile";
}

TEST_F(Account, ADeletedProfileIsErasedFromTheDeviceAndItsPlayerStartsAnew) {
    // The first launch plays as a guest through the real panels, and the profile is then deleted
    // on the server without the device being told. The save still names the deleted id when the
    // second launch starts.
    inLaunch({}, [&] {
        waitForControl("Use");
        tap("Use");
        waitForControl("Guest");
        tap("Guest");
        drainQueue();
        economy().AddCoins(500, false, false);
        drainQueue();
        askBackend(DELETE_PROFILE, {{"userId", userId()}});
    });
    inLaunch({}, [&] {
        // A changed setting serves as a probe: it must not be taken over from a reply which says
        // that the profile is gone.
        backend().configure(Json::object({{"facebook_MSG", "changed"}}));
        waitForControl("ExitGame");
        EXPECT_TRUE(shows("This account no longer exists")) << "deleted by its player, not for another device's game";
        back();
        // The back key and the wait give the notice every chance to close or the menu to appear
        // behind it; neither may happen.
        wait(8);
        EXPECT_EQ(controls().size(), 1) << "quitting is all that is left";
        EXPECT_NE(ServerSettings::facebook_MSG, "changed") << "nothing else of the reply is used";
        tap("ExitGame");
    });

    // The third launch finds an erased save, so it opens with the language panel and the default
    // coins, like a first run.
    start();
    EXPECT_EQ(MenuNavigation::instance->currentState, GameState::FirstLanguagePanel);
    EXPECT_EQ(economy().masterCoins(), Game::defaultCoins);
    perform(WELCOME_API);
    // The services give the next id, 102, and do not hand out the deleted profile's 101 again.
    EXPECT_EQ(userId(), 102);
}

} // namespace
} // namespace game
