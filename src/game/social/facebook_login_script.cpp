/*
 * Logs the player in through Facebook and turns the account's name and picture into the player's
 * own. A login passes from the permission dialog in CallFBLogin to a graph request in
 * callApiToGetName, whose reply displayReceivedName writes into PlayerProfileManager before it
 * starts the picture download. Two initialisers at namespace scope hand the login to the match and
 * the profile as plain callbacks. A failed or abandoned login takes the loading screen down again.
 */
#include "game/social/facebook_login_script.h"

#include "game/core/account_logins.h"
#include "game/core/loading_manager.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/core/picture_download.h"
#include "game/core/player_profile_manager.h"
#include "game/match/social_links.h"
#include "game/social/social_picture.h"
#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/facebook.h"
#include "platform/json.h"
#include "platform/log.h"

namespace game {

namespace {

constexpr const char* readPermission = "gaming_profile";

// The result is null where the platform offers no Facebook service.
platform::Facebook* facebook() {
    return platform::facilityIfAny<platform::Facebook>();
}

/// The match shares a result through these.
[[maybe_unused]] const bool matchSharesThroughFacebook = [] {
    // IsFbLogin is static, so its address is enough here. The brag callback looks up the instance
    // when it is called, not while the statics are being initialised.
    SocialLinks::isFacebookLogin = &FacebookLoginScript::IsFbLogin;
    SocialLinks::brag = [](int level, bool won) { FacebookLoginScript::instance->brag(level, won); };
    return true;
}();

void hideOverlay() {
    if (LoadingManager::instance)
        LoadingManager::instance->DeActiveLoadingScreen();
}

// The loading screen goes before the error panel opens. Either manager may be absent, and then its
// step is skipped.
void networkError() {
    hideOverlay();
    if (MenuNavigation::instance)
        MenuNavigation::instance->openNetworkError();
}

/// The profile shows the account's picture, and ends the login as it forgets the player, through these.
[[maybe_unused]] const bool profileKnowsTheLogin = [] {
    AccountLogins::facebookPicture = [] { return FacebookLoginScript::instance->PlayerProfileLoad(); };
    AccountLogins::facebookSignOut = [] { FacebookLoginScript::instance->CallFBLogout(); };
    return true;
}();

} // namespace

// Walks the UTF-8 bytes one character at a time while counting UTF-16 units. With a limit of 12,
// eleven ASCII letters followed by an emoji give only the letters, because 11 + 2 exceeds 12.
std::string StringExt::Truncate(std::string_view value, std::size_t maxLength) {
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < value.size()) {
        const auto lead = static_cast<unsigned char>(value[i]);
        // The lead byte tells the length of the sequence. A stray continuation byte counts as one
        // byte, so the loop still moves on.
        const std::size_t bytes = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A four-byte sequence lies outside the basic plane and takes a surrogate pair, thus two
        // units.
        const std::size_t width = bytes == 4 ? 2 : 1;
        // The second test stops at a sequence that the end of the input cuts off, so no partial
        // character is copied.
        if (units + width > maxLength || i + bytes > value.size())
            break;
        units += width;
        i += bytes;
    }
    return std::string(value.substr(0, i));
}

void FacebookLoginScript::CallFBInit() {
    platform::Facebook* service = facebook();
    if (!service)
        return;
    service->init([service] {
        if (!service->isLoggedIn())
            return;
        // The refresh can end with the player logged out, so the login is tested again before the
        // id is taken.
        service->refreshAccessToken([service] {
            if (service->isLoggedIn() && PlayerProfileManager::instance)
                PlayerProfileManager::instance->playerFb_Id = service->userId();
        });
    });
}

bool FacebookLoginScript::IsFbLogin() {
    const platform::Facebook* service = facebook();
    return service && service->isLoggedIn();
}

void FacebookLoginScript::FBLogin(bool fromProfile) {
    fromProfile_ = fromProfile;
    CallFBLogin();
}

void FacebookLoginScript::CallFBLogin() {
    platform::Facebook* service = facebook();
    // Without a network or a service the login fails at once, before any dialog is asked for.
    if (!platform::device().isNetworkReachable() || !service) {
        networkError();
        return;
    }
    service->logInWithReadPermissions({readPermission}, [this, service](platform::Facebook::LoginResult result) {
        if (!result.error.empty() || result.outcome == platform::Facebook::LoginOutcome::error) {
            networkError();
        } else if (service->isLoggedIn()) {
            PlayerProfileManager::instance->setLoginType(PlayerProfileManager::facebookLogin);
            callApiToGetName();
        } else {
            // Neither an error nor a login, as when the player closes the dialog: no error panel
            // is due, but the loading screen must still go.
            hideOverlay();
        }
    });
}

void FacebookLoginScript::callApiToGetName() {
    // Reached from the login callback, which has already found the service.
    facebook()->graphRequest("me?fields=name,picture", [this](platform::Facebook::GraphResult result) {
        if (!displayReceivedName(result.text)) {
            platform::log(platform::LogLevel::Warning, "The Facebook profile could not be read.");
            networkError();
        }
    });
}

bool FacebookLoginScript::displayReceivedName(std::string_view reply) {
    const platform::Json json = platform::Json::parse(reply);
    // The whole shape is checked before the player is touched, so an incomplete reply changes
    // nothing.
    if (!json["name"].exists() || !json["picture"].isObject() || !json["picture"]["data"].isObject())
        return false;
    PlayerProfileManager& player = *PlayerProfileManager::instance;
    player.setLoginType(PlayerProfileManager::facebookLogin);
    // With a limit of 12, "Alexander Smith" becomes "Alexander Sm".
    player.setPlayerName(StringExt::Truncate(json["name"].asString(), nameLength));
    player.setPlayerImageValue(PlayerProfileManager::socialPictureValue);
    // Must come before the address below, which is built from this id.
    player.playerFb_Id = facebook() ? facebook()->userId() : std::string();
    // The address the reply carries expires; the one made of the id does not.
    player.setPlayerUrl(platform::buildSettings().socialPictureUrl + player.playerFb_Id + "/picture?type=large");
    // The download runs as a task of the player manager, so the popup does not wait for the
    // picture.
    player.startTask(takeSocialPicture(player.playerUrl, cacheFile, false));
    if (MenuProfilePanels::instance)
        MenuProfilePanels::instance->handleProfileAsPopup(false);
    return true;
}

Picture FacebookLoginScript::PlayerProfileLoad() const {
    return cachedSocialPicture(cacheFile);
}

// Ends the session with the service only; the player's name, picture and id are left for the
// caller to clear.
void FacebookLoginScript::CallFBLogout() {
    if (platform::Facebook* service = facebook(); service && service->isLoggedIn())
        service->logOut();
}

Task FacebookLoginScript::GetFBPicture(std::string url, std::function<void(Picture)> callback) {
    const Picture generic = PlayerProfileManager::instance->getAvatar(PlayerProfileManager::socialPictureValue);
    return downloadPicture(std::move(url), generic, std::move(callback));
}

} // namespace game
