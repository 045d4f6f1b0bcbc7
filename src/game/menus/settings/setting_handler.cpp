#include "game/menus/settings/setting_handler.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/server_copy.h"
#include "game/core/app_links.h"
#include "game/core/audio_manager.h"
#include "game/core/loading_manager.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/player_profile_manager.h"
#include "game/core/preference_keys.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"
#include "game/menus/ui_manager.h"
#include "game/social/facebook_login_script.h"
#include "game/social/firebase_google_sign_in.h"
#include "game/social/gift_settlement.h"
#include "platform/device.h"
#include "platform/preferences.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

bool isOn(const char* key) {
    return platform::preferences().getInt(key) == 1;
}

/// Returns whether the switch is now on.
bool flip(const char* key) {
    const bool on = platform::preferences().getInt(key) == 0;
    platform::preferences().setInt(key, on ? 1 : 0);
    platform::preferences().save();
    return on;
}

/// Whether the device holds progress that its account on the server lacks: uploads of the player's state, or gifts
/// whose claims have not been settled. A player without a profile there has nothing on the server at all.
bool holdsUnsavedProgress() {
    const PlayerProfileManager& player = *PlayerProfileManager::instance;
    if (!player.isUserPresent())
        return true;
    const std::vector<OwedGift> gifts = GiftSettlement::owed();
    return ServerCopy::owesAny() ||
           std::ranges::any_of(gifts, [&](const OwedGift& gift) { return gift.userId == player.playerUser_Id; });
}

bool isBackendBusy() {
    const HttpRequestHandler* client = HttpRequestHandler::Instance();
    return client && client->requestList && !client->requestList->isIdle();
}

} // namespace

SCENE_COMPONENT(SettingHandler);

void SettingHandler::describe(Fields& fields) {
    SCENE_FIELDS(musicButton, soundButton, vibrationButton, facebookButton, googleButton, logOutQuestion,
                 unsavedQuestion, userIdtext, languageText);
    SCENE_HANDLER(Play_N_Stop_Music);
    SCENE_HANDLER(Play_N_Stop_Sound);
    SCENE_HANDLER(Play_N_Stop_Vibaration);
    SCENE_HANDLER(Button_loginWithFacebook);
    SCENE_HANDLER(Button_LogOutFacebook);
    SCENE_HANDLER(ConfirmLogOut);
    SCENE_HANDLER(CancelLogOut);
    SCENE_HANDLER(StayLoggedIn);
    SCENE_HANDLER(LogOutWithoutSaving);
    SCENE_HANDLER(Button_loginWithGoogle);
    SCENE_HANDLER(Button_logout_Google);
    SCENE_HANDLER(Button_ChangeLanguage);
    SCENE_HANDLER(Button_rateUs);
    SCENE_HANDLER(Button_Privacy_Policy);
}

void SettingHandler::onStart() {
    instance = this;
    isMusicOn = isOn(preference_keys::musicOn);
    isSoundOn = isOn(preference_keys::soundOn);
    VibarationOn = isOn(preference_keys::vibrationOn);
    toggleMusicButton();
    toggleSoundButton();
    toggleVibarationButton();
    AssignFacebookbutton();
    AssignGoogleButton();
    PlayerProfileManager::changeLoginType.connect(*this, [this] {
        if (MenuNavigation::instance->currentState == GameState::SettingPanel) {
            AssignFacebookbutton();
            AssignGoogleButton();
        }
    });
}

void SettingHandler::onEnable() {
    StringConstants::languageEvent.connect(*this, &SettingHandler::changeLanguage);
    changeLanguage();
}

void SettingHandler::onDisable() {
    StringConstants::languageEvent.disconnect(*this);
}

void SettingHandler::showFirst(const EitherOr& pair, bool first) {
    pair[0]->setActive(first);
    pair[1]->setActive(!first);
}

void SettingHandler::toggleMusicButton() {
    showFirst(musicButton, isMusicOn);
    isMusicOn ? AudioManager::_obj->Play_AllMusic() : AudioManager::_obj->Stop_AllMusic();
}

void SettingHandler::toggleSoundButton() {
    showFirst(soundButton, isSoundOn);
    isSoundOn ? AudioManager::_obj->Play_AllSound() : AudioManager::_obj->Stop_AllSound();
}

