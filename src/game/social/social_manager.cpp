#include "game/social/social_manager.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "game/core/audio_manager.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/social_panels.h"
#include "game/online/photon_launcher.h"
#include "game/social/challengable_friends.h"
#include "game/social/enums_and_variables.h"
#include "game/social/friends_profile_stats.h"
#include "game/social/social_network_handler.h"
#include "game/social/social_pop_up_handler.h"
#include "game/social/social_screen.h"
#include "platform/device.h"

namespace game {

using namespace social_screen;

SCENE_COMPONENT(SocialManager);

void SocialManager::describe(Fields& fields) {
    SCENE_FIELDS(tabButtons, tabPanels, friendsContent, inboxContent, friendRowPrefab, inboxRowPrefab);
    SCENE_FIELDS(challengeInfoObj, inboxInfoObj, deleteBtn, inviteBtn, ownIdRow, noProfileObj, deleteBtnImage,
                 deleteBtns, searchInput, searchBtn);
    SCENE_FIELDS(notFoundMsg, addFriendInstruction, addFriendExampleTxt, searchRow, friendsProfileObj, challengePopup);
    SCENE_FIELDS(diamondGiftAmount, coinGiftAmount);
    fields.handler("swapButtons", [this](int tab) { open(Tab(std::clamp(tab, 0, 2)), true); });
    fields.handler("Search", [this] { restartTask(searchTask, search()); });
    SCENE_HANDLER(onClickOfDeleteFriends);
    fields.handler("ChallengePool", [this] { sendChallenge(PlayType::POOL_TYPE); });
    fields.handler("ChallengeCarrom", [this] { sendChallenge(PlayType::CARROM_TYPE); });
    fields.handler("ChallengeFreeStyle", [this] { sendChallenge(PlayType::FREESTYLE_TYPE); });
    SCENE_HANDLER(onClickBackFromPopUp);
    SCENE_HANDLER(onClickBackBtn);
    SCENE_HANDLER(onBackKey);
    SCENE_HANDLER(Button_SocialButton);
    SCENE_HANDLER(onClickInboxBtn);
}

void SocialManager::onCreate() {
    if (!Instance)
        Instance = this;
    popUpHandler = node().get<SocialPopUpHandler>();
    challengeInfoObj->setActive(false);
}

void SocialManager::onStart() {
    addFriendInstruction->setActive(true);
    showOwnId();
}

/// A player without an id has none to give; his search tab shows no own-id row at all.
void SocialManager::showOwnId() {
    if (hasProfileId())
        addFriendExampleTxt->setPlainText(": " + std::to_string(ownUserId()));
}

void SocialManager::onEnable() {
    Instance = this;
    EnumsAndVariables::onReqAccept.connect(*this, [this](const std::vector<SocialData>&) { onPlayerListsUpdated(); });
    resetAllPopUps();
}

void SocialManager::onDisable() {
    EnumsAndVariables::onReqAccept.disconnect(*this);
    resetAllPopUps();
}

void SocialManager::open(Tab tab, bool fetch) {
    // Back from a match that a challenge started: the friends.
    if (std::exchange(PhotonLauncher::comingFromGameMenu, false))
        tab = FRIENDS_TAB;
    if (MenuSocialPanels::instance && !node().isShown()) {
        if (AudioManager::_obj)
            AudioManager::_obj->Play_TabButtonClick();
        MenuSocialPanels::instance->showSocialScreen();
    }
    swapButtons(tab);
    if (tab == INBOX_TAB) {
        SocialNetworkHandler::Instance->removeExclaims();
        EnumsAndVariables::IsInboxClicked = true;
        fillRequestsAndGifts();
        if (fetch && hasProfileId())
            restartTask(inboxTask, openInbox());
    } else if (tab == SEARCH_TAB) {
        popUpType = POPUp_TYPE::ADD_FRIEND;
        addFriendInstruction->setActive(true);
        // A player who registered since the screen started has an id now.
        showOwnId();
        searchRow->node().setActive(false);
        searchInput->setText("");
        notFoundMsg->setActive(false);
    }
    onPlayerListsUpdated();
    // A player whose sign-up has not been carried out has nothing to ask for or invite to: each tab says that his
    // profile is not on the server yet, and the next start signs him up. Only a device that is off the network is told
    // to check it; the services may have refused him.
    inviteBtn->setActive(hasProfileId());
    ownIdRow->setActive(hasProfileId());
    if (!hasProfileId())
        setActiveNetErrorMsg(!platform::device().isNetworkReachable());
    else if (tab != SEARCH_TAB)
        restartTask(loadTask, loadAPIData(fetch));
    if (tab == FRIENDS_TAB && !askedTask.isRunning())
        startTask(askedTask, watchAskedFriends());
}

void SocialManager::swapButtons(int tab) {
    currentTab = tab;
    const bool known = hasProfileId();
    for (std::size_t i = 0; i < tabPanels.size(); ++i) {
        const bool shown = int(i) == currentTab;
        tabPanels[i]->setActive(known && shown);
        tabButtons[i]->get<Button>()->setInteractable(!shown);
    }
    noProfileObj->setActive(!known);
    setDeleteMode(false);
    playClick();
}

void SocialManager::refreshLists() {
    onPlayerListsUpdated();
    fillRequestsAndGifts();
}

void SocialManager::setActiveNetErrorMsg(bool shown) {
    showLoading(false);
    if (shown && MenuNavigation::instance)
        MenuNavigation::instance->openNetworkError();
}

void SocialManager::showLoading(bool shown) {
    popUpHandler->openLoading(shown);
}

void SocialManager::showMessage(std::string key) {
    popUpHandler->startTask(
        popUpHandler->openGiftsPopUp([key = std::move(key)] { return SocialNetworkHandler::getLanguage(key); },
                                     [] { return std::string(); }, false));
}

} // namespace game
