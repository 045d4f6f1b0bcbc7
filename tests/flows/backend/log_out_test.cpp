// Log Out erases the device's game: what the server has not been sent of it goes first, or the player is told what
// would be lost.
#include "app/driver/menu_tour.h"
#include "flows/backend/backend_flow.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/core/scene_names.h"
#include "game/progression/season_handler.h"
#include "game/social/gift_settlement.h"

namespace game {
namespace {

// Runs log out against the test backend for a player with a Facebook login, and compares what the
// device holds with what the server keeps. Each test logs in, lets the two copies drift apart,
// then confirms log out from the settings screen. The server is read through the id put in
// `saved`, because log out resets userId() to -1. Progress that can still be sent must be on the
// server afterwards; progress that cannot be sent must lead to a question first.
constexpr const char* facebookId = "4711000123";

class LogOut : public BackendFlow {
protected:
    /// A Facebook player whose profile is on the server, on the settings screen.
    void loggedIn() {
        // The id is copied once the server shows the Facebook id and the queue is empty, so
        // uploads from the login itself cannot pass for the ones that log out makes. The fresh
        // wire is there for a test to drop requests on.
        start();
        logInWithFacebookAtFirstRun(facebookId);
        ASSERT_TRUE(waitUntil([&] { return userId() > 0 && serverProfile(userId())["fb_id"] == facebookId; }, 20));
        drainQueue();
        saved = userId();
        wire.emplace();
    }

    void openSettings() {
        app::enterMenu(*this);
        waitForControl("SettingsTab");
        tap("SettingsTab");
        waitForControl("FacebookLogout");
    }

    void confirmLogOut() {
        tap("FacebookLogout");
        tap("ConfirmLogOut");
    }

    /// The XP and the season points that the server keeps of the saved profile.
    std::pair<int, int> progressOnServer() {
        // Reads by `saved`, not userId(), so it works after log out too. The -1 fallback keeps a
        // profile without masterXp apart from one with zero XP.
        return {serverProfile(saved)["masterXp"].asInt(-1),
                serverDocument(saved, "SeasonData")["myRewardPoints"].asInt()};
    }

    static std::pair<int, int> progress() { return {economy().MasterXp, SeasonHandler::instance->MyRewardPoint()}; }

