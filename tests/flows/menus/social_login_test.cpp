// The Facebook and Google logins from the login panel, as the stand-ins answer them.

#include "flows/menus/menu_test.h"
#include "game/core/loading_manager.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/player_profile_manager.h"
#include "game/social/facebook_login_script.h"
#include "game/social/firebase_google_sign_in.h"
#include "platform/preferences.h"
#include "services/facebook_stand_in.h"
#include "services/google_stand_in.h"

namespace game {
namespace {

using Outcome = platform::Facebook::LoginOutcome;

class SocialLogin : public MenuTest {
protected:
    static services::FacebookStandIn& facebook() {
        // The cast is to a reference, so it throws std::bad_cast if some other implementation is
        // installed, rather than giving null.
        return dynamic_cast<services::FacebookStandIn&>(platform::facility<platform::Facebook>());
    }

    void tapFacebook() { tapThrough({"Use", "FacebookLogin"}); }
};

TEST_F(SocialLogin, GivesTheNameAndTheIdAndOutlivesARun) {
    inLaunch({}, [&] {
        // The identity has to be in place before the tap, as the login answers with whatever is
        // set.
        facebook().setIdentity("4711", "Priyadarshini Raman");
        tapFacebook();
        ASSERT_TRUE(waitUntil([] { return player().loginType == PlayerProfileManager::facebookLogin; }, 10));
        // "Priyadarshini" alone has 13 letters, so the cut at 12 falls inside the first name. The
        // name is awaited on its own because it may arrive after the login type.
        ASSERT_TRUE(waitUntil([] { return player().PlayerName() == "Priyadarshin"; }, 10)) << "cut to 12";
        EXPECT_EQ(player().playerFb_Id, "4711");
        EXPECT_EQ(player().playerImageValue, PlayerProfileManager::socialPictureValue);
        EXPECT_TRUE(player().playerUrl.ends_with("4711/picture?type=large")) << player().playerUrl;
        EXPECT_TRUE(FacebookLoginScript::IsFbLogin());
        wait(2);
    });
    launch({});
    // This is polled while the game is still starting, so the manager may not exist yet and is
    // checked before player() is used.
    const auto restored = [] { return PlayerProfileManager::instance && player().playerFb_Id == "4711"; };
    EXPECT_TRUE(waitUntil(restored, 10)) << "the token refresh restores the id";
    EXPECT_EQ(player().loginType, PlayerProfileManager::facebookLogin);
}

class FacebookRefusal : public SocialLogin, public testing::WithParamInterface<Outcome> {};

TEST_P(FacebookRefusal, ChangesNothingAndOnlyAnErrorSaysSo) {
    launch({});
    facebook().nextOutcome = GetParam();
    // The answer comes after one second, and the wait of 1.5 below reaches past it. With a shorter
    // wait the checks would pass before anything could have gone wrong.
    facebook().delaySeconds = 1; // it answers late
    tapThrough({"Use"});
    waitForControl("FacebookLogin");
    // Taken once the login panel is up and before the tap, so that it is the type the refusal has
    // to leave alone.
    const std::string type = player().loginType;
    tapThrough({"FacebookLogin"});
    // Proves that the login was really asked for; otherwise an unchanged profile would say
    // nothing.
    ASSERT_TRUE(waitUntil([] { return facebook().loginsStarted == 1; }, 10));
    wait(1.5f);
    EXPECT_EQ(player().loginType, type);
    EXPECT_TRUE(player().playerFb_Id.empty());
    EXPECT_FALSE(FacebookLoginScript::IsFbLogin());
    // An error opens the network popup, while a player who cancels gets no message.
    EXPECT_EQ(MenuNavigation::instance->networkPanelAsPopup, GetParam() == Outcome::error);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, FacebookRefusal, testing::Values(Outcome::cancelled, Outcome::error));

TEST_F(SocialLogin, OnTheFirstRunLeadsIntoTheTutorial) {
    launch({});
    tapFacebook();
    ASSERT_TRUE(waitUntil([] { return player().loginType == PlayerProfileManager::facebookLogin; }, 10));
    EXPECT_TRUE(waitUntil([&] { return canTap("LetsGo"); }, 10)) << "the back key does nothing until it is over";
}

TEST_F(SocialLogin, FromTheProfileOverTheChallengesLeavesNoLoadingBehind) {
    launch({});
    app::enterMenu(*this);
    tapThrough({"Challenge", "OpenProfile", "Edit", "EditorFacebookLogin"});
    ASSERT_TRUE(waitUntil([] { return player().loginType == PlayerProfileManager::facebookLogin; }, 10));
    wait(3);
    EXPECT_FALSE(LoadingManager::instance->isShowing());
    // The profile was opened over the challenges, so the login has to lead back there and not to
    // the home screen.
    EXPECT_EQ(screen(), challengePanel);
}

TEST_F(SocialLogin, FromTheEditorOfAnUnregisteredProfileConfirmKeepsTheLogin) {
    launch({});
    app::enterMenu(*this);
    // Has to be set before the editor opens, so that both the login and the confirmation meet a
    // profile without a user id.
    player().playerUser_Id = -1; // the backend has not registered it yet
    const std::string guestName = player().PlayerName();
    facebook().setIdentity("4711", "Priyadarshini Raman");
    tapThrough({"OpenProfile", "Edit", "EditorFacebookLogin"});
    ASSERT_TRUE(waitUntil([] { return player().loginType == PlayerProfileManager::facebookLogin; }, 10));
    wait(3);
    // The editor was opened with the guest's name and picture. Confirming must write those the
    // login brought, not the ones it started with.
    tapThrough({"ConfirmProfile"});
    EXPECT_EQ(player().PlayerName(), "Priyadarshin") << "not " << guestName;
    EXPECT_EQ(player().playerImageValue, PlayerProfileManager::socialPictureValue);
}

TEST_F(SocialLogin, GoogleKeepsTheWholeNameAndSignsInSilentlyNextTime) {
    const auto google = [] {
        return &dynamic_cast<services::GoogleStandIn&>(platform::facility<platform::GoogleSignIn>());
    };
    inLaunch({}, [&] {
        google()->setIdentity("g-77", "Priyadarshini Raman", "https://photos.tarnwick.example/g-77.png");
        EXPECT_EQ(google()->signInsStarted, 0) << "no silent sign-in before a first success";
        tapThrough({"Use", "GoogleLogin"});
        ASSERT_TRUE(waitUntil([] { return player().loginType == PlayerProfileManager::googleLogin; }, 10));
        EXPECT_EQ(player().playerGoogle_Id, "g-77");
        // All of the name is kept here, whereas the Facebook login cuts the same one to 12
        // characters.
        EXPECT_EQ(player().PlayerName(), "Priyadarshini Raman");
        EXPECT_EQ(player().playerUrl, "https://photos.tarnwick.example/g-77.png");
        EXPECT_TRUE(FirebaseGoogleSignIn::Instance->IsSignIn());
        // The stored status outlives the run and is what tells the next launch that a sign-in has
        // succeeded before.
        EXPECT_EQ(platform::preferences().getInt(FirebaseGoogleSignIn::statusKey), FirebaseGoogleSignIn::SUCESS);
        wait(2);
    });
    launch({});
    const auto restored = [] { return PlayerProfileManager::instance && player().playerGoogle_Id == "g-77"; };
    // Nothing is tapped in this launch, so the id can only come from the silent sign-in.
    EXPECT_TRUE(waitUntil(restored, 10)) << "the silent sign-in restores the id";
}

} // namespace
} // namespace game
