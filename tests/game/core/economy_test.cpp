/*
 * Checks how coins, gems, XP, trophies and invite gifts change the player's balances, and what
 * each change stores or sends. The managers are launched without a screen, and amounts are
 * compared with a new player's 2000 coins and 5 gems. Gifts go through two steps:
 * setGiftsReceieved takes them in and keeps them, and consumeGifts pays them and records the
 * sender. Tests that count requests make their log after the launch, so the launch itself is not
 * counted.
 */
#include "game/core/economy_manager.h"
#include "game/core/managers_test.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "game/items/striker_store_data.h"
#include "game/online/photon_launcher.h"
#include "game/social/gift_settlement.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using platform::Json;
using testing::ElementsAre;
using Economy = ManagersTest;
using Player = PlayerProfileManager;

EconomyManager& economy() {
    return *EconomyManager::instance;
}

// The id tells one gift from another, while the sender, who is held in the nested information,
// decides whether it may be paid.
Json gift(int autoId, std::string_view sender) {
    return Json::object(
        {{"giftAutoId", autoId}, {"giftId", 100}, {"giftOtherInformation", Json::object({{"recievedFrom", sender}})}});
}

void consume(Json autoIds) {
    Player::consumeGifts(autoIds, static_cast<int>(HTTP_STATE::CONSUME_APP_INVITE_GIFTS));
}

// Half of 101 is cut to 50 for the world's leaderboard, the day's gets the full 101, and the
// balance gets 101 on top of 2000.
TEST_F(Economy, APrizeCountsHalfForTheWorldAndWholeForTheDay) {
    launchManagers();
    economy().AddCoins_For_WorldLB(101, true, true);
    EXPECT_EQ(economy().masterCoins(), 2101);
    EXPECT_EQ(platform::preferences().getString("World_lb_win_CoinsToAdd"), "50");
    EXPECT_EQ(platform::preferences().getString("currentCoinsToAdd"), "101");
    EXPECT_EQ(Json::parse(unzipped("Profile"))["Coins"].asInt(), 2101);
}

// The check allows spending the exact balance but not one coin more. The reduction does not refuse
// an excess: 2000 - 2001 and 5 - 6 both end at 0, never below.
TEST_F(Economy, OverspendingEmptiesABalance) {
    launchManagers();
    EXPECT_TRUE(economy().CheckReduceCoins(2000));
    EXPECT_FALSE(economy().CheckReduceCoins(2001));
    economy().ReduceCoins(2001);
    economy().ReduceDiamonds(6);
    EXPECT_EQ(economy().masterCoins(), 0);
    EXPECT_EQ(economy().masterDiamonds(), 0);
    EXPECT_EQ(EconomyManager::ConvertCoinsToGems(11), 2);
}

TEST_F(Economy, AGemGainReachesTheLeaderboardsOnce) {
    launchManagersOnline();
    RequestLog requests;
    Player::instance->setPlayerUser_Id(5);
    economy().AddDiamonds(40);
    wait(1);
    // How many requests one gain takes is left open; what matters is that the later spending adds
    // none to it.
    const int afterGain = requests.count(HTTP_STATE::UPDATE_TODAY_GEMS_LEADERBOARD);
    EXPECT_GT(afterGain, 0);

    economy().ReduceDiamonds(10);
    wait(1);
    EXPECT_EQ(requests.count(HTTP_STATE::UPDATE_TODAY_GEMS_LEADERBOARD), afterGain);
    // One for the gain and one for the spending, as the profile has to learn of both.
    EXPECT_EQ(requests.count(HTTP_STATE::UPDATE_PROFILE_ECONOMY), 2);
}

TEST_F(Economy, OneAdditionOfXpCanPassSeveralLevels) {
    launchManagers();
    // Enough for level 1 and level 2 together, with 7 left over, so the player must stand at level
    // 3 with 7 XP.
    economy().AddXp(economy().xpRequiredAt(1) + economy().xpRequiredAt(2) + 7, false);
    EXPECT_EQ(SaveLoad::savedGames.xpsLevel, 3);
    EXPECT_EQ(SaveLoad::savedGames.xps, 7);
    EXPECT_TRUE(economy().levelUpgrade);
    EXPECT_TRUE(StrikerStoreData::isAnyNewItemIsUnlocked());

    std::vector<std::string> names;
    // The list covers both levels passed and not just the last one, in the order in which they
    // were reached.
    for (const UnlockedItem& item : economy().itemsUnlocked)
        names.push_back(item.name);
    EXPECT_THAT(names, ElementsAre("Gem", "Indie", "Surya", "Bharat", "Gem", "Altire Black", "Blossom", "Kids Fun"));

    // At level 500 the need in the table's last row is enough for exactly one level more.
    economy().setMasterXpLevel(500);
    economy().AddXp(economy().XPDATA.back().xpRequired, false);
    EXPECT_EQ(economy().MasterXpLevel, 501);
}

