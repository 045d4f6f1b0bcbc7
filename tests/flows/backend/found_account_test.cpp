// A second device, with a profile of its own, logs in with a Facebook account whose profile is further on.
#include "app/driver/menu_tour.h"
#include "flows/backend/backend_flow.h"
#include "game/core/loading_manager.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/core/menu_facets/social_panels.h"
#include "game/items/striker_store_data.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"
#include "platform/data_folder.h"
#include "support/drive_process.h"
#include "support/temporary_folder.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace game {
namespace {

constexpr const char* sharedAccount = "4711000000";
constexpr std::int64_t fortune = 90'000;
/// The backend numbers its profiles in turn from the one after this.
constexpr int lastIdBefore = 100;

enum class Answer { Yes, No };

/// This device, and a first device with the shared account that runs as a driver of its own.
class TwoDevices : public BackendFlow {
protected:
    /// Another player of the same services, a friend of `self` whom a push can reach.
    int playerWithFriend(int self, const char* friendName) {
        const Json data = Json::object({{"playerName", friendName}, {"android_notificaion_id", "token-of-friend"}});
        const int other =
            askBackend(WELCOME_API, {{"userId", -1}, {"data", data}})["Data"]["Profile"]["Data"]["userId"].asInt();
        askBackend(ADD_CUSTOM_FRIENDS, {{"userId", other}, {"friendId", self}});
        askBackend(APPROVE_CUSTOM_FRIENDS, {{"userId", self}, {"friendId", other}});
        return other;
    }

    /// The first device logs in with the shared account on its first run, as a player does, and then gives the
    /// driver's `commands`.
    int firstDeviceLogsIn(const std::filesystem::path& folder, const std::vector<std::string>& commands = {}) {
        platform::DataFolder(folder).write(
            "facebook_account", Json::object({{"id", sharedAccount}, {"name", "Asha"}, {"session", false}}).dump());
        support::DriveProcess first = startFirstDevice(folder);
        const auto waitFor = [&first](std::string_view control) {
            for (int second = 0; second < 30 && !first.canTap(control); ++second)
                first.run("wait 1");
            first.run("tap {}", control);
        };
        waitFor("Use");
        waitFor("FacebookLogin");
        const auto attached = [&] {
            const int after = std::max(userId(), lastIdBefore);
            for (int id = after + 1; id < after + 4; ++id)
                if (serverProfile(id)["fb_id"].asString() == sharedAccount)
                    return id;
            return 0;
        };
        for (int second = 0; second < 20 && !attached(); ++second)
            first.run("wait 1");
        EXPECT_TRUE(attached());
        for (const std::string& command : commands)
            first.run("{}", command);
        first.quit();
        return attached();
    }

    support::DriveProcess startFirstDevice(const std::filesystem::path& folder) {
        return support::DriveProcess(folder,
                                     {"--services", connections().localServices()->clientConfigFile().string()});
    }

    void openFriends() {
        waitForControl("PlayFriends");
        tap("PlayFriends");
        waitForControl("MyFriends");
        tap("MyFriends");
        ASSERT_TRUE(waitUntil([&] { return canTap("InboxTab"); }));
    }

