/*
 * Opens and closes the popups that lie over the menu's screens. A flag for each of the switched
 * popups records whether it is open, and switchPopup changes flag and node together and reports
 * whether anything changed, so that follow-up work such as requests or redirection is not
 * repeated. The shop popup keeps its state in ShopDataManager and also rearranges the bars around
 * it. The confirmation popups have no flag and are just shown or taken down.
 */
#include "game/menus/ui_manager.h"

#include "engine/ui/label.h"
#include "game/items/shop_data_manager.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"
#include "game/menus/upper_panel_manager.h"

namespace game {

using namespace menu_access;

using enum GameState;

namespace {

/// Answers whether anything changed.
bool switchPopup(bool& isOpen, const Ref<Node>& popup, bool open) {
    // A repeated call stops here and does not touch the node, so callers can hang one-time effects
    // on the answer.
    if (isOpen == open)
        return false;
    isOpen = open;
    setShown(popup, open);
    return true;
}

void askForConfirmation(const Ref<Node>& popup) {
    audio().Play_PopupClose();
    setShown(popup, true);
}

} // namespace

void UIManager::handleProfileAsPopup(bool enable) {
    switchPopup(ProfileAsPopup, widgets->profilePopUP, enable);
}

void UIManager::handleInviteAsPopup(bool enable) {
    switchPopup(InviteAsPopup, widgets->invitePopUP, enable);
}

void UIManager::handleEditProfileAsPopup(bool enable) {
    // Closing the editor ends an avatar claim. Otherwise the next closing of the season popup
    // would lead back to the editor.
    if (switchPopup(EditProfileAsPopup, widgets->EditprofilePopUP, enable) && !enable)
        is_Claim_Avatar = false;
}

void UIManager::handleItemAsPopup(bool enable) {
    if (!switchPopup(ItemAsPopup, widgets->itemPopUP, enable))
        return;
    if (enable)
        stopButtonShines();
    else if (player().isUserPresent())
        queueRequest(HTTP_STATE::RECIEVE_GIFTS_WITH_USER_ID);
}

void UIManager::handleConversionAsPopup(bool enable, std::int64_t coins, std::int64_t diamonds,
                                        ConversionType conversion) {
    currentConversionType = conversion;
    if (!switchPopup(ConversionAsPopup, widgets->conversionPopUP, enable))
        return;
    // The labels hold the amounts that Button_ConvertCoins later reads, so they must stay plain
    // numbers without separators or units.
    widgets->coinValueTextConversion->setText(enable ? std::to_string(coins) : "");
    widgets->diamondValueTextConversion->setText(enable ? std::to_string(diamonds) : "");
}

void UIManager::handleSeasonAsPopup(bool enable) {
    // Only a real closing goes on from here; opening and repeated calls end.
    if (!switchPopup(seasonAsPopup, widgets->SeasonPanel, enable) || enable)
        return;
    // After a claim the player is led to where the prize can be put on. The flags are tried in
    // this order, so with both a frame and an avatar claimed the frame picker opens. Nothing is
    // cleared here: Button_ConfirmFrame and the closing of the editor each clear their own flag.
    if (is_Claim_Frames)
        openSelectFrame();
    else if (is_Claim_Avatar)
        Button_EditProfileEdit();
    else if (is_Claim_Striker || is_Claim_Pucks || is_Claim_Board)
        Button_ItemButton(TOP_BAR_STORE);
}

void UIManager::handleNewPositionAsPopup(bool enable) {
    // While friends gather or a match is being made, the popup is taken down even when the caller
    // asked to open it, and without a sound.
    if (currentState == playWithFriendsPanel || currentState == matchMakingPanel) {
        switchPopup(NewPositionAsPopup, widgets->newPositionPopUP, false);
        return;
    }
    audio().Play_PopupClose();
    if (switchPopup(NewPositionAsPopup, widgets->newPositionPopUP, enable) && enable)
        stopButtonShines();
}

void UIManager::handleAllLeagueAsPopup(bool enable) {
    audio().Play_PopupClose();
    switchPopup(allLeagueAsPopup, widgets->allLeaguePopUP, enable);
    // This asks the node and not the answer of switchPopup, so the shines stop even when the popup
    // was already open.
    if (isUp(widgets->allLeaguePopUP))
        stopButtonShines();
}

// There is no check for a repeated call, so each one applies the bars again to suit the current
// screen.
void UIManager::handleShopPopup(bool enable) {
    if (currentState == offlineBoardSelectionPanel) {
        // On the board selection the upper panel comes and goes with the shop.
        widgets->upperPanel->setActive(enable);
        UpperPanelManager::instance->showProfile(true);
    }
    UpperPanelManager::instance->showPlusButtons(!enable);
    // The bottom bar is switched only on these three screens. Elsewhere it is left as showScreen
    // set it, so closing the shop cannot bring up a bar that the screen does not have.
    if (currentState == mainMenuPanel || currentState == ItemSelectionPanel || currentState == ShopPanel)
        widgets->bottomPanel->setActive(!enable);
    ShopDataManager::AsPopup = enable;
    setShown(widgets->shopPanelPopup, enable);
}

bool UIManager::isShopUpAsPopup() const {
    return ShopDataManager::AsPopup;
}

void UIManager::openInfoPanel(bool open) {
    widgets->infoPanel->setActive(open);
}

void UIManager::Open_UsersNotFoundPopup(bool open) {
    widgets->usersNotExist->setActive(open);
}

void UIManager::Active_DeActiveStrikerSkin(bool show) {
    setShown(strikerSkinObject, show);
}

void UIManager::Active_DeActivePuckSkin(bool show) {
    setShown(puckSkinObject, show);
}

void UIManager::Active_StrikerConformationPopup() {
    askForConfirmation(strikerConformationPopup);
}

void UIManager::Active_PuckConformationPopup() {
    askForConfirmation(puckConformationPopup);
}

void UIManager::Active_BoardConformationPopup() {
    askForConfirmation(boardConformationPopup);
}

void UIManager::DeActive_StrikerConformationPopup() {
    takeDown(strikerConformationPopup);
}

void UIManager::DeActive_PuckConformationPopup() {
    takeDown(puckConformationPopup);
}

void UIManager::DeActive_BoardConformationPopup() {
    takeDown(boardConformationPopup);
}

} // namespace game
