/*
 * Leads from the friends screen to a created room, a joined room or a match on one device.
 * Creating and joining first pass prepareFriendRoom, which checks the version, sets the stakes and
 * checks the entry fee; play on one device skips it. The last room code is kept in the
 * preferences, and joining swaps the input panel for a waiting panel until it is cancelled.
 */
#include "game/menus/ui_manager.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "game/core/friend_invitation.h"
#include "game/core/match_choices.h"
#include "game/core/match_kind.h"
#include "game/match/match_stakes.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"
#include "game/online/photon_launcher.h"
#include "game/social/enums_and_variables.h"
#include "platform/text.h"

namespace game {

using namespace menu_access;

namespace {

constexpr std::size_t shortestCode = 6;
constexpr const char* lastCodeKey = "joinRoomInputField";
constexpr ScreenStyle overFriendsScreen{.isPopup = true, .topBar = TOP_BAR_HOME};

// Saved at once, so the code is still there after the game is closed.
void storeCode(const std::string& code) {
    preferences().setString(lastCodeKey, code);
    preferences().save();
}

// Exactly one of the two panels is shown at a time.
void showJoinWait(const MenuWidgets& widgets, bool waiting) {
    widgets.joinRoomcancelPanel->setActive(waiting);
    widgets.joinRoomPanel->setActive(!waiting);
}

} // namespace

void UIManager::Button_PlayWithFriend() {
    PhotonLauncher::comingFromGameMenu = false;
    Stop_Insufficeient_Coin_Toast();
    widgets->roomcodePLayWithFriend->setText(std::to_string(FriendInvitation::myPlayWithFriendRoomCode));
    // Undoes the choice of Button_PlaySameDevice, which would otherwise carry over into the next
    // friend match.
    setSameDevice(false);
    audio().Play_TabButtonClick();
    goTo(GameState::playWithFriendsPanel);
    selectedGameMode = GameMode::playWithFriends;
}

void UIManager::returnToFriends() {
    isJoinRoom = false;
    goTo(GameState::playWithFriendsPanel);
    selectedGameMode = GameMode::playWithFriends;
}

/// Sets the stakes, and answers whether the player may play for them.
bool UIManager::prepareFriendRoom() {
    audio().Play_ButtonClick();
    if (!passesVersionGate())
        return false;
    // The stakes are set before the fee is checked and stay set when the player can't afford it. A
    // failed version gate leaves them untouched.
    MatchStakes::current().selectedEntryFees = MatchStakes::playwithFriendEntryFee;
    MatchStakes::current().selectedPrizeValue = MatchStakes::playwithFriendPrizeValue;
    MatchStakes::current().selectedWinXps = MatchStakes::winXpForPlaywithFriendsGamePlay;
    MatchStakes::current().selectedLoseXps = MatchStakes::loseXpForPlaywithFriendsGamePlay;
    PhotonLauncher::gameArena = 0;
    return affordsEntryFee();
}

void UIManager::Button_CreateRoom() {
    if (!prepareFriendRoom())
        return;
    goTo(GameState::modeselectionPanel, overFriendsScreen);
    setSameDevice(false);
    AssignModeSelectionVariable();
}

void UIManager::Button_PlaySameDevice() {
    audio().Play_ButtonClick();
    goTo(GameState::modeselectionPanel, overFriendsScreen);
    setSameDevice(true);
    // This screen can be opened under another game mode too, so the flag follows the mode instead
    // of being plainly true.
    MatchKind::current().isPlayWithFriendMode = selectedGameMode == GameMode::playWithFriends;
    AssignModeSelectionVariable();
}

void UIManager::Button_JoinRoom() {
    if (!prepareFriendRoom())
        return;
    showJoinWait(*widgets, false);
    widgets->joinRoomInputField->setText(preferences().getString(lastCodeKey));
    // Called directly so that the join button matches the restored code from the start; with no
    // stored code it stays off.
    joinRoomCodeValueChanged(widgets->joinRoomInputField->text());
    goTo(GameState::JoinRoomPlayWithFriend);
    isJoinRoom = true;
}

// Blanks at the ends don't count: five characters and a space make five, and the button stays off.
void UIManager::joinRoomCodeValueChanged(const std::string& str) {
    widgets->joinRoomButton->setInteractable(platform::characterCount(platform::trim(str)) >= shortestCode);
}

void UIManager::joinRoomClearInput() {
    audio().Play_DustBinSound();
    widgets->joinRoomInputField->setText({});
    // The stored code is emptied as well, or Button_JoinRoom would bring it back the next time.
    storeCode({});
}

void UIManager::Button_JoinRoom_Play() {
    audio().Play_ButtonClick();
    const std::string code = widgets->joinRoomInputField->text();
    if (platform::characterCount(code) < shortestCode)
        return;
    // Stored before the attempt, so the code is offered again even if joining fails.
    storeCode(code);
    MatchChoices::current().setIsCameraMovement(onlineGamecameraMovement->isOn());
    showJoinWait(*widgets, true);
    PhotonLauncher::instance->JoinButtonPlayWithFriends(code);
}

void UIManager::Button_JoinRoom_Cancel() {
    audio().Play_ButtonClick();
    showJoinWait(*widgets, false);
    // Leaves through the whole back key path, so anything lying over the join screen takes the
    // press first. The network join is cancelled in either case.
    Button_Back();
    PhotonLauncher::instance->CancelJoinwithFriend();
}

void UIManager::Button_StartGamePlayWithFriends() {
    // Set again here, so a caller that skipped prepareFriendRoom, such as the StartFriendMatchTest
    // handler, still plays for the friend fee.
    MatchStakes::current().selectedEntryFees = MatchStakes::playwithFriendEntryFee;
    audio().Play_ButtonClick();
    openMatchMaking();
}

} // namespace game
