/*
 * Starts the ways to sign in, and opens or closes the panel for deleting a profile. A guest is
 * made up on the spot and goes straight on to CustomStart without a check of the network. Facebook
 * and Google need a connection and are handed to their own sign-in objects, with the loading
 * overlay put up first.
 */
#include "game/menus/ui_manager.h"

#include "game/backend/http_request.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"
#include "game/social/delete_profile.h"
#include "game/social/facebook_login_script.h"
#include "game/social/firebase_google_sign_in.h"
#include "platform/device.h"
#include "platform/random.h"

namespace game {

using namespace menu_access;

namespace {

// A new guest's picture and frame are drawn from the first so many.
constexpr int guestAvatars = 16;
constexpr int guestFrames = 3;

// Common start of the three logins. The login mark is stored before a provider has answered, so it
// records the attempt and not the outcome.
void beginLogin() {
    audio().Play_ButtonClick();
    storeNumber(menu_keys::hasLoggedIn, 1);
    player().setPlayerFlagValue(player().getFlagId());
    showLoadingOverlay();
}

} // namespace

/// Without a network it tells the player so, and answers false.
bool UIManager::requireNetwork() {
    if (platform::device().isNetworkReachable())
        return true;
    openNetworkError();
    return false;
}

void UIManager::Button_GuestLogin() {
    beginLogin();
    player().setLoginType(PlayerProfileManager::guestLogin);
    // Name, Facebook id and picture address are emptied so that nothing of an earlier account
    // stays with the guest.
    player().setPlayerName({});
    player().playerFb_Id.clear();
    player().setPlayerUrl({});
    // A frame is drawn only for a player who has none; the picture below is drawn anew at every
    // guest login.
    if (player().playerFrameValue == PlayerProfileManager::noFrameValue) {
        player().setPlayerFrameValue(platform::random().range(0, guestFrames));
        player().SetPlayerFrameImage();
    }
    player().setPlayerImageValue(platform::random().range(0, guestAvatars));
    storeNumber(menu_keys::avatar, player().playerImageValue);
    player().SetPlayerImage();
    CustomStart(true);
}

void UIManager::Button_FacebookLogin() {
    if (!requireNetwork())
        return;
    beginLogin();
    FacebookLogin(false);
}

void UIManager::Button_GoogleLogin() {
    if (!requireNetwork()) {
        hideLoadingOverlay();
        return;
    }
    beginLogin();
    FirebaseGoogleSignIn::Instance->SignIn(false);
}

void UIManager::FacebookLogin(bool _fromProfile) {
    FacebookLoginScript::instance->FBLogin(_fromProfile);
}

// Skips beginLogin, so the stored login mark and the flag stay untouched. The true passed on tells
// the script that the call comes from the profile.
void UIManager::Button_FacebookLoginEditProfile() {
    if (!requireNetwork())
        return;
    showLoadingOverlay();
    FacebookLogin(true);
}

void UIManager::Button_GoogleLoginEditProfile() {
    if (!requireNetwork())
        return;
    showLoadingOverlay();
    FirebaseGoogleSignIn::Instance->SignIn(false);
}

void UIManager::Delete_profile_Button() {
    interstitialWait.stop(); // Its end would open the main menu, and an ad over this screen.
    isDeleteInGameProfile = true;
    setShown(widgets->delete_profile, true);
}

void UIManager::close_Delete_profile() {
    isDeleteInGameProfile = false;
    takeDown(widgets->delete_profile);
}

// Does nothing until the deletion on the server is flagged. The panel is put up even if there is
// no DeleteProfile to tell of the success.
void UIManager::onProfileDelete() {
    if (!HttpRequest::IsDataDeletedFromServer)
        return;
    Delete_profile_Button();
    if (DeleteProfile::Instance)
        DeleteProfile::Instance->deleteProfileSuccess();
}

} // namespace game
