/*
 * Decides when the booster, sale and festival offers appear, and carries out what their buttons
 * do. The offers are gated by the current screen, by tutorial progress and by stored keys that
 * remember what was shown, claimed or bought. Claiming free booster time stores a key that the
 * booster sale later requires. Several popups keep a flag beside their node, and the back key
 * reads those flags, so the two have to change together.
 */
#include "game/menus/ui_manager.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/core/event_type.h"
#include "game/core/lookup.h"
#include "game/core/match_choices.h"
#include "game/core/timer_helper.h"
#include "game/core/util.h"
#include "game/items/aim_booster_state.h"
#include "game/items/booster_handler.h"
#include "game/items/iap_manager.h"
#include "game/items/sale_booster_handler.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"
#include "game/progression/reward_engine.h"
#include "game/progression/season_handler.h"
#include "platform/clock.h"

#include <fmt/format.h>

namespace game {

using namespace menu_access;

using enum GameState;

namespace {

constexpr std::int64_t millisecondsPerMinute = 60'000;
constexpr int festivalSeason = 40;
constexpr const char* festivalShownKey = "newyear_2024";

} // namespace

// Handlers that need a fixed argument or a check are written as lambdas; the others are registered
// as they are.
void UIManager::describeBoosterHandlers(Fields& fields) {
    SCENE_HANDLER(Boosetr_Claim);
    SCENE_HANDLER(Boosetr_Close);
    SCENE_HANDLER(HandleAimBooster_Introduce_Popup);
    SCENE_HANDLER(Boosetr_Introduce_OK);
    SCENE_HANDLER(openSaleBooster);
    fields.handler("Boosetr_Sale_Close", [this] { takeDown(widgets->boosetr_Sale); });
    fields.handler("Boosetr_Sale_Purchased", [](int index) {
        // The index comes from the scene, so one without a pack buys nothing.
        if (hasIndex(IAP_Manager::boosterPacks, index))
            IAP_Manager::BuyProductID(IAP_Manager::boosterPacks[index]);
    });
    fields.handler("Purchase_IndependenceDay_Offer",
                   [] { IAP_Manager::BuyProductID(IAP_Manager::IndependenceDayOffer_Pack); });
}

// Free unlimited boosters

std::int64_t MenuOffers::getTimeDifference() {
    // Counted from an unknown server time, a window would never be over.
    const std::int64_t serverTime = TimerHelper::getTimeForSync();
    const std::int64_t now = serverTime == TimerHelper::unknownTime ? TimerHelper::LocalTime() : serverTime;
    // The window ends at its start plus its length. With a start of 1,000,000, a length of 600,000
    // and a present time of 1,540,000, 60,000 milliseconds remain, which gives 60 seconds. The
    // division drops fractions, so a last 999 milliseconds count as over.
    const std::int64_t secondsLeft =
        (AimBoosterState::booster_limit_Time + AimBoosterState::AIM_BOOSTER_START_TIME - now) /
        platform::millisecondsPerSecond;
    // Asking for the time also updates the booster state: unlimited use is switched to match on
    // each call, and an expired window is reset.
    BoosterHandler::setUnlimited(secondsLeft > 0);
    if (secondsLeft > 0)
        return secondsLeft;
    BoosterHandler::reset();
    return 0;
}

std::string UIManager::GetTime_StringFormat(double millis) {
    return Util::GetShortTimeString(std::int64_t(millis) / platform::millisecondsPerSecond);
}

/// An offer without a known end shows no countdown.
void UIManager::updateBoosterCountdown() {
    const std::int64_t left = AimBoosterState::booster_end_time - RewardEngine::getSystemCurrentSeconds();
    // The label's parent is switched, so whatever stands around the time disappears with it.
    widgets->boosetr_offer_time->node().parent()->setActive(left > 0);
    if (left > 0)
        widgets->boosetr_offer_time->setText(GetTime_StringFormat(double(left)));
}

// The offer belongs to the two screens where a venue is chosen. It is held back during the
// tutorial, in two against two, and while the popup is already up.
void UIManager::HandleAimBoosterPopup(bool enable) {
    const bool isChoosingVenue = currentState == offlineBoardSelectionPanel || currentState == lobbySelectionPanel;
    if (isInfiniteBoosterPopupShown || !isChoosingVenue || !isTutorialDone() ||
        gamePlayerMode == MatchChoices::twoAgainstTwo)
        return;

    storeNumber(booster_keys::offerShown, enable ? 1 : 0);
    if (enable) {
        // Remembers which campaign was offered; AddresetSeason puts noCampaign back under the same
        // key.
        storeNumber(booster_keys::offeredCampaign, AimBoosterState::booster_Infinite_index);
        // Whole minutes are shown: 1,800,000 milliseconds read as 30, and 90,000 as 1.
        widgets->boosetr_hold_Time->setText(
            std::to_string(AimBoosterState::booster_server_limit_Time / millisecondsPerMinute));
    }
    showBoosterPopup(enable);
}

// Keeps both flags and the node in step. backFromOffer lowers one flag by itself, and the claim it
// then calls ends here and settles the rest.
void UIManager::showBoosterPopup(bool show) {
    isBoosterPopup = isInfiniteBoosterPopupShown = show;
    widgets->boosterPopup->setActive(show);
}

void UIManager::Boosetr_Claim() {
    BoosterHandler::addUnlimitedTime(AimBoosterState::booster_server_limit_Time);
    BoosterHandler::setIsBoosterEnable(false);
    // knowsBoosters reads this key, so the first claim is what makes the booster sale possible.
    storeNumber(booster_keys::everClaimed, 1);
    showBoosterPopup(false);
}

void UIManager::HandleAimBooster_Introduce_Popup() {
    if (preferences().getInt(booster_keys::introductionShown) != 0 || currentState != lobbySelectionPanel ||
        !isIntroductionOver())
        return;
    // While this flag is up, backFromOffer swallows the back key; Boosetr_Introduce_OK lowers it.
    boooster_introduce_popup = true;
    // Stored when the introduction goes up, not when it is answered, so it isn't shown a second
    // time even if the game is closed before the OK.
    storeNumber(booster_keys::introductionShown, 1);
    widgets->boosterIntroduction->setActive(true);
}

void UIManager::Boosetr_Introduce_OK() {
    boooster_introduce_popup = false;
    takeDown(widgets->boosterIntroduction);
}

// The booster sale

bool UIManager::knowsBoosters() {
    return isTutorialDone() && preferences().getInt(booster_keys::everClaimed) != 0;
}

// The argument plays no part. The sale is shown or hidden by the current screen and knowsBoosters
// alone, so a call with false can open it.
void UIManager::HandleSaleBooster(bool /*value*/) {
    widgets->boosetr_Sale->setActive(currentState == mainMenuPanel && knowsBoosters());
}

void UIManager::openSaleBooster() {
    if (currentState == mainMenuPanel && SaleBoosterHandler::IsSaleBoosterEnable)
        HandleSaleBooster(false);
}

// The festival's bundle and greeting

bool UIManager::isBundleOnOffer() {
    // More than one match means at least two: a total of 1 still hides the bundle.
    return preferences().getInt(menu_keys::bundleBought) == 0 && isTutorialDone() && AnalyticsData::totalMatches > 1;
}

void UIManager::Open_IndependenceDayOffer_Popup() {
    if (currentState != mainMenuPanel)
        return;
    if (isBundleOnOffer()) {
        // Closing the offer lowers the first of these flags and leaves the second up.
        isIndependenceDayOfferShown = isIndependenceDayOfferShownFirst = true;
        widgets->IndependenceDayOffer_Popup->setActive(true);
    } else if (SaleBoosterHandler::IsSaleBoosterEnable && !std::exchange(openSaleBooster_bool, true)) {
        HandleSaleBooster(false);
    }
}

void UIManager::Close_IndependenceDayOffer_Popup() {
    takeDown(widgets->giftObject);
    isIndependenceDayOfferShown = false;
    takeDown(widgets->IndependenceDayOffer_Popup);
}

void UIManager::OpenDiwaliPopupPanel() {
    const bool isFestival = SeasonHandler::diwali_bonus && SeasonHandler::IsSeasonEnable &&
                            SeasonHandler::currentSeasonIndex == festivalSeason;
    // The greeting waits for the home screen and is skipped when the player has just come from the
    // login.
    if (!isFestival || !areRewardsUnlocked() || !isIntroductionOver() || currentState != mainMenuPanel ||
        preveState == loginPanel || preferences().getInt(festivalShownKey) != 0)
        return;
    storeNumber(festivalShownKey, 1);
    OpenDiwaliOfffer();
}

void UIManager::OpenDiwaliOfffer() {
    // backFromPopup reads this flag and takes back presses without closing the panel.
    isDiwaliPopup = true;
    widgets->diwaliPopupPanel->setActive(true);
}

// Event tickets

void MenuEventPanels::Purchase_Event_Ticket() {
    IAP_Manager::BuyProductID(IAP_Manager::event_ticket_Pack);
}

// The pack numbers don't follow the order of the cases: NORMAL buys pack 3, CHALLENGE pack 1 and
// MULTIPLAYER pack 2.
void MenuEventPanels::Purchase_Event_Ticket(EventType packID) {
    switch (packID) {
    case EventType::NORMAL: IAP_Manager::BuyProductID(IAP_Manager::event_ticket_Pack3); break;
    case EventType::CHALLENGE: IAP_Manager::BuyProductID(IAP_Manager::event_ticket_Pack1); break;
    case EventType::MULTIPLAYER: IAP_Manager::BuyProductID(IAP_Manager::event_ticket_Pack2); break;
    }
}

} // namespace game
