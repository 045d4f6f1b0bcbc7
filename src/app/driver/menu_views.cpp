// The views of the menu's own screens that need more than their files' openers: the first run, the match set-up, the
// profile, the help overlays, the offers and the notices.

#include "app/driver/tour_views.h"

#include "app/driver/menu_tour.h"
#include "engine/scene/scenes.h"
#include "game/core/menu_access.h"
#include "game/items/slider_manager.h"
#include "game/menus/blocked_ui_popup.h"
#include "game/menus/ui_manager.h"

namespace app {

using namespace game;
using namespace game::menu_access;

// Presses the buttons a player would, in the same order. The call that selects the game is shared
// with openBoards, so it is the button before it that decides between the online lobby and the
// offline boards.
void openLobby(UIManager& menu, PlayType type) {
    menu.Button_PlayOnline();
    menu.Button_1vs1_GameSelect(int(type));
}

void openBoards(UIManager& menu) {
    menu.Button_PlayOffline();
    menu.Button_1vs1_GameSelect(int(PlayType::POOL_TYPE));
}

namespace {

// The lobby is opened first because the panel belongs to the game chosen there; this is how one
// panel serves a rules view for each play type.
void openRules(UIManager& menu, PlayType type) {
    openLobby(menu, type);
    menu.openInfoPanel(true);
}

void openAlone(UIManager& menu, GameState screen) {
    // No button's handler runs on this path, so the menu's current state is set by hand along with
    // the panel.
    menu.currentState = screen;
    menu.ActivePanel(screen, false, false, TOP_BAR_HIDDEN, false);
}

/// Every entry beside the home screen's board at once, as a player online with a running event may see them.
void showEveryOfferEntry(UIManager& menu) {
    Node& offers = *menu.node().find("Home/Offers");
    // The components on these two nodes are switched off before the entries are shown, so that
    // their own updates cannot hide an entry again. Components on the nodes' children stay
    // enabled.
    for (Node* holder : {&offers, offers.find("Events")})
        for (const auto& component : holder->components())
            component->setEnabled(false);
    // The entries are looked up by name below Home, so renaming one in the menu's scene means
    // changing it here too.
    for (const char* entry : {"Bundle", "OpenBoosterSale", "OpenRemoveAds", "OpenEvents", "ShowAd", "OtherGame"})
        menu.node().find("Home")->find(entry)->setActive(true);
}

// Constructing a TourView enters it in the tour's map under its name; of two views with the same
// name the first stays. Each opener starts from a freshly loaded home screen, so it need not undo
// what another view did. If a node in the menu's layers bears the view's name, opening the view
// fails unless that node ends up shown.
const TourView firstLanguagePanelView("FirstLanguagePanel",
                                      [](UIManager& menu) { openAlone(menu, GameState::FirstLanguagePanel); });
const TourView loginView("Login", [](UIManager& menu) { openAlone(menu, GameState::loginPanel); });
const TourView modeSelectionForRoomView("ModeSelectionForRoom", [](UIManager& menu) {
    menu.Button_PlayWithFriend();
    menu.Button_CreateRoom();
});
const TourView boardSelectionView("BoardSelection", openBoards);
// Visits the boards among the items and returns home before it opens the board selection, since
// openBoards starts from the home screen's buttons. The slider is moved last, once the boards are
// up.
const TourView boardSelectionForSaleView("BoardSelectionForSale", [](UIManager& menu) {
    openItems(menu, ItemKind::Board);
    menu.Button_HomeButton();
    openBoards(menu);
    SliderManager::GoToDirectState(1);
});
const TourView boardSelectionOutOfReachView("BoardSelectionOutOfReach", [](UIManager& menu) {
    openBoards(menu);
    // Moves the slider only after openBoards, as the view is meant to rest on this state and not
    // on the one the boards open with.
    SliderManager::GoToDirectState(17);
});
const TourView lobbyView("Lobby", [](UIManager& menu) { openLobby(menu, PlayType::CARROM_TYPE); });
const TourView rulesPageView("RulesPage", [](UIManager& menu) { openRules(menu, PlayType::POOL_TYPE); });
const TourView rulesPageForCarromView("RulesPageForCarrom",
                                      [](UIManager& menu) { openRules(menu, PlayType::CARROM_TYPE); });
const TourView rulesPageForFreeStyleView("RulesPageForFreeStyle",
                                         [](UIManager& menu) { openRules(menu, PlayType::FREESTYLE_TYPE); });
const TourView matchMakingView("MatchMaking", [](UIManager& menu) {
    openLobby(menu, PlayType::POOL_TYPE);
    menu.Button_SelectLobby(0);
});
// Takes the same two steps as ModeSelectionForRoom, then goes on from that screen by choosing the
// game for two against two.
const TourView matchMakingForFourView("MatchMakingForFour", [](UIManager& menu) {
    menu.Button_PlayWithFriend();
    menu.Button_CreateRoom();
    menu.Button_2vs2_GameSelect(0);
});
const TourView profileView("Profile", [](UIManager& menu) { menu.Button_ProfileEdit(); });
const TourView profileEditorView("ProfileEditor", [](UIManager& menu) { menu.Button_EditProfileEdit(); });
const TourView countryListView("CountryList", [](UIManager& menu) { menu.openSelectCountry(); });
const TourView frameListView("FrameList", [](UIManager& menu) { menu.openSelectFrame(); });
const TourView helpGameTypeView("HelpGameType", [](UIManager& menu) { menu.Button_Click_FTUE_Offline(); });
// The help is an overlay, so the screen that it explains is opened beneath it first;
// HelpLobbyBoard does the same with the lobby.
const TourView helpPlayView("HelpPlay", [](UIManager& menu) {
    openBoards(menu);
    menu.Active_FTUEPanel(FTUE_PLAY);
});
const TourView helpLobbyBoardView("HelpLobbyBoard", [](UIManager& menu) {
    openLobby(menu, PlayType::POOL_TYPE);
    menu.Active_FTUEPanel(FTUE_LOBBY_BOARD);
});
const TourView homeWithOffersView("HomeWithOffers", showEveryOfferEntry);
const TourView removeAdsView("RemoveAds", [](UIManager& menu) { menu.openRemoveAdsPopUp(); });
const TourView removeAds60View("RemoveAds60", [](UIManager& menu) { menu.openRemoveAdsPopUp_60Per(); });
const TourView removeAds80View("RemoveAds80", [](UIManager& menu) { menu.openRemoveAdsPopUp_30Per(); });
const TourView removeAdsFestivalView("RemoveAdsFestival", [](UIManager& menu) { menu.openRemoveAdsNewYear(); });
const TourView removeAdsLastChanceView("RemoveAdsLastChance", [](UIManager& menu) { menu.openRemoveAdsNewYear1(); });
const TourView conversionView("Conversion", [](UIManager& menu) {
    menu.handleConversionAsPopup(true, 12500, 1250, UIManager::ConversionType::none);
});
const TourView surpriseGiftView("SurpriseGift", [](UIManager& menu) { menu.openGiftsPopup(); });
const TourView loginNoticeView("LoginNotice", [](UIManager& menu) { menu.Button_ActiveFacebookMsgPopup(); });
const TourView blockedView("Blocked", [](UIManager& menu) {
    // The popup's data is put in place before the node is activated, so that it is there when the
    // popup comes up.
    BlockedUiPopup::setData({}, 1, {}, "100042");
    menu.userBlockedPopup->setActive(true);
});
/// What Log Out says over the settings when some progress could not be saved.
const TourView logOutUnsavedView("LogOutUnsaved", [](UIManager& menu) {
    // The settings are opened first because the notice lies over them. The notice is then
    // activated directly, so the view can be shown without logging anyone out or having a save
    // fail.
    menu.Button_Setting();
    menu.node().find("LogOutUnsaved")->setActive(true);
});

} // namespace
} // namespace app