    /// A loss at the easiest level.
    static constexpr std::pair<int, int> ofALoss{5, 2};
    int saved = -1;
};

TEST_F(LogOut, SendsTheProgressThatTheServerMissedBeforeErasingAndTheNextLoginBringsItBack) {
    loggedIn();
    // The match is lost offline, so the device stands at 5 XP and 2 points while the server stays
    // at 0 and 0. The check after the network returns shows that nothing went up by itself, which
    // leaves log out as the sender.
    setNetwork(false);
    loseToTheComputer();
    ASSERT_EQ(progress(), ofALoss);
    openSettings();
    setNetwork(true);
    ASSERT_EQ(progressOnServer(), std::pair(0, 0)) << "nothing has been asked of the services since";

    confirmLogOut();
    // The settings are reached from the menu, so its scene may already be the current one; the
    // pause gives log out time to begin.
    wait(1);
    waitForScene(scenes::mainMenu);
    EXPECT_EQ(userId(), -1) << "a new game";
    EXPECT_EQ(progressOnServer(), ofALoss) << "the match went up first";

    // The same Facebook id finds the old profile. Getting `saved` back as the user id tells a
    // restored account from a newly made one.
    logInWithFacebookAtFirstRun(facebookId);
    waitForControl("RestoreFoundProfile", 20);
    tap("RestoreFoundProfile");
    ASSERT_TRUE(waitUntil([] { return !MenuProfilePanels::isProfileUpdate; }, 20));
    drainQueue();
    EXPECT_EQ(userId(), saved);
    EXPECT_EQ(progress(), ofALoss) << "the saved game that comes back holds the match";
}

TEST_F(LogOut, AtServicesThatCannotBeReachedSaysWhatWouldBeLostAndLetsThePlayerStayOrGoOn) {
    loggedIn();
    openSettings();
    setNetwork(false);
    // Added after the network is cut, so the server cannot know of these 13,200 coins; they are
    // what would be lost.
    economy().AddCoins(13'200, false, false);
    const std::int64_t coins = economy().masterCoins();
    // Both ways of declining, the button and the back key, must close the question and leave id
    // and coins untouched. The second round also shows that log out can be asked for again.
    for (const bool withBackKey : {false, true}) {
        confirmLogOut();
        waitForControl("StayLoggedIn", 70);
        EXPECT_TRUE(shows("Progress Not Saved"));
        EXPECT_TRUE(shows("Log out now, and it is lost for good"));
        withBackKey ? back() : tap("StayLoggedIn");
        wait(1);
        EXPECT_FALSE(canTap("StayLoggedIn"));
        EXPECT_TRUE(canTap("FacebookLogout")) << "still logged in";
        EXPECT_EQ(userId(), saved);
        EXPECT_EQ(economy().masterCoins(), coins);
    }
    confirmLogOut();
    waitForControl("LogOutUnsaved", 70);
    tap("LogOutUnsaved");
    wait(1);
    waitForScene(scenes::mainMenu);
    EXPECT_EQ(userId(), -1) << "the player's word erases it";
    EXPECT_EQ(economy().masterCoins(), Game::defaultCoins);
    // The server's copy stays below the device's old total: the unsent coins really are gone.
    EXPECT_LT(serverProfile(saved)["coins"].asLong(), coins);
}

TEST_F(LogOut, SettlesAGiftWhoseClaimWentUnansweredAndSendsItsPayFirst) {
    loggedIn();
    const int friendId =
        askBackend(WELCOME_API, {{"userId", -1},
                                 {"data", Json::object({{"playerName", "Ravi"}})}})["Data"]["Profile"]["Data"]["userId"]
            .asInt();
    // The friend asks and the saved player approves, so the two are friends before the gift is
    // sent.
    askBackend(ADD_CUSTOM_FRIENDS, {{"userId", friendId}, {"friendId", saved}});
    askBackend(APPROVE_CUSTOM_FRIENDS, {{"userId", saved}, {"friendId", friendId}});
    constexpr int giftCoins = 500;
    ASSERT_EQ(askBackend(SEND_GIFT, {{"userId", friendId},
                                     {"toUserId", Json::array({saved})},
                                     {"giftId", int(GIFT_ITEM_TYPE::COINS)},
                                     {"giftOtherInformation", Json::object({{"playerName", "Ravi"},
                                                                            {"userId", friendId},
                                                                            {"giftAmount", giftCoins}})}})["Result"],
              "OK");
    const int gift = askBackend(RECEIVE_GIFT, {{"userId", saved}})["gifts"][0]["giftAutoId"].asInt();
    const std::int64_t coins = economy().masterCoins();

    // The claim is lost on its way, so the gift stays owed on the device and unclaimed on the
    // server. The check for one owed gift, made just before log out, shows that nothing settled it
    // earlier.
    wire->drop(CONSUME_GIFT);
    GiftSettlement::collect({.giftAutoId = gift, .userId = saved, .kind = GIFT_ITEM_TYPE::COINS, .coins = giftCoins});
    drainQueue();
    openSettings();
    ASSERT_EQ(GiftSettlement::owed().size(), 1u) << "its ask never reached the services";

    confirmLogOut();
    wait(1);
    waitForScene(scenes::mainMenu);
    EXPECT_EQ(userId(), -1);
    EXPECT_EQ(serverProfile(saved)["coins"].asLong(), coins + giftCoins)
        << "the gift was taken, and paid to the account";
    // An empty list means that the claim went through as well as the pay, so the gift cannot be
    // collected a second time.
    EXPECT_EQ(askBackend(RECEIVE_GIFT, {{"userId", saved}})["gifts"].size(), 0u);
}

} // namespace
} // namespace game