void SettingHandler::toggleVibarationButton() {
    showFirst(vibrationButton, VibarationOn);
}

void SettingHandler::Play_N_Stop_Music() {
    isMusicOn = flip(preference_keys::musicOn);
    toggleMusicButton();
}

void SettingHandler::Play_N_Stop_Sound() {
    isSoundOn = flip(preference_keys::soundOn);
    toggleSoundButton();
}

void SettingHandler::Play_N_Stop_Vibaration() {
    VibarationOn = flip(preference_keys::vibrationOn);
    toggleVibarationButton();
}

void SettingHandler::changeLanguage() {
    // Each language's own name for itself.
    StringConstants::setString(languageText, StringConstants::text("Language_Name"));
    // The backend may have given the player an account since the last time; until it has, no number stands there.
    userIdtext->setText(
        composedText(StringConstants::Format_User_Id, shownUserId(PlayerProfileManager::instance->playerUser_Id)));
}

void SettingHandler::AssignFacebookbutton() {
    showFirst(facebookButton, !FacebookLoginScript::IsFbLogin());
}

void SettingHandler::AssignGoogleButton() {
    showFirst(googleButton, !FirebaseGoogleSignIn::Instance->IsSignIn());
}

void SettingHandler::Button_loginWithFacebook() {
    if (platform::device().isNetworkReachable())
        FacebookLoginScript::instance->FBLogin(true);
    else
        MenuNavigation::instance->openNetworkError();
}

void SettingHandler::Button_LogOutFacebook() {
    logOutQuestion->setActive(true);
}

// Both logouts sign out of both services and start the player anew.
void SettingHandler::ConfirmLogOut() {
    logOutQuestion->setActive(false);
    if (PlayerProfileManager::instance->isUserPresent()) {
        GiftSettlement::settleOpen();
        ServerCopy::sendOwedNow();
    }
    LoadingManager::instance->ActiveLoadingScreeen(false, {}, false, false);
    // On the client, which outlives this screen: a back key under the loading must not leave it up for good.
    HttpRequestHandler::Instance()->startTask(logOutOnceSent(*this));
}

Task SettingHandler::logOutOnceSent(Ref<SettingHandler> screen) {
    // What the sending sets off (a merge of another device's copy, the upload of a gift's pay) joins the queue as the
    // answer that sets it off is handled, or, for a gift's, in the frame after: a queue that stays empty a few frames
    // is the end of it.
    constexpr int framesAtRest = 3;
    for (int quiet = 0; quiet < framesAtRest;) {
        co_await nextFrame();
        quiet = isBackendBusy() ? 0 : quiet + 1;
    }
    LoadingManager::instance->DeActiveLoadingScreen();
    // A menu loaded again meanwhile, by a restore of another device's copy, has put the question off.
    if (!screen)
        co_return;
    if (holdsUnsavedProgress())
        screen->unsavedQuestion->setActive(true);
    else
        PlayerProfileManager::instance->FB_Logout();
}

void SettingHandler::CancelLogOut() {
    logOutQuestion->setActive(false);
}

void SettingHandler::StayLoggedIn() {
    unsavedQuestion->setActive(false);
}

void SettingHandler::LogOutWithoutSaving() {
    unsavedQuestion->setActive(false);
    PlayerProfileManager::instance->FB_Logout();
}

void SettingHandler::Button_loginWithGoogle() {
    if (platform::device().isNetworkReachable()) {
        LoadingManager::instance->ActiveLoadingScreeen(false, {}, false, false);
        FirebaseGoogleSignIn::Instance->SignIn(false);
    } else {
        LoadingManager::instance->DeActiveLoadingScreen();
        UIManager::instance->openNetworkError();
    }
}

void SettingHandler::Button_logout_Google() {
    logOutQuestion->setActive(true);
}

void SettingHandler::Button_ChangeLanguage() {
    UIManager::instance->Open_LanguageChangePanel();
}

void SettingHandler::Button_rateUs() {
    platform::device().openUrl(AppLinks::appUrl());
}

void SettingHandler::Button_Privacy_Policy() {
    platform::device().openUrl(AppLinks::privacyPolicy());
}

} // namespace game
