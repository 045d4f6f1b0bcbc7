// Deleting the account through its five steps.
#include "app/driver/match_play.h"
#include "app/driver/menu_tour.h"
#include "flows/backend/backend_flow.h"
#include "game/core/loading_manager.h"
#include "game/core/scene_names.h"
#include "game/progression/reward_manager.h"
#include "game/social/about_us.h"
#include "game/social/social_network_handler.h"
#include "platform/data_folder.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using Deletion = BackendFlow;

// Takes the code from the first text on screen that holds a double quote: up to six characters
// after that quote. With the text `Type "AB12CD" here` it gives AB12CD. Another quoted text
// earlier in the list would be taken instead, and with no quote at all the result is empty.
std::string shownCode(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        if (const auto quote = text.find('"'); quote != std::string::npos)
            return text.substr(quote + 1, 6);
    return {};
}

TEST_F(Deletion, TakesFiveActsThenWipesTheDeviceAndTheServer) {
    startRegistered();
    // Kept in a variable because the checks at the end ask the server about this id after the
    // device has been wiped.
    const int self = userId();
    const Json other = askBackend(WELCOME_API, {{"userId", -1}, {"data", Json::object({{"playerName", "B"}})}});
    const int friendId = other["Data"]["Profile"]["Data"]["userId"].asInt();
    // A friendship takes both calls: the friend asks, then this player approves. Without it the
    // check that the friend's approved list is empty would prove nothing.
    askBackend(ADD_CUSTOM_FRIENDS, {{"userId", friendId}, {"friendId", self}});
    askBackend(APPROVE_CUSTOM_FRIENDS, {{"userId", self}, {"friendId", friendId}});

    SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    // Fills the list in memory first, so that finding it empty after the deletion means something.
    social.startTask(social.callCustomProfileAPI());
    ASSERT_TRUE(waitUntil([&] { return !social.finalPlayersList.empty(); }));
    app::openMenuView(*this, "AccountScreen");
    tap("ProgressConfirm");
    EXPECT_FALSE(canTap("AgreementConfirm")) << "the confirm button waits ten seconds";
    wait(AboutUs::waitSeconds + 1);
    tap("ProgressConfirm");
    tap("AgreementConfirm");
    EXPECT_FALSE(canTap("CodeConfirm")) << "the agreement must be ticked";
    tap("AgreeTick");
    tap("AgreementConfirm");
    tap("DeleteCodeInput");
    type("123");
    tap("CodeConfirm");
    EXPECT_FALSE(canTap("DeleteNow"));
    tap("DeleteCodeInput");
    // Must match the length of the wrong code typed above, or its remains would stand before the
    // right one.
    backspace(3);
    // The leading space is part of the test: the code has to be accepted with it, since DeleteNow
    // is tapped next.
    type(" " + shownCode(texts()));
    tap("CodeConfirm");
    tap("DeleteNow");
    EXPECT_TRUE(waitUntil([&] { return shows("Account Deleted"); }));
    back();
    EXPECT_TRUE(shows("Account Deleted")) << "only quitting is left";

    EXPECT_TRUE(SocialNetworkHandler::Instance->finalPlayersList.empty()) << "nor in memory";
    // 209 is the code that the welcome gives for a deleted profile; the test of failed requests
    // expects any other code while the account exists.
    EXPECT_EQ(askBackend(WELCOME_API, {{"userId", self}})["Data"]["Profile"]["Code"], 209);
    EXPECT_EQ(askBackend(FETCH_CUSTOM_FRIENDS_PROFILES, {{"userId", friendId}})["approved"].size(), 0u);
    wait(2);
    // A missing file is read as an empty object, so the check passes whether the wipe removed the
    // file or emptied it.
    const Json stored = Json::parse(platform::readFile(dataFolder() / "preferences.json").value_or("{}"));
    EXPECT_EQ(stored.size(), 0u) << stored.dump();
}