    static bool knows(int user) {
        const SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
        const auto holds = [user](const std::vector<SocialData>& list) {
            return std::ranges::any_of(list, [user](const SocialData& each) { return each.userId == user; });
        };
        return holds(social.challengableFrList) || holds(social.searchedFriendList) || holds(social.finalPlayersList) ||
               social.pushDirectory.contains(user) ||
               std::ranges::any_of(social.playerInfoList,
                                   [user](const PlayerInfo& each) { return each.userId == user; });
    }
};

class FoundAccount : public TwoDevices, public testing::WithParamInterface<Answer> {};

TEST_P(FoundAccount, YesAdoptsItWithOnlyItsFriendsAndNoKeepsThisDevicesProfile) {
    // The second device: a guest of its own, with a friend.
    start();
    tap("Use");
    waitForControl("Guest");
    tap("Guest");
    drainQueue();
    const int self = userId();
    ASSERT_GT(self, 100);
    const int ownFriend = playerWithFriend(self, "Devika");

    const support::TemporaryFolder firstFolder;
    const int account = firstDeviceLogsIn(firstFolder.path());
    const int accountFriend = playerWithFriend(account, "Chitra");
    // Played on elsewhere: the same level, but more coins.
    askBackend(UPDATE_PROFILE, {{"userId", account}, {"coins", fortune}, {"IsFtueComplete", true}});

    app::enterMenu(*this);
    openFriends();
    ASSERT_TRUE(waitUntil([&] { return shows("Devika"); }));
    ASSERT_TRUE(knows(ownFriend));

    wire.emplace();
    logInWithFacebookInSettings(sharedAccount);
    EXPECT_TRUE(shows("Account Found"));

    // While the question waits, the player looks his own friend up: the answer is still about the account found.
    Node& question = *MenuProfilePanels::instance->userExistPopup;
    question.setActive(false);
    MenuSocialPanels::instance->showSocialScreen();
    SocialManager::Instance->open(SocialManager::SEARCH_TAB, false);
    tap("FriendId");
    type(std::to_string(ownFriend));
    tap("Search");
    ASSERT_TRUE(waitUntil([&] { return shows("Devika"); }, 10));
    MenuSocialPanels::instance->closeSocialScreen();
    question.setActive(true);
    waitForControl("RestoreFoundProfile");

    if (GetParam() == Answer::Yes) {
        tap("RestoreFoundProfile");
        ASSERT_TRUE(waitUntil([&] { return userId() == account && !MenuProfilePanels::isProfileUpdate; }, 20));
        ASSERT_TRUE(waitUntil([&] { return !LoadingManager::instance->isShowing() && canTap("SettingsTab"); }, 20))
            << "the menu goes on after the adoption";
        EXPECT_EQ(economy().masterCoins(), fortune);
        EXPECT_EQ(wire->sent(WELCOME_API).size(), 1u) << "the adoption's, and no other";
        EXPECT_FALSE(knows(ownFriend)) << "the previous account's friends are forgotten, in memory too";
        app::enterMenu(*this);
        openFriends();
        EXPECT_TRUE(waitUntil([&] { return shows("Chitra"); }));
        EXPECT_FALSE(shows("Devika")) << "nor does a popup of the previous account come up: "
                                      << fmt::format("{}", fmt::join(texts(), " | "));
        EXPECT_TRUE(knows(accountFriend));
        EXPECT_FALSE(knows(ownFriend));
    } else {
        tap("KeepThisProfile");
        tap("ConfirmDeleteFoundGame");
        ASSERT_TRUE(waitUntil([&] { return serverProfile(self)["fb_id"].asString() == sharedAccount; }, 20));
        drainQueue();
        EXPECT_EQ(userId(), self);
        EXPECT_FALSE(serverProfile(account).exists()) << "the found profile is deleted";
        EXPECT_TRUE(serverProfile(ownFriend).exists()) << "and not the friend's";
        EXPECT_FALSE(MenuProfilePanels::instance->userExistPopup->isActive());
        EXPECT_FALSE(LoadingManager::instance->isShowing());
        EXPECT_EQ(wire->sent(WELCOME_API).size(), 1u) << "the login's welcome follows the answer";
        app::enterMenu(*this);
        openFriends();
        EXPECT_TRUE(waitUntil([&] { return shows("Devika"); }));
        EXPECT_FALSE(shows("Chitra"));
    }
}

// Documents changed on two devices of one profile are merged; a profile adopted is taken as the found one stands.
TEST_F(TwoDevices, AYesTakesTheFoundProfilesDocumentsWithNothingOfThisDevicesOwnProfile) {
    start();
    tap("Use");
    waitForControl("Guest");
    tap("Guest");
    drainQueue();
    StrikerStoreData& store = *StrikerStoreData::instance;
    store.striker(1).isLockStriker = false;
    store.striker(0).upgradeLevel = 2;
    store.SaveDataStriker(true);
    drainQueue();

    const support::TemporaryFolder firstFolder;
    const int account = firstDeviceLogsIn(firstFolder.path());
    askBackend(UPDATE_PROFILE, {{"userId", account}, {"coins", fortune}, {"IsFtueComplete", true}});
    logInWithFacebookInSettings(sharedAccount);
    tap("RestoreFoundProfile");
    ASSERT_TRUE(waitUntil([&] { return userId() == account && !MenuProfilePanels::isProfileUpdate; }, 20));
    wait(3);
    drainQueue();
    EXPECT_TRUE(store.striker(1).isLockStriker) << "what this device's own profile unlocked stays with it";
    EXPECT_EQ(store.striker(0).upgradeLevel, 0);
    const Json strikers = serverDocument(account, "StrikerData")["Strikers"];
    EXPECT_TRUE(strikers[1]["islock"].asBool());
    EXPECT_EQ(strikers[0]["level"].asInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, FoundAccount, testing::Values(Answer::Yes, Answer::No),
                         [](const auto& test) { return test.param == Answer::Yes ? "Yes" : "No"; });

} // namespace
} // namespace game

