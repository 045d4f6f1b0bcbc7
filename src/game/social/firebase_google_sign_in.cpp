/*
 * Signs the player in with a Google account in two stages: SignIn obtains an id token, and
 * SignInWithCredential exchanges it for a user of the authentication service, whose data goes to
 * PlayerProfileManager. start() loads the stored status first, because that status decides whether
 * a silent sign-in is tried. The status and flags are static, so they are shared across the class,
 * and the automatic flag travels through both stages to tell a silent sign-in from one the player
 * asked for.
 */
#include "game/social/firebase_google_sign_in.h"

#include "game/core/account_logins.h"
#include "game/core/loading_manager.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/core/player_profile_manager.h"
#include "game/social/social_picture.h"
#include "platform/authentication.h"
#include "platform/device.h"
#include "platform/google_sign_in.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace game {

namespace {

platform::GoogleSignIn* google() {
    return platform::facilityIfAny<platform::GoogleSignIn>();
}

platform::Authentication* authentication() {
    return platform::facilityIfAny<platform::Authentication>();
}

void hideOverlay() {
    if (LoadingManager::instance)
        LoadingManager::instance->DeActiveLoadingScreen();
}

/// The profile shows the account's picture, and ends the login as it forgets the player, through these.
[[maybe_unused]] const bool profileKnowsTheLogin = [] {
    // Both callbacks look up the instance when they are called, not during static initialisation.
    AccountLogins::googlePicture = [] { return FirebaseGoogleSignIn::Instance->PlayerProfileLoad(); };
    AccountLogins::googleSignOut = [] { FirebaseGoogleSignIn::Instance->SignOut(); };
    return true;
}();

} // namespace

// Without a stored value the status stays as it is, which is FAILED at first.
void FirebaseGoogleSignIn::loadRms() {
    if (platform::preferences().hasKey(statusKey))
        SignInStatus = platform::preferences().getInt(statusKey);
}

void FirebaseGoogleSignIn::start() {
    loadRms();
    // Inited is set only once a Google service is found, so a start() without one may be repeated.
    if (Inited || !google())
        return;
    Inited = true;
    GoogleAutoSignIn();
}

void FirebaseGoogleSignIn::GoogleAutoSignIn() {
    if (AutoSignInEnable() && !IsSignIn() && platform::device().isNetworkReachable())
        SignIn(true);
}

// Both parts are needed: a user that the service still holds does not count until a sign-in has
// succeeded in this run.
bool FirebaseGoogleSignIn::IsSignIn() const {
    const platform::Authentication* service = authentication();
    return service && service->currentUser() && IsFireBaseGoogleSignedIn;
}

void FirebaseGoogleSignIn::SignIn(bool automatic) {
    platform::GoogleSignIn* service = google();
    if (!service) {
        hideOverlay();
        return;
    }
    service->signIn(automatic, [this, automatic](platform::GoogleSignIn::Result result) {
        switch (result.outcome) {
        // Cancelling is the player's choice, so it brings no error panel.
        case platform::GoogleSignIn::Outcome::cancelled: hideOverlay(); break;
        case platform::GoogleSignIn::Outcome::error:
            if (MenuNavigation::instance)
                MenuNavigation::instance->openNetworkError();
            hideOverlay();
            break;
        case platform::GoogleSignIn::Outcome::ok: SignInWithCredential(std::move(result.idToken), automatic); break;
        }
    });
}

void FirebaseGoogleSignIn::SignInWithCredential(std::string idToken, bool automatic) {
    platform::Authentication* service = authentication();
    // Without the authentication service the token is of no use; the player's data stays unchanged
    // and the profile panel is called as after a login.
    if (!service) {
        hideOverlay();
        if (MenuProfilePanels::instance)
            MenuProfilePanels::instance->handleProfileAsPopup(false);
        return;
    }
    // The callback captures only the automatic flag and works on static state, so it does not
    // depend on this object.
    service->signInWithGoogleIdToken(
        std::move(idToken), [automatic](std::optional<platform::Authentication::User> user) {
            // A refusal leaves the stored status alone, so an earlier success still leads to a
            // silent attempt at the next start.
            if (!user) {
                platform::log(platform::LogLevel::Warning, "The Google sign-in was refused.");
                hideOverlay();
                return;
            }
            SignInStatus = SUCESS;
            IsFireBaseGoogleSignedIn = true;
            // Saved at once, since the next start reads this key to decide on the silent sign-in.
            platform::preferences().setInt(statusKey, SUCESS);
            platform::preferences().save();
            PlayerProfileManager& player = *PlayerProfileManager::instance;
            player.setLoginType(PlayerProfileManager::googleLogin);
            player.playerGoogle_Id = user->userId;
            player.setPlayerName(user->displayName);
            player.setPlayerImageValue(PlayerProfileManager::socialPictureValue);
            player.setPlayerUrl(user->photoUrl);
            // A silent sign-in refreshes the player's data but neither downloads the picture nor
            // calls up the profile panel.
            if (automatic)
                return;
            player.startTask(takeSocialPicture(user->photoUrl, cacheFile, true));
            if (MenuProfilePanels::instance)
                MenuProfilePanels::instance->handleProfileAsPopup(false);
        });
}

void FirebaseGoogleSignIn::SignOut() {
    if (platform::Authentication* service = authentication())
        service->signOut();
    // Cleared even without a service, so IsSignIn() is false from here on.
    IsFireBaseGoogleSignedIn = false;
}

Picture FirebaseGoogleSignIn::PlayerProfileLoad() const {
    return cachedSocialPicture(cacheFile);
}

} // namespace game
