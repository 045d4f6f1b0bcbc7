#include "game/social/about_us.h"

#include "engine/scene/fields.h"
#include "game/core/loading_manager.h"
#include "game/core/save_load.h"
#include "game/core/util.h"
#include "game/events/event_handler.h"
#include "game/progression/season_handler.h"
#include "game/social/custom_prefs.h"
#include "game/social/facebook_login_script.h"
#include "game/social/firebase_google_sign_in.h"
#include "platform/preferences.h"

namespace game {
namespace {

void signOut() {
    if (FacebookLoginScript::IsFbLogin())
        FacebookLoginScript::instance->CallFBLogout();
    if (FirebaseGoogleSignIn::Instance->IsSignIn())
        FirebaseGoogleSignIn::Instance->SignOut();
}

void eraseProgress() {
    // The managers still hold the old player, and would write him back.
    SaveLoad::isDataSavingAllowed = false;
    SeasonHandler::instance->ResetValuesasDefault();
    SeasonHandler::instance->ResetSeasonData();
    EventHandler::Instance->ResetValuesasDefault();
    CustomPrefs::clearSocialPlayerPrefs();
    platform::preferences().deleteAll();
    platform::preferences().save();
    SaveLoad::Delete();
    SaveLoad::Reset();
}

} // namespace

SCENE_COMPONENT(AboutUs);

void AboutUs::describe(Fields& fields) {
    fields.handler("ExitGame", [] { Util::Quit(); });
}

void AboutUs::OnDeleteSucessFull() {
    signOut();
    eraseProgress();
    if (Instance)
        LoadingManager::instance->DeActiveLoadingScreen();
}

} // namespace game
