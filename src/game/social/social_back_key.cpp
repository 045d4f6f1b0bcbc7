// The social screen's popups and its back key: the top popup closes first, then delete mode, then the search.

#include "game/core/menu_facets/back_key.h"
#include "game/core/menu_facets/social_panels.h"
#include "game/social/challengable_friends.h"
#include "game/social/enums_and_variables.h"
#include "game/social/friends_profile_stats.h"
#include "game/social/social_manager.h"
#include "game/social/social_screen.h"

namespace game {

using namespace social_screen;

namespace {

/// The search for a match that a push message opened backs out to the friends.
[[maybe_unused]] const bool pushedSearchBacksOutHere = [] {
    menu_back::leavePushedSearch = [] {
        if (SocialManager::Instance)
            SocialManager::Instance->onBackpressed();
    };
    return true;
}();

} // namespace

void SocialManager::pushPopUp(POPUp_TYPE type, Ref<Node> popup) {
    isPopUpOpened = true;
    popUpType = type;
    allPopupsStack.push_back(popup);
}

void SocialManager::onClickBackFromPopUp() {
    if (isProfileLoading()) {
        playClick();
        dropProfileWait();
        return;
    }
    if (!isPopUpOpened)
        return;
    playClick();
    switch (popUpType) {
    case POPUp_TYPE::CHALLENGE_MODE: OnModeUnSelected.emit(); break;
    case POPUp_TYPE::REMOVE_FRIEND:
        setDeleteMode(false);
        if (currentRemovableFriend)
            currentRemovableFriend->setRemoveBtnInteraction(true);
        break;
    default: break;
    }
    // A failed ask of a profile that was given up clears the flag while a later one shows: the popup itself tells.
    if (EnumsAndVariables::IsProfileOpen || friendsProfileObj->isShowing()) {
        friendsProfileObj->onClickBackBtn();
        isPopUpOpened = !allPopupsStack.empty();
        return;
    }
    if (!allPopupsStack.empty()) {
        if (allPopupsStack.back())
            allPopupsStack.back()->setActive(false);
        allPopupsStack.pop_back();
    }
    isPopUpOpened = !allPopupsStack.empty();
}

void SocialManager::onBackKey() {
    if (isPopUpOpened || EnumsAndVariables::IsProfileOpen || isProfileLoading())
        onClickBackFromPopUp();
    else if (m_IsDeleteActive)
        onClickOfDeleteFriends();
    else if (currentTab == SEARCH_TAB)
        open(FRIENDS_TAB, false);
    else
        onClickBackBtn();
}

void SocialManager::onBackpressed() {
    if (MenuSocialPanels::instance && !node().isShown())
        MenuSocialPanels::instance->showSocialScreen();
    open(FRIENDS_TAB, false);
}

void SocialManager::onClickBackBtn() {
    playClick();
    if (MenuSocialPanels::instance)
        MenuSocialPanels::instance->closeSocialScreen();
}

void SocialManager::resetAllPopUps() {
    dropProfileWait();
    if (EnumsAndVariables::IsProfileOpen)
        friendsProfileObj->onClickBackBtn();
    EnumsAndVariables::IsProfileOpen = false;
    for (const Ref<Node>& popup : allPopupsStack)
        if (popup)
            popup->setActive(false);
    allPopupsStack.clear();
    isPopUpOpened = false;
    challengePopup->setActive(false);
    setDeleteMode(false);
    showLoading(false);
}

} // namespace game
