// What the account question and Log Out say they do, and that No deletes a saved game only at the player's second word.
#include "app/driver/menu_tour.h"
#include "flows/backend/backend_flow.h"
#include "game/backend/replies/account_chain.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/core/scene_names.h"

#include <gmock/gmock.h>

namespace game {
namespace {

// Both sides of the conflict carry this one id: foundProfile writes it into the device's login and
// into the profile it makes.
constexpr const char* facebookId = "4711000099";

class AccountQuestion : public BackendFlow {
protected:
    /// A profile that owns the Facebook id with which this device is logged in, and holds `fields`.
    int foundProfile(Json fields) {
        // The login is written straight into the manager, so no login screen runs and the
        // UPDATE_PROFILE_FBID that follows meets an id that is already taken.
        PlayerProfileManager::instance->loginType = "FB";
        PlayerProfileManager::instance->playerFb_Id = facebookId;
        fields.set("fb_id", facebookId);
        // A userId of -1 makes the services register a new profile, and the reply tells which id
        // they gave it. The device's own profile is not touched.
        return askBackend(WELCOME_API, {{"userId", -1}, {"data", fields}})["Data"]["Profile"]["Data"]["userId"].asInt();
    }

    /// Why the services tell that profile's devices that it is gone.
    std::string deletedBecause(int user) {
        // This is the question that a device of the deleted profile would put at its next welcome,
        // with the id it still remembers.
        return askBackend(WELCOME_API, {{"userId", user}})["Data"]["Profile"]["deletedBecause"].asString();
    }
};

TEST_F(AccountQuestion, NamesTheSavedGameAndNoAsksOnceMoreWithTheBackKeyAsCancel) {
    startRegistered();
    const int found = foundProfile(Json::object(
        {{"masterXpLevel", 4}, {"masterXp", 30}, {"coins", 15'200}, {"diamonds", 80}, {"ownedStrikers", 2}}));
    perform(UPDATE_PROFILE_FBID);
    waitForControl("KeepThisProfile");
    // Its level, strikers, coins and gems.
    for (const char* value : {"4", "2", "15200", "80"})
        EXPECT_THAT(texts(), testing::Contains(value));
    EXPECT_TRUE(shows("Yes: play it on this device"));
    EXPECT_TRUE(shows("deleted from every device"));

    // Runs three times, before the back key, before Cancel and before the confirmation. The wire
    // keeps what was sent earlier, so the later rounds also prove that neither refusal sent a
    // deletion.
    const auto asksAgain = [&] {
        tap("KeepThisProfile");
        // A deletion that the tap had put in the queue would be sent by now, and the check of the
        // wire below would see it.
        drainQueue();
        EXPECT_TRUE(canTap("ConfirmDeleteFoundGame"));
        EXPECT_TRUE(shows("Delete Saved Game?"));
        EXPECT_TRUE(wire->sent(DELETE_PROFILE).empty()) << "nothing is deleted at the first No";
    };
    // The back key and Cancel keep the saved game, and the question stays to be answered.
    asksAgain();
    back();
    EXPECT_FALSE(canTap("ConfirmDeleteFoundGame"));
    EXPECT_TRUE(canTap("RestoreFoundProfile"));
    asksAgain();
    tap("KeepFoundGame");
    EXPECT_TRUE(canTap("RestoreFoundProfile"));
    EXPECT_TRUE(serverProfile(found).exists());

    asksAgain();
    tap("ConfirmDeleteFoundGame");
    drainQueue();
    EXPECT_FALSE(serverProfile(found).exists());
    // Once the found profile is gone its Facebook id is free, and the device's own profile has to
    // receive it.
    EXPECT_EQ(serverProfile(userId())["fb_id"], facebookId);
    EXPECT_FALSE(MenuProfilePanels::instance->userExistPopup->isActive());
    EXPECT_EQ(deletedBecause(found), "anotherProfileKept") << "so that its devices can say why";
}

TEST_F(AccountQuestion, LogOutSaysWhatItDoesAndLoggingInAgainBringsTheQuestionBack) {
    start();
    logInWithFacebookAtFirstRun(facebookId);
    // Registration alone is not enough: the id may turn positive before the Facebook id has
    // reached the server's profile.
    ASSERT_TRUE(waitUntil([&] { return userId() > 0 && serverProfile(userId())["fb_id"] == facebookId; }, 20));
    drainQueue();
    const int saved = userId();
    // These coins must reach the server before the log-out, because the later login can show only
    // what is stored there.
    economy().AddCoins(13'200, false, false);
    drainQueue();
    const std::int64_t coins = economy().masterCoins();
    ASSERT_EQ(serverProfile(saved)["coins"].asLong(), coins);

    app::enterMenu(*this);
    waitForControl("SettingsTab");
    tap("SettingsTab");
    waitForControl("FacebookLogout");
    for (const bool withBackKey : {false, true}) {
        tap("FacebookLogout");
        EXPECT_TRUE(shows("This device starts a new game"));
        EXPECT_TRUE(shows("log in again, and you are asked whether to restore it"));
        // The first pass answers with the button and the second with the back key; both must leave
        // login, id and coins as they were.
        withBackKey ? back() : tap("CancelLogOut");
        wait(1);
        EXPECT_TRUE(canTap("FacebookLogout")) << "still logged in";
        EXPECT_EQ(userId(), saved);
        EXPECT_EQ(economy().masterCoins(), coins);
    }
    tap("FacebookLogout");
    tap("ConfirmLogOut");
    wait(1);
    waitForScene(scenes::mainMenu);
    // An id of -1 means that the device has no profile on the server yet.
    EXPECT_EQ(userId(), -1) << "a new game";
    EXPECT_EQ(economy().masterCoins(), Game::defaultCoins);

    logInWithFacebookAtFirstRun(facebookId);
    waitForControl("KeepThisProfile", 20);
    EXPECT_TRUE(shows("Account Found"));
    EXPECT_TRUE(shows(std::to_string(coins)));
    tap("KeepThisProfile");
    EXPECT_TRUE(canTap("ConfirmDeleteFoundGame")) << "the player's own earlier game is not deleted at one word";
    tap("KeepFoundGame");
    drainQueue();
    EXPECT_TRUE(serverProfile(saved).exists());
    EXPECT_EQ(serverProfile(saved)["coins"].asLong(), coins);
}

} // namespace
} // namespace game