/// Through the four panels to the last warning, with no checks on the way.
void reachTheWarning(Deletion& test) {
    app::openMenuView(test, "AccountScreen");
    test.wait(AboutUs::waitSeconds + 1);
    test.tap("ProgressConfirm");
    test.tap("AgreeTick");
    test.tap("AgreementConfirm");
    test.tap("DeleteCodeInput");
    test.type(shownCode(test.texts()));
    test.tap("CodeConfirm");
}

TEST_F(Deletion, AFailedRequestSaysTheAccountStillExistsAndLetsThePlayerBackOut) {
    startRegistered();
    const int self = userId();
    reachTheWarning(*this);
    // No answer, then a refusal: each time the player hears it, and may try again.
    wire->drop(DELETE_PROFILE_ACCOUNT);
    tap("DeleteNow");
    EXPECT_TRUE(waitUntil([&] { return shows("Your account was not deleted: it still exists."); }));
    EXPECT_TRUE(shows("Please check your internet connection and try again."));
    EXPECT_NE(askBackend(WELCOME_API, {{"userId", self}})["Data"]["Profile"]["Code"], 209) << "it does still exist";
    // The second failure is recognised by the same words, so a message left over from the first
    // could satisfy that check; the pause gives it time to go.
    wait(4);
    wire->rewrite(DELETE_PROFILE_ACCOUNT,
                  [](Json& reply) { reply = Json::object({{"Result", "Error"}, {"Code", 500}}); });
    tap("DeleteNow");
    // The dropped request counts too: one from the first tap and one from this.
    EXPECT_TRUE(waitUntil([&] { return wire->sent(DELETE_PROFILE_ACCOUNT).size() == 2; })) << "it is asked again";
    EXPECT_TRUE(waitUntil([&] { return shows("Your account was not deleted: it still exists."); }));
    back();
    wait(1);
    EXPECT_FALSE(canTap("DeleteNow")) << "the back key leaves the screen";
    EXPECT_FALSE(shows("Account Deleted"));
}

TEST_F(Deletion, AfterTheWipeNothingIsWrittenBack) {
    startRegistered();
    app::openMenuView(*this, "AccountScreen");
    // Calls the success handler directly, with no panels and no tap on DeleteNow, as only what
    // follows the wipe matters here.
    AboutUs::OnDeleteSucessFull();
    ASSERT_TRUE(waitUntil([&] { return shows("Account Deleted"); }));
    // Pausing, resuming, asking for the time and draining the queue are occasions on which the
    // game might save again; the stored preferences must stay empty through them all.
    pause();
    resume();
    RewardManager::getTime();
    wait(5);
    drainQueue();
    const Json stored = Json::parse(platform::readFile(dataFolder() / "preferences.json").value_or("{}"));
    EXPECT_EQ(stored.size(), 0u) << stored.dump();
}

TEST_F(Deletion, AProfileDeletedElsewhereIsToldOnceTheMatchIsLeft) {
    startRegistered();
    // Sent straight to the backend, so the device still holds its profile and learns of the
    // deletion from the welcome performed during the match.
    askBackend(DELETE_PROFILE, {{"userId", userId()}});
    app::startMatch(*this, MatchMode::TWO_PLAYER_WITH_AI, PlayType::CARROM_TYPE, Difficulty::EAZY_DIFFICULTY_MODE);
    perform(WELCOME_API); // its answer comes while the match runs
    back();
    tap("Quit");
    tap("Leave");
    waitForScene(scenes::mainMenu);
    waitForControl("ExitGame");
    EXPECT_TRUE(shows("Account Deleted"));
    EXPECT_FALSE(LoadingManager::instance->isShowing());
    back();
    // Counted after the back key, so the notice must outlast it and leave a single control.
    EXPECT_EQ(controls().size(), 1) << "quitting is all that is left";
    wait(2);
    const Json stored = Json::parse(platform::readFile(dataFolder() / "preferences.json").value_or("{}"));
    EXPECT_EQ(stored.size(), 0u) << stored.dump();
}

} // namespace
} // namespace game
