/*
 * Leads the player from online, offline or friend play, through the number of players a side and
 * the game, to the arenas, the boards or straight into a match. The choices gather in
 * selectedGameMode, gamePlayerMode, game and isSameDevice, and getGameModeVar folds them into one
 * MatchMode. Order matters: the mode must be settled before the selection screen is filled, and
 * sides and game before a venue opens, because the later steps read what the earlier ones stored.
 */
#include "game/menus/ui_manager.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/backend/cavantor_constants.h"
#include "game/core/event_constants.h"
#include "game/core/friend_invitation.h"
#include "game/core/match_choices.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/items/item_choices.h"
#include "game/items/slider_manager.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"
#include "game/online/photon_launcher.h"

namespace game {

using namespace menu_access;

namespace {

constexpr float idleTabScale = 0.8f;
constexpr Color idleTabColor{140 / 255.0f, 140 / 255.0f, 140 / 255.0f, 1};

} // namespace

bool UIManager::isOnlineEvent() {
    return EventConstants::IS_EVENT_MODE_ON && EventConstants::IS_EVENT_MULTIPLAYER_MODE;
}

// The circular event mode applies only to one player a side: during an online event, two a side
// still gives FOUR_PLAYER_WITH_ONLINE.
MatchMode UIManager::getGameModeVar() const {
    using enum MatchMode;
    const bool teams = gamePlayerMode != 0;
    const MatchMode online = teams ? FOUR_PLAYER_WITH_ONLINE : TWO_PLAYER_WITH_ONLINE;
    switch (selectedGameMode) {
    case GameMode::playWithComputer: return teams ? FOUR_PLAYER_WITH_AI : TWO_PLAYER_WITH_AI;
    case GameMode::playOnline: return !teams && isOnlineEvent() ? MODE_EVENT_CIRCULAR_MULTIPLAYER : online;
    case GameMode::playWithFriends:
        if (isSameDevice)
            return teams ? FOUR_PLAYER_WITH_SAME_DEVICE : TWO_PLAYER_WITH_SAME_DEVICE;
        return online;
    case GameMode::challenges: break;
    }
    // Reached for challenges, which have no MatchMode here; -1 is a marker and none of the modes
    // named above.
    return MatchMode(-1);
}

// The flag is held twice, here and in MatchKind. Change it only through this method, so that the
// two agree.
void UIManager::setSameDevice(bool sameDevice) {
    isSameDevice = sameDevice;
    MatchKind::isSameDevice = sameDevice;
}

/// If the backend wants a newer version, it asks the player to update and answers false.
bool UIManager::passesVersionGate() {
    if (CavantorConstants::canPlayOnline())
        return true;
    ActivateForceUpdatePopup(true);
    return false;
}

// When the gate refuses, the current screen stays; backFromMatchSetUp relies on that to notice the
// refusal.
void UIManager::Button_PlayOnline() {
    audio().Play_TabButtonClick();
    if (passesVersionGate())
        openModeScreen(GameMode::playOnline);
}

void UIManager::Button_PlayOffline() {
    audio().Play_TabButtonClick();
    openModeScreen(GameMode::playWithComputer);
}

void UIManager::openModeScreen(GameMode mode) {
    setSameDevice(false);
    goTo(GameState::modeselectionPanel);
    // Must be set before AssignModeSelectionVariable, which picks the picture, the title and the
    // switches by it.
    selectedGameMode = mode;
    AssignModeSelectionVariable();
    // No tab is lit here, so that the home tab leads home.
    switchButtonsActivity(-1);
}

void UIManager::AssignModeSelectionVariable() {
    using Text = StringConstants;
    widgets->modeImage->picture = widgets->modeSpirtes.at(std::size_t(selectedGameMode));
    showLocalisedInFont(widgets->modeNameText, [mode = selectedGameMode] {
        const std::array names{&Text::YOU_VS_COMPUTER, &Text::PLAY_ONLINE, &Text::PLAY_WITH_FRIENDS, &Text::CHALLENGES};
        return *names.at(std::size_t(mode));
    });
    // Any VsMode but 1 becomes 0, which keeps the index within the arrays of two. The call also
    // writes the value back and plays the tab sound.
    Button_SelectMode(MatchChoices::current().VsMode == 1 ? 1 : 0);

    // Matches on one device and against the computer have switches of their own.
    const bool playsByNetwork =
        selectedGameMode == GameMode::playOnline || (selectedGameMode == GameMode::playWithFriends && !isSameDevice);
    cameraMOvementModeSelection->setActive(playsByNetwork);
    // The code is shown only to friends on separate devices. With isSameDevice set, both it and
    // the camera switch are hidden.
    widgets->roomCodeUI->setActive(selectedGameMode == GameMode::playWithFriends && !isSameDevice);
    widgets->roomCode->setText(std::to_string(FriendInvitation::myPlayWithFriendRoomCode));
}

// The chosen tab is locked against a second press. With panelNo 1, panel 1 shows and its button
// has full size, while button 0 shrinks to 0.8, turns grey and can be pressed.
void UIManager::Button_SelectMode(int panelNo) {
    audio().Play_TabButtonClick();
    MatchChoices::current().setVsMode(panelNo);
    for (int tab = 0; tab < std::ssize(widgets->modeButton); ++tab) {
        const bool isChosen = tab == panelNo;
        widgets->panelObj[tab]->setActive(isChosen);
        widgets->modeButton[tab]->setInteractable(!isChosen);
        widgets->modeButton[tab]->node().setLocalScale(isChosen ? 1 : idleTabScale);
        widgets->symbolImage[tab]->color = widgets->tringleImage[tab]->color = widgets->textMode[tab]->color =
            isChosen ? Color::white : idleTabColor;
    }
}

void UIManager::Button_1vs1_GameSelect(int gameChoose) {
    chooseGame(0, gameChoose);
}

void UIManager::Button_2vs2_GameSelect(int gameChoose) {
    chooseGame(1, gameChoose);
}

// The value of sides is 0 for one player a side and 1 for two. Friend play has no venue to choose:
// it loads at once on one device, and otherwise goes on through Button_StartGamePlayWithFriends.
void UIManager::chooseGame(int sides, int gameChoose) {
    audio().Play_ButtonClick();
    gamePlayerMode = sides;
    game = gameChoose;
    if (selectedGameMode != GameMode::playWithFriends) {
        openVenueChoice();
        return;
    }

    // Online play adopts the type when the lobby fills; friend play passes the lobby by, so it is
    // done here.
    adoptPlayType();
    if (isSameDevice) {
        PhotonLauncher::instance->setVariabels();
        // The load takes the match from MatchSeats, so the mode has to be in place before it.
        MatchSeats::current().setGameMode(getGameModeVar());
        loadOfflineMatch();
    } else {
        Button_StartGamePlayWithFriends();
    }
}

/// The arenas for online play, the boards for play against the computer.
void UIManager::openVenueChoice() {
    if (selectedGameMode == GameMode::playOnline) {
        goTo(GameState::lobbySelectionPanel);
        AssignValueOfLobbySelectionPanel();
    } else if (selectedGameMode == GameMode::playWithComputer) {
        // The slider is moved to the board already selected before its screen opens.
        SliderManager::GoToDirectState(ItemChoices::current().selectedBoards());
        goTo(GameState::offlineBoardSelectionPanel);
        AssignValueOfOfflineBoardSelectionPanel();
    }
}

// A game outside the range from POOL_TYPE to FREESTYLE_TYPE leaves the previous type in force, so
// no number without a play type is cast.
void UIManager::adoptPlayType() const {
    if (game >= int(PlayType::POOL_TYPE) && game <= int(PlayType::FREESTYLE_TYPE))
        MatchKind::playTypeChanged = PlayType(game);
}

} // namespace game