namespace game {
namespace {

/// What the first device got before its first match, which its level, XP and coins do not show or even hide.
struct Holding {
    const char* name;
    std::vector<std::string> commands;
    const char* strikers; ///< that the question names
};

void PrintTo(const Holding& holding, std::ostream* out) {
    *out << holding.name;
}

class FoundAtAFirstLogin : public TwoDevices, public testing::WithParamInterface<Holding> {};

TEST_P(FoundAtAFirstLogin, IsDeletedOnlyOnThePlayersWordAndItsDeviceLearnsIt) {
    const Holding& holding = GetParam();
    start();
    const support::TemporaryFolder firstFolder;
    const int account = firstDeviceLogsIn(firstFolder.path(), holding.commands);
    const Json found = serverProfile(account);
    ASSERT_EQ(found["masterXpLevel"], 1) << found.dump();
    ASSERT_EQ(found["masterXp"], 0);
    ASSERT_LE(found["coins"].asLong(), Game::defaultCoins);

    // A new device: the same account's first login there.
    logInWithFacebookAtFirstRun(sharedAccount);
    waitForControl("RestoreFoundProfile", 20);
    EXPECT_TRUE(shows("Account Found"));
    EXPECT_THAT(texts(), testing::Contains(holding.strikers)) << "the strikers that it owns";
    wait(5);
    EXPECT_TRUE(serverProfile(account).exists()) << "kept while the question waits";
    const int self = userId();
    ASSERT_NE(self, account);

    tap("KeepThisProfile");
    tap("ConfirmDeleteFoundGame");
    ASSERT_TRUE(waitUntil([&] { return serverProfile(self)["fb_id"].asString() == sharedAccount; }, 20));
    EXPECT_FALSE(serverProfile(account).exists());

    // The first device's next start tells its player, and why: the account lives on, with the other device's game.
    support::DriveProcess first = startFirstDevice(firstFolder.path());
    for (int second = 0; second < 30 && !first.canTap("ExitGame"); ++second)
        first.run("wait 1");
    EXPECT_TRUE(first.shows("Saved Game Deleted"));
    EXPECT_TRUE(first.shows("kept that device's game"));
    EXPECT_FALSE(first.shows("This account no longer exists"));
}

// A new profile's draw lends striker 1 for a video; striker 2 is sold in the test store.
INSTANTIATE_TEST_SUITE_P(Holdings, FoundAtAFirstLogin,
                         testing::Values(Holding{"AStrikerBought",
                                                 {"open Home", "tap ItemsTab", "wait 1", "tap Striker2", "wait 1",
                                                  "tap Buy", "wait 1", "tap ConfirmPurchase", "wait 3"},
                                                 "2"},
                                         Holding{"Upgrades",
                                                 {"open Home", "tap ItemsTab", "wait 1", "tap Upgrade0", "wait 1",
                                                  "tap Upgrade0", "wait 3"},
                                                 "1"}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace game
