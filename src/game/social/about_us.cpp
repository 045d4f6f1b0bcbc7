/*
 * Walks the player through deleting an account, one panel at a time, and wipes the device once the
 * backend confirms. The handlers move forward through OpenPopup, which shows a single panel and
 * resets the state that panel relies on, such as the countdown, the tick, the code or the pending
 * flag. ConfirmWarning queues the request and raises ConfirmDeletePressed, which blocks cancel,
 * back and a second press while it is set. The replies come in through static functions that look
 * the screen up by Instance, so the erasing goes ahead even when no screen exists.
 */
#include "game/social/about_us.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "game/backend/http_request.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/replies/account_chain.h"
#include "game/core/audio_manager.h"
#include "game/core/economy_manager.h"
#include "game/core/loading_manager.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/core/save_load.h"
#include "game/core/util.h"
#include "game/events/event_handler.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"
#include "game/progression/season_handler.h"
#include "game/social/custom_prefs.h"
#include "game/social/facebook_login_script.h"
#include "game/social/firebase_google_sign_in.h"
#include "game/social/social_network_handler.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/text.h"

#include <fmt/format.h>
#include <stdexcept>

namespace game {
namespace {

constexpr float dimmedAlpha = 0.5f;

/// The confirm button's caption while it waits, in the player's language.
std::string confirmCaption(int secondsLeft) {
    // With 7 seconds left, the caption is the confirm text followed by the 7 and the unit in
    // brackets; at 0 or below the text stands alone.
    if (secondsLeft <= 0)
        return StringConstants::Confirm;
    return fmt::format("{}({}{})", StringConstants::Confirm, secondsLeft, Util::timeUnit('s'));
}

void click() {
    if (AudioManager::_obj)
        AudioManager::_obj->Play_ButtonClick();
}

// Each network is signed out only if its own login is active. A standard exception thrown here
// ends eraseAccount before eraseProgress has touched anything.
void signOut() {
    if (FacebookLoginScript::IsFbLogin())
        FacebookLoginScript::instance->CallFBLogout();
    if (FirebaseGoogleSignIn::Instance->IsSignIn())
        FirebaseGoogleSignIn::Instance->SignOut();
}

// The order counts: saving is switched off, the managers are reset in memory, the preferences are
// wiped and frozen, and the saved profile goes last.
void eraseProgress() {
    // The managers still hold the old player, and would write him back.
    SaveLoad::isDataSavingAllowed = false;
    SeasonHandler::instance->ResetValuesasDefault();
    SeasonHandler::instance->ResetSeasonData();
    EventHandler::Instance->ResetValuesasDefault();
    CustomPrefs::clearSocialPlayerPrefs();
    if (SocialNetworkHandler::Instance)
        SocialNetworkHandler::Instance->clearLists();
    platform::preferences().deleteAll();
    // Whatever still runs (the time fetch of a resume, say) must not write the old player back.
    if (!platform::preferences().flushAndFreeze())
        throw std::runtime_error("the preferences could not be cleared");
    // Reached only once the preferences are flushed and frozen; the throw above leaves the saved
    // profile in place.
    SaveLoad::Delete();
    SaveLoad::Reset();
}

} // namespace

SCENE_COMPONENT(AboutUs);

void AboutUs::describe(Fields& fields) {
    SCENE_FIELDS(panels, confirmTimer, VerificationCodeText, xpLevelText, xpsRequiredText, current_gems_txt,
                 current_coins_txt, deletedTitle, deletedMessage, confirmButton, confirmAgreementTick, deleteAccCode,
                 failedNote);
    SCENE_HANDLER(ConfirmDeleteAccount);
    SCENE_HANDLER(ConfirmAgreementTick);
    SCENE_HANDLER(ConfirmAgreement);
    SCENE_HANDLER(ConfirmDeleteAccountByCode);
    SCENE_HANDLER(ConfirmWarning);
    SCENE_HANDLER(OnBackPressed);
    fields.handler("Cancel", [this] {
        if (!ConfirmDeletePressed) {
            click();
            closeScreen();
        }
    });
    fields.handler("ExitGame", [] { Util::Quit(); });
}

void AboutUs::onEnable() {
    // Set before anything else, so that the static reply handlers find this screen.
    Instance = this;
    sayWhyDeleted();
    // A profile that the backend no longer knows has nothing left to delete.
    if (!isDeleted && !HttpRequest::IsDataDeletedFromServer)
        OpenPopup(PROGRESS);
}

// The account itself lives on when a login on another device kept that device's game in place of this one.
void AboutUs::sayWhyDeleted() {
    const bool keptElsewhere = HttpRequest::IsDataDeletedFromServer && AccountChain::deletedForAnotherProfile;
    const char* title = keptElsewhere ? "Game_Deleted_Elsewhere" : "Account_Deleted";
    const char* message = keptElsewhere ? "Game_Deleted_Elsewhere_msg" : "Account_Deleted_msg";
    // The lambda keeps only the pointer, which stays valid after this method returns because it
    // points to a string literal.
    setLocalisedString(deletedTitle, [title] { return StringConstants::text(title); });
    setLocalisedString(deletedMessage, [message] { return StringConstants::text(message); });
}

// A panel that the scene left unset counts as not shown.
bool AboutUs::isUp(Panel panel) const {
    return panels[panel] && panels[panel]->isShown();
}

// An index outside 0 to 4 changes nothing, which also keeps the access to the five panels in
// bounds. Each case then prepares its panel afresh, so nothing carries over from an earlier visit.
void AboutUs::OpenPopup(int index) {
    if (index < PROGRESS || index > ACCOUNT_DELETED)
        return;
    for (int i = PROGRESS; i <= ACCOUNT_DELETED; ++i)
        panels[i]->setActive(i == index);
    switch (static_cast<Panel>(index)) {
    case PROGRESS: {
        const EconomyManager& economy = *EconomyManager::instance;
        xpLevelText->setPlainText(std::to_string(economy.MasterXpLevel));
        xpsRequiredText->setPlainText(fmt::format("{}/{}", economy.MasterXp, economy.nextLevelXPRequire));
        current_gems_txt->setPlainText(std::to_string(economy.masterDiamonds()));
        current_coins_txt->setPlainText(std::to_string(economy.masterCoins()));
        // Each opening starts the full ten seconds again. The task is held in countdownTask so
        // that closeScreen can stop it.
        WaitTime = waitSeconds;
        confirmButton->alpha = dimmedAlpha;
        confirmTimer->setPlainText(confirmCaption(int(WaitTime)));
        restartTask(countdownTask, countDown());
        break;
    }
    case AGREEMENT:
        agreeTickOn = false;
        confirmAgreementTick->setActive(false);
        break;
    case CODE:
        // Starting at 100,000 keeps the code six digits long, with no leading zero.
        deletecode = platform::random().range(100'000, 999'999);
        VerificationCodeText->setMarkup(false);
        // The lambda copies the code, so the line can be composed again later without reading the
        // member.
        showLocalised(VerificationCodeText, [code = deletecode] {
            return composedText(StringConstants::Account_Code_Line, fmt::format("\"{}\"", code));
        });
        deleteAccCode->setText("", false);
        break;
    case WARNING:
        ConfirmDeletePressed = false;
        failedNote->setActive(false);
        break;
    case ACCOUNT_DELETED: break;
    }
}

// Takes one second off at a time, from 10 down to 0, and leaves early if the summary is no longer
// up. The lines after the loop run either way; OpenPopup sets the caption and the dimming again at
// the next opening.
Task AboutUs::countDown() {
    while (WaitTime > 0) {
        co_await seconds(1);
        WaitTime -= 1;
        if (!isUp(PROGRESS))
            break;
        confirmTimer->setPlainText(confirmCaption(int(WaitTime)));
    }
    confirmTimer->setPlainText(confirmCaption(0));
    confirmButton->alpha = 1;
}

void AboutUs::ConfirmDeleteAccount() {
    // The button is merely dimmed during the wait and still takes clicks, so this check is what
    // enforces the delay.
    if (WaitTime > 0)
        return;
    click();
    OpenPopup(AGREEMENT);
}

void AboutUs::ConfirmAgreementTick() {
    click();
    agreeTickOn = !agreeTickOn;
    confirmAgreementTick->setActive(agreeTickOn);
}

void AboutUs::ConfirmAgreement() {
    click();
    if (agreeTickOn)
        OpenPopup(CODE);
}

void AboutUs::ConfirmDeleteAccountByCode() {
    click();
    // Spaces around the typed code are ignored. A mismatch leaves the panel and the typed text as
    // they are.
    if (platform::parseInt(platform::trim(deleteAccCode->text())) == deletecode)
        OpenPopup(WARNING);
}

void AboutUs::ConfirmWarning() {
    if (ConfirmDeletePressed)
        return;
    // Raised before the request is queued, because OnDeleteFailed ignores a failure that arrives
    // while the flag is down.
    ConfirmDeletePressed = true;
    failedNote->setActive(false);
    click();
    HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::DELETE_PROFILE_ACCOUNT);
}

