/*
 * Ties the menu to the life of its scene. onCreate and onStart reset flags that can carry over
 * from an earlier menu, and onStart then picks one way in: a deleted profile, a pushed match or
 * the ordinary CustomStart. From then on onFrame serves the booster countdown, the ads, the back
 * key and the launch flag.
 */
#include "game/menus/ui_manager.h"

#include "engine/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/toggle.h"
#include "game/backend/http_request.h"
#include "game/core/coin_adder.h"
#include "game/core/friend_invitation.h"
#include "game/core/loading_manager.h"
#include "game/core/match_choices.h"
#include "game/core/screen_hand_over.h"
#include "game/core/zyndar_constant.h"
#include "game/items/shop_data_manager.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"
#include "game/social/enums_and_variables.h"
#include "game/social/fcm_handler.h"
#include "game/social/social_network_handler.h"

namespace game {

using namespace menu_access;

SCENE_COMPONENT(UIManager);

namespace {

// The counter must exceed this number, so the offer can come from the third ad on.
constexpr int adsBeforeRemoveAdsOffer = 2;

/// Answers true once, after the player has sat through enough ads.
bool takeRemoveAdsOffer() {
    if (!ZyndarConstant::isFirstTime || !ZyndarConstant::isAdClosed ||
        ScreenHandOver::adsShownCounter <= adsBeforeRemoveAdsOffer || areAdsRemoved())
        return false;
    // onFrame asks in each frame; lowering the flags and clearing the counter makes the next call
    // answer false, so the offer opens once.
    ZyndarConstant::isFirstTime = false;
    ZyndarConstant::isAdClosed = false;
    ScreenHandOver::adsShownCounter = 0;
    return true;
}

} // namespace

UIManager::UIManager() : widgets(std::make_unique<MenuWidgets>()) {}

// Defined here, where MenuWidgets is a complete type, as deleting it through a unique_ptr
// requires.
UIManager::~UIManager() = default;

void UIManager::onCreate() {
    instance = this;
    // The last menu may have been left with its shop, an offer or the delete-account screen open.
    ShopDataManager::AsPopup = isDeleteInGameProfile = false;
    isDiwaliPopup = isInfiniteBoosterPopupShown = boooster_introduce_popup = isIndependenceDayOfferShown = false;
}

// Paired with onDisable, so a disabled menu is not told of completed moves.
void UIManager::onEnable() {
    completeMove.connect(*this, &UIManager::onComepeteMove);
}

void UIManager::onDisable() {
    completeMove.disconnect(*this);
}

void UIManager::onStart() {
    // Not the scene's own, which gives way to that of an earlier menu.
    coinAdder = CoinAdder::Instance();
    onlineGamecameraMovement->setOn(MatchChoices::current().IsCameraMovement, false);
    addDebugControls();

    // Cleared before the branches below, because openGamePlayThroughPush raises it again.
    isPushedSearch = false;
    // The deletion is checked first, so a waiting push match is not started for a profile that is
    // gone.
    if (HttpRequest::IsDataDeletedFromServer) // The news came during a match.
        onProfileDelete();
    else if (FriendInvitation::isPushMatchMaking)
        openGamePlayThroughPush();
    else
        CustomStart(true);

    EnumsAndVariables::isOnceAdded = false;
    // Reads and clears the request in one step, so a later menu does not serve it again.
    if (std::exchange(SocialNetworkHandler::needToInitExclaim, false))
        SocialNetworkHandler::Instance->handleNewExclaimObject();
    // A deletion from here on arrives by this event; an earlier one was caught by the flag above.
    HttpRequest::DELETE_PROFILE_EVENT.connect(*this, &UIManager::onProfileDelete);
}

void UIManager::onFrame() {
    if (isBoosterPopup)
        updateBoosterCountdown();
    if (takeRemoveAdsOffer())
        openRemoveAdsNewYear();
    handleTriggerAds();
    // Once a scene is on its way, the menu under the loading screen must not change what it was asked for.
    if (input().backPressed && !LoadingManager::instance->isLoadingScene()) {
        backKeyPressed = true;
        Button_Back();
    }
    // The two conditions may come true in different frames, so they are tested in each one;
    // setting the flag again changes nothing.
    if (FCMHandler::instance->isFirebaseInit && isAttributionReceived)
        FCMHandler::isGameLaunched = true;
}

void UIManager::describe(Fields& fields) {
    SCENE_FIELDS(ftueObject, itemsExlamation, giftPopup, userBlockedPopup, onlineGamecameraMovement,
                 cameraMOvementModeSelection);
    // These may be absent from a scene, so code that uses one must test it first, as isUp or a
    // plain null check does.
    OPTIONAL_SCENE_FIELDS(strikerSkinObject, puckSkinObject, strikerConformationPopup, puckConformationPopup,
                          boardConformationPopup, userExistPopup, closeButtonNewPositionPopUP, DiwaliEventPopup,
                          EventTicketPurchasePopupPanel, EventMainMenuPopupPanel, EventLevelPopupPanel,
                          EventRulesPopupPanel, EventLeaderBoardPanel, EventCanvas, QuestMenu, QuestProgressMenu,
                          AchievementUnlockMenu);
    widgets->describe(fields);
    describeHandlers(fields);
    describeRemoveAdsHandlers(fields);
    describeBoosterHandlers(fields);
    describeDebugControls(fields);
    fields.checkLoad([this] { checkScreens(); });
}

} // namespace game