TEST_F(Economy, ARankedMatchStakesATenthOfTheTrophiesDownToAFloor) {
    launchManagers();
    Game& profile = SaveLoad::savedGames;
    // A tenth is cut to a whole number: 105 stakes 10 and leaves 95. At 10 nothing is staked, and
    // 5 is lifted to the floor of 10 with no stake.
    for (const auto [before, left, stake] : {std::array{1000, 900, 100}, {105, 95, 10}, {10, 10, 0}, {5, 10, 0}}) {
        profile.playerTrophies = before;
        profile.playerShields = 2;
        Player::instance->ReduceMyTrophies();
        EXPECT_EQ(profile.playerTrophies, left);
        EXPECT_EQ(Player::instance->reduceTrophiesofPlayer, stake);
        EXPECT_EQ(profile.playerShields, 0);
    }
    // The shields start from the 0 that the loop left, so the 69 comes wholly from this win in
    // arena 8.
    PhotonLauncher::gameArena = 8;
    Player::instance->AddTrophies(1);
    EXPECT_EQ(profile.playerShields, 69);
}

TEST_F(Economy, AnInviteGiftIsKeptUntilPaidAndPaidOncePerSender) {
    const Json gifts = Json::array({gift(1, "a"), gift(2, "a"), gift(3, "b")});
    // Received in a launch of its own, so the next launch starts with gifts that were stored and
    // not yet paid.
    inLaunch(managersOnly(), [&] { Player::setGiftsReceieved(gifts, true); });

    launchManagersOnline();
    RequestLog requests;
    Player::instance->setPlayerUser_Id(5);
    // The same gifts arrive again, then once more without gift 2. Gift 2 shares its sender with
    // gift 1, so it is purged, and only one purge may go out for all of this.
    Player::setGiftsReceieved(gifts, true);
    Player::setGiftsReceieved(Json::array({gift(1, "a"), gift(3, "b")}), true);
    wait(1);
    EXPECT_EQ(requests.count(HTTP_STATE::PURGE_GIFTS), 1);
    EXPECT_EQ(Player::getInviteReturnGiftRecievedData()->giftAutoId, 3);

    // Gift 1 is named twice and gift 2 comes from a sender already paid, so only 1 and 3 pay:
    // twice 4000 coins and twice 200 gems.
    consume(Json::array({1, 1, 2, 3}));
    EXPECT_EQ(economy().masterCoins(), 2000 + 8000);
    EXPECT_EQ(economy().masterDiamonds(), 5 + 400);
    EXPECT_EQ(unzipped("recievedFrom"), ",a,b");

    // A new id does not help: sender "a" is on the stored list of those paid, so the gift is not
    // held.
    Player::setGiftsReceieved(Json::array({gift(4, "a")}), true);
    EXPECT_FALSE(Player::getInviteReturnGiftRecievedData());

    // What the sender wrote is bounded, so that the popup and the list of paid senders stay small.
    Json odd = gift(5, std::string(5000, 'c'));
    odd.edit("giftOtherInformation").set("playerName", std::string(5000, 'n')).set("playerimagevalue", 1 << 30);
    Player::setGiftsReceieved(Json::array({odd}), true);
    const std::optional<Player::GiftsRecievedData> held = Player::getInviteReturnGiftRecievedData();
    ASSERT_TRUE(held);
    EXPECT_LT(held->userName.size(), 100u);
    EXPECT_LT(held->recieveFrom.size(), 1000u);
    EXPECT_GE(held->avtar, -2);
    EXPECT_LT(held->avtar, 100);
}

TEST_F(Economy, AnInviteGiftThatIsBeingSettledIsNeitherOfferedAgainNorPurged) {
    launchManagersOnline();
    RequestLog requests;
    Player::instance->setPlayerUser_Id(5);
    const Json owed = Json::object({{"giftAutoId", 7}, {"userId", 5}, {"giftId", 100}, {"sender", "a"}});
    // Written before the gifts arrive, because taking them in has to find gift 7 already being
    // settled.
    platform::preferences().setString(GiftSettlement::storedKey, Json::array({owed}).dump());

    Player::setGiftsReceieved(Json::array({gift(7, "a"), gift(8, "a")}), true);
    EXPECT_FALSE(Player::containsGift(7));
    EXPECT_TRUE(Player::containsGift(8)) << "the sender is not paid yet, and no other of his is held";
    wait(1);
    // A purge of gift 7 would take it from the server while its payment is still open.
    EXPECT_EQ(requests.count(HTTP_STATE::PURGE_GIFTS), 0);
}

} // namespace
} // namespace game
