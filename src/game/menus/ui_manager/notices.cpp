/*
 * Puts up and takes down the menu's notices: rating, feedback, quitting, forced update, the login
 * message, coin conversion and the toast for too few coins. The popups for rating, feedback,
 * quitting and updating go through switchNotice, which joins the popup to its sound and to the
 * shining of the buttons. Rating leads on to feedback and then to the thanks, and leaving that
 * chain by a close button resets the preferences that record the asking. The toast takes itself
 * down through a delayed call held under a name.
 */
#include "game/core/preference_keys.h"
#include "game/localisation/localised_label.h"
#include "game/menus/ui_manager.h"

#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "game/ads_analytics/custom_analytics.h"
#include "game/core/coin_adder.h"
#include "game/core/server_settings.h"
#include "game/core/util.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"
#include "platform/text.h"

namespace game {

using namespace menu_access;

namespace {

constexpr const char* hidingToast = "hideToast";
constexpr float toastSeconds = 2;

/// The player is asked again after some more matches.
void postponeRateUs() {
    preferences().deleteKey(menu_keys::rateUsShown);
    storeNumber(preference_keys::matchesSinceRateUs, 0);
}

} // namespace

// Opening and closing share one sound. On closing, CheckExclimationMarkOnButton runs before the
// notice is put down, so whatever it calls still finds the notice active.
void UIManager::switchNotice(const Ref<Node>& notice, bool open) {
    audio().Play_PopupClose();
    if (open)
        stopButtonShines();
    else
        CheckExclimationMarkOnButton();
    notice->setActive(open);
}

void UIManager::ActiveRateUsPopup(bool active) {
    switchNotice(widgets->rateUsPopup, active);
}

void UIManager::ActiveFeedBackPopup(bool active) {
    switchNotice(widgets->feedBackPopup, active);
}

void UIManager::ActiveThankFeedBackPopup(bool active) {
    switchNotice(widgets->thankFeedBackPopup, active);
}

void UIManager::closeRateUs() {
    postponeRateUs();
    ActiveRateUsPopup(false);
}

void UIManager::Button_RateRateUs() {
    ActiveRateUsPopup(false);
    openStorePage();
}

// Declining to rate leads to the feedback popup. The next asking is not postponed here but in
// CloseFeedBack, when the player leaves without sending.
void UIManager::Button_laterRateUs() {
    ActiveRateUsPopup(false);
    ActiveFeedBackPopup(true);
    CheckSendButton();
}

// Exactly one of the two buttons is up at a time: sendButton while the field is empty,
// sendFeedbackButton once it holds text.
void UIManager::CheckSendButton() {
    const bool isEmpty = widgets->feedBackMessageIF->text().empty();
    widgets->sendButton->setActive(isEmpty);
    widgets->sendFeedbackButton->setActive(!isEmpty);
}

void UIManager::Button_SendFeedBack() {
    ActiveFeedBackPopup(false);
    ActiveThankFeedBackPopup(true);
    // The message is handed to the player's profile before the request is queued, so that it is
    // already there when the request is made up.
    player().feedbackMessageString = widgets->feedBackMessageIF->text();
    queueRequest(HTTP_STATE::FEEDBACK_API);
}

void UIManager::CloseFeedBack() {
    postponeRateUs();
    ActiveFeedBackPopup(false);
}

void UIManager::ActivateQuitGamePopup(bool activate) {
    if (activate)
        CustomAnalytics::Instance()->CloseSessionMiddle();
    else
        CustomAnalytics::Instance()->addHttpRequest(ANALYTICS_STATE::UPDATE_GENERAL_PARAMETERS);
    switchNotice(widgets->QuitGamePopup, activate);
}

void UIManager::ButtonQuitGame() {
    audio().Play_ButtonClick();
    Util::Quit();
}

void UIManager::ButtonKeepPlaying() {
    audio().Play_ButtonClick();
    ActivateQuitGamePopup(false);
}

void UIManager::ActivateForceUpdatePopup(bool activate) {
    switchNotice(widgets->forceUpdatePopup, activate);
}

void UIManager::Button_ForceUpdate() {
    audio().Play_PopupClose();
    openStorePage();
}

void UIManager::Button_ActiveFacebookMsgPopup() {
    isFacebookMsgPopupOpen = true;
    widgets->facebookLoginMsgText->setMarkup(false);
    showLocalised(widgets->facebookLoginMsgText, ServerSettings::loginNotice);
    widgets->facebookLoginMsgPopup->setActive(true);
}

void UIManager::Button_De_activeFacebookMsgPopup() {
    isFacebookMsgPopupOpen = false;
    widgets->facebookLoginMsgPopup->setActive(false);
}

void UIManager::Button_ConvertCoins() {
    // Both amounts are read back from the labels that handleConversionAsPopup filled. Text that
    // does not parse counts as 0.
    const int coins = platform::parseInt(widgets->coinValueTextConversion->text()).value_or(0);
    const std::int64_t gems = platform::parseLong(widgets->diamondValueTextConversion->text()).value_or(0);
    // A player who cannot pay is taken to the shop instead, and neither gems nor coins change.
    if (!economy().CheckReduceDiamonds(gems)) {
        Button_Back();
        handleShopPopup(true);
        return;
    }
    economy().ReduceDiamonds(gems);
    economy().AddCoins(coins, false, false);
    coinAdder->addCoin(widgets->coinValueTextConversion->node().position(), coins, EffectType::TYPE_COIN_OBJE_TO_HUD);
    Button_Back();
}

void UIManager::showHomeNotice(std::string textKey) {
    if (!widgets->homeNotice)
        return;
    setLocalisedString(widgets->homeNoticeText, [key = std::move(textKey)] { return StringConstants::text(key); });
    setShown(widgets->homeNotice, true);
}

void UIManager::Show_Insufficeient_Coin_Toast() {
    // Stopping first cancels a hiding call that is still pending, so a repeated toast gets its
    // full time. Shown at 0 s and again at 1.5 s, it goes at 3.5 s and not at 2 s.
    Stop_Insufficeient_Coin_Toast();
    widgets->Insufficient_Coins_Obj->setActive(true);
    callAfter(toastSeconds, [this] { Stop_Insufficeient_Coin_Toast(); }, hidingToast);
}

void UIManager::Stop_Insufficeient_Coin_Toast() {
    cancelCalls(hidingToast);
    widgets->Insufficient_Coins_Obj->setActive(false);
}

} // namespace game