void AboutUs::OnBackPressed(bool playSound) {
    if (ConfirmDeletePressed)
        return;
    if (playSound)
        click();
    if (!isUp(ACCOUNT_DELETED))
        closeScreen();
}

void AboutUs::closeScreen() {
    countdownTask.stop();
    if (MenuProfilePanels::instance)
        MenuProfilePanels::instance->close_Delete_profile();
}

bool AboutUs::eraseAccount() {
    try {
        signOut();
        eraseProgress();
        return true;
    } catch (const std::exception& failure) {
        platform::log(platform::LogLevel::Error, fmt::format("the account could not be erased: {}", failure.what()));
        return false;
    }
}

void AboutUs::OnDeleteSucessFull() {
    if (!eraseAccount())
        return;
    if (Instance) {
        // Set before the panel opens: from here on a late failure is ignored, and enabling the
        // screen again does not bring back the summary.
        Instance->isDeleted = true;
        Instance->ConfirmDeletePressed = false;
        Instance->OpenPopup(ACCOUNT_DELETED);
        LoadingManager::instance->DeActiveLoadingScreen();
    }
}

void AboutUs::OnDeleteFailed() {
    // Without a screen, after a finished deletion or with no request pending, there is no warning
    // to correct, so the failure is dropped.
    if (!Instance || Instance->isDeleted || !Instance->ConfirmDeletePressed)
        return;
    Instance->ConfirmDeletePressed = false;
    Instance->failedNote->setActive(true);
}

} // namespace game
