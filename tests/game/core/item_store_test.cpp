/*
 * Checks the item tables and the stored documents that change them: which strikers, pucks and
 * boards are locked, their levels and their skins. The tables give the defaults, and a stored
 * document is laid over them by position when it is loaded. Further tests follow the document
 * through a merge with the server's copy, where an item paid for twice is refunded, and through
 * the daily offer of locked items. Many expected numbers are positions in the tables, so
 * reordering a table breaks them.
 */
#include "game/backend/stored_documents.h"
#include "game/core/arenas.h"
#include "game/core/economy_manager.h"
#include "game/core/managers_test.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "game/items/striker_store_data.h"
#include "game/progression/reward_engine.h"
#include "platform/json.h"
#include "platform/pictures.h"

#include <gmock/gmock.h>

#include <set>

namespace game {
namespace {

using platform::preferences;
using testing::ElementsAre;
using testing::StartsWith;
using ItemStore = ManagersTest;

StrikerStoreData& store() {
    return *StrikerStoreData::instance;
}

// Gives the positions of the items that pass the test, in table order, so that one comparison
// covers a whole table.
template <typename Item, typename Test>
std::vector<int> positionsWhere(const std::vector<Item>& items, Test test) {
    std::vector<int> positions;
    for (int i = 0; i < std::ssize(items); ++i)
        if (test(items[i]))
            positions.push_back(i);
    return positions;
}

// Moves the stored time of the last grant back by these hours and then asks for a grant. A
// negative number puts that time in the future, as after a device clock was set back.
void grantAfterHours(int hours) {
    preferences().setString("miliForAssignOneTime",
                            std::to_string(RewardEngine::getSystemCurrentMillis() - hours * 3'600'000));
    store().assignAnyOfTheTwoItemsForOneTimeWatch();
}

TEST_F(ItemStore, TheTablesHoldWhatTheScreensAndTheStoreRelyOn) {
    launchManagers();
    // Stored documents carry states by position, so a changed count or order would give old states
    // to other items.
    ASSERT_EQ(store().strikers.size(), 30u);
    ASSERT_EQ(store().pucks.size(), 30u);
    ASSERT_EQ(store().boards.size(), 18u);
    EXPECT_THAT(positionsWhere(store().strikers, [](auto& item) { return item.unlockType == unlockType::IAP; }),
                ElementsAre(1, 2, 5, 6));
    const auto isStoreOnly = [](auto& item) { return item.type == unlockType::IAP; };
    EXPECT_THAT(positionsWhere(store().pucks, isStoreOnly), ElementsAre(4, 5));
    EXPECT_THAT(positionsWhere(store().boards, isStoreOnly), ElementsAre());

    // The item help needs a puck that is locked, costs nothing and opens at level 1, or a new
    // player could not follow it.
    const Pucks& taughtByTheItemHelp = store().pucks[2];
    EXPECT_TRUE(taughtByTheItemHelp.isLockPuck && taughtByTheItemHelp.type == unlockType::FREE);
    EXPECT_EQ(taughtByTheItemHelp.XpLevel, 1);

    std::set<std::string> names;
    for (const Strikers& striker : store().strikers) {
        // Strikers are looked up by name in online matches, so two with one name could not be told
        // apart.
        EXPECT_TRUE(names.insert(striker.name).second) << striker.name;
        EXPECT_EQ(striker.upgradeStrikerValues.size(), 10u);
        EXPECT_LE(striker.getMaxForce(), Strikers::getMAXForcePerCategory());
        EXPECT_GE(striker.getCurrentWeight(), 0.8f);
    }
    // A level that needs no XP would be passed without end when XP is added.
    for (const XpLevelData& level : EconomyManager::instance->XPDATA)
        EXPECT_GT(level.xpRequired, 0);
    const auto& arenas = Arenas::current().lobbyData;
    // The fees must rise from arena to arena, and a new player's coins must cover the first one.
    EXPECT_TRUE(std::ranges::is_sorted(arenas, {}, &Arenas::LobbyInfo::entryFees));
    EXPECT_LE(arenas.front().entryFees, Game::defaultCoins);
}

// A picture is named by plain text in the tables, so a misspelt name shows only when it is looked
// up. The names are gathered from the tables first and then checked in one place.
TEST_F(ItemStore, EveryPictureThatATableNamesExists) {
    launchManagers();
    const PlayerProfileManager& player = *PlayerProfileManager::instance;
    std::vector<Picture> named{player.defaultPlayer, player.computer1Image, player.computer2Image,
                               player.computer3Image};
    std::ranges::copy(player.playerDefaultImage, std::back_inserter(named));
    std::ranges::copy(Arenas::current().lobbyImagesSprites, std::back_inserter(named));
    for (const Frame& frame : player.frames)
        named.push_back(frame.frameIcon);
    for (const FLAGS& flag : player.flags)
        named.push_back(flag.flagIcon);
    for (const Strikers& striker : store().strikers)
        named.push_back(striker.icon);
    for (const Pucks& set : store().pucks)
        named.insert(named.end(), {set.texture.white, set.texture.black, set.texture.queen, set.puckGroupIcon});
    for (const Board& board : store().boards)
        named.insert(named.end(), {board.texture, board.icon});

    for (const Picture& picture : named)
        EXPECT_TRUE(platform::pictures().exists(picture.name)) << picture.name;
}

// The exact text is compared, because field names and their order are what later starts and other
// copies read. Only the beginning is checked, which already shows one open item and one locked
// item.
TEST_F(ItemStore, TheFirstStartStoresFixedDocumentsAndNothingElse) {
    launchManagers();
    EXPECT_THAT(preferences().getString("StrikerData"),
                StartsWith(R"({"Strikers":[{"strikerID":0,"level":0,"islock":false,"isOneTimeUse":false,)"
                           R"("strikerSkinValue":-1},{"strikerID":1,"level":0,"islock":true,)"));
    EXPECT_THAT(preferences().getString("PucksData"),
                StartsWith(R"({"Pucks":[{"isOneTimeUse":false,"islock":false,"puckSkinValue":-1},{)"));
    EXPECT_THAT(preferences().getString("BoardsData"),
                StartsWith(R"({"Boards":[{"isOneTimeUse":false,"islock":false},{"isOneTimeUse":false,"islock":true})"));
    // Storing the defaults is not a change made by the player, so it must not raise the version.
    EXPECT_EQ(SaveLoad::savedGames.localVersion, 0);
}

TEST_F(ItemStore, StoredStatesApplyByPositionAndABackendCopyDropsSkins) {
    launchManagers([] {
        // The second entry gives no level or skin, and there is no third entry at all; whatever is
        // absent keeps the table's default.
        preferences().setString("StrikerData", R"({"Strikers":[{"level":10,"strikerSkinValue":7},{"islock":false}]})");
        // A document that cannot be parsed leaves the pucks as the table has them, so puck 2 is
        // still locked.
        preferences().setString("PucksData", "{broken");
    });
    const auto& strikers = store().strikers;
    EXPECT_EQ(strikers[0].getCurrentForce(), 240);
    // At the highest level there is no next step, so the next force is the current one and nothing
    // reads past the last level.
    EXPECT_EQ(strikers[0].getNextForce(), 240);
    EXPECT_EQ(strikers[0].getCurrentTime(), 25);
    EXPECT_EQ(strikers[0].getCalculatedForceForUI(), 0.5f);
    EXPECT_EQ(strikers[0].strikerSkinValue, 7);
    EXPECT_FALSE(strikers[1].isLockStriker);
    EXPECT_TRUE(strikers[2].isLockStriker);
    EXPECT_TRUE(store().pucks[2].isLockPuck);

    // Loads the same preference again, now as a copy from the backend: the level and lock still
    // come from it, but the skin 7 does not.
    store().LoadDataStriker(false);
    EXPECT_EQ(strikers[0].strikerSkinValue, noSkin);
}

// A copy from a version with more levels, or with fewer: the first striker has 10.
TEST_F(ItemStore, AStoredLevelAboveTheHighestIsHeldThereAndWrittenBackAsItWas) {
    launchManagers([] {
        preferences().setString("StrikerData",
                                R"({"Strikers":[{"level":13,"islock":false},{"level":-2},{"level":10},{"level":4}]})");
    });
    const auto& strikers = store().strikers;
    // Level 13 is held at 10 for play, since a higher one would point past the values the striker
    // has. A negative level is raised to 0.
    EXPECT_EQ(strikers[0].upgradeLevel, 10) << "held at the highest";
    EXPECT_EQ(strikers[0].getCurrentAim(), Strikers::getMAXAimPerCategory());
    EXPECT_EQ(strikers[1].upgradeLevel, 0);
    EXPECT_EQ(strikers[2].upgradeLevel, 10);
    EXPECT_EQ(strikers[3].upgradeLevel, 4);

    // Only the level that was too high is remembered as it was, so 13 goes back out. The -2 is
    // written as 0, as there is nothing in it to keep.
    const platform::Json written = platform::Json::parse(store().GetStrikerDataString())["Strikers"];
    EXPECT_EQ(written[0]["level"].asInt(), 13) << "the version that knows those levels finds them";
    EXPECT_EQ(written[1]["level"].asInt(), 0);
    EXPECT_EQ(written[2]["level"].asInt(), 10);

    // A copy taken in that holds the striker at the highest stands as it is.
    preferences().setString("StrikerData", R"({"Strikers":[{"level":10}]})");
    // The 13 kept from the earlier document has to be forgotten here, or it would be written over
    // the new copy's 10.
    store().LoadDataStriker(false);
    EXPECT_EQ(platform::Json::parse(store().GetStrikerDataString())["Strikers"][0]["level"].asInt(), 10);
}

// A merge with the server's copy pays this device back what it paid for an item that both devices bought since the
// base, at the price of the item's row, once the merged copy is taken in.
TEST_F(ItemStore, AnItemBoughtOnTheServersCopyAndHereSinceTheBaseIsPaidBackHere) {
    launchManagers();
    enum class Held { Locked, Owned, Absent };
    struct Case {
        const char* what;
        const char* document; ///< its preference, which is its storage key too
        const char* member;
        int id;
        // The item's state in the three copies that the merge compares. A refund needs it locked
        // in the base and owned in both others; if any of these differs, nothing was paid twice.
        Held base, server, own;
        std::int64_t coins, gems; ///< paid back
    };
    using enum Held;
    // Puck 3 sells for 1,000 coins, board 4 for 50 gems, striker 3 for 1,500 coins; puck 6 needs a video, striker 1 is
    // sold by the store.
    for (const Case& merge : {
             Case{"a puck for coins", "PucksData", "Pucks", 3, Locked, Owned, Owned, 1000, 0},
             Case{"a board for gems", "BoardsData", "Boards", 4, Locked, Owned, Owned, 0, 50},
             Case{"a striker for coins", "StrikerData", "Strikers", 3, Locked, Owned, Owned, 1500, 0},
             Case{"a video's puck", "PucksData", "Pucks", 6, Locked, Owned, Owned, 0, 0},
             Case{"the store's striker", "StrikerData", "Strikers", 1, Locked, Owned, Owned, 0, 0},
             Case{"without a base", "StrikerData", "Strikers", 3, Absent, Owned, Owned, 0, 0},
             Case{"owned in the base", "StrikerData", "Strikers", 3, Owned, Owned, Owned, 0, 0},
             Case{"bought here only", "StrikerData", "Strikers", 3, Locked, Locked, Owned, 0, 0},
             Case{"bought on the server only", "BoardsData", "Boards", 4, Locked, Owned, Locked, 0, 0},
         }) {
        SCOPED_TRACE(merge.what);
        const auto copy = [&](Held held) {
            // An empty value stands for having no base. Without one it cannot be told whether the
            // item was bought since, so nothing is paid.
            if (held == Absent)
                return platform::Json();
            platform::Json entries = platform::Json::array();
            // The entries are found by position, so the list has to be filled up to the item. The
            // ones before it stay locked in each copy and cannot cause a refund of their own: for
            // id 3 and Owned the locks are true, true, true, false.
            for (int id = 0; id <= merge.id; ++id)
                entries.push(platform::Json::object({{"islock", id != merge.id || held == Locked}}));
            return platform::Json::object({{merge.member, entries}});
        };
        // Read anew for each case, as the cases before it may have paid something in.
        const std::int64_t coins = EconomyManager::instance->masterCoins();
        const std::int64_t gems = EconomyManager::instance->masterDiamonds();
        const DocumentOwner& owner = documentOwner(merge.document);
        // The order is the server's copy, the device's own and then the base. The result must be
        // stored before reload(), which reads the preference.
        preferences().setString(merge.document, owner.merge(copy(merge.server), copy(merge.own), copy(merge.base)));
        owner.reload();
        EXPECT_EQ(EconomyManager::instance->masterCoins(), coins + merge.coins);
        EXPECT_EQ(EconomyManager::instance->masterDiamonds(), gems + merge.gems);
        // Loading the same document again must not pay a second time.
        owner.reload();
        EXPECT_EQ(EconomyManager::instance->masterCoins(), coins + merge.coins) << "once";
    }
    // Only the first three cases pay, one item each. The count is static, so it is set back to 0
    // for the tests that run after this one.
    EXPECT_EQ(StrikerStoreData::boughtItemsRepaid, 3) << "each item paid back is told of";
    StrikerStoreData::boughtItemsRepaid = 0;
}

TEST_F(ItemStore, OnceADayUpToTwoLockedItemsWithinReachAreOffered) {
    launchManagers();
    const auto isOffered = [](auto& item) { return item.isOneTimeUse; };
    // One hour short of a day, so nothing may be offered yet.
    grantAfterHours(23);
    EXPECT_THAT(positionsWhere(store().strikers, isOffered), ElementsAre());

    // Six grants go through, also the one whose last time lies in the future; otherwise a clock
    // set back would block offers for as long.
    for (const int hours : {24, -24, 48, 24, 24, 24})
        grantAfterHours(hours);
    const auto offered = positionsWhere(store().strikers, isOffered);
    // Still two after six grants, so a new offer must not pile up on the old ones.
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_THAT(offered, testing::IsSubsetOf({1, 2, 5, 6}));
    EXPECT_THAT(positionsWhere(store().boards, isOffered), ElementsAre()) << "no board opens at level 1";
    // Each of the six grants raises the version by three, and the refused one at 23 hours by none.
    EXPECT_EQ(SaveLoad::savedGames.localVersion, 6 * 3);
}

} // namespace
} // namespace game
