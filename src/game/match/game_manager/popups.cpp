/*
 * Opens and closes the popups of a match and handles leaving it. Flags such as isGamePause,
 * isDisconnectPopup and isPermissionButtonClick record what is open, and OnBackPressed reads them
 * to decide what a press of the back button does. Each flag therefore has to change together with
 * its panel. In event mode the event board's pause view stands in for the quit panels.
 */
#include "game/ads_analytics/analytics_data.h"
#include "game/ads_analytics/reports.h"
#include "game/core/audio_manager.h"
#include "game/core/event_constants.h"
#include "game/core/screen_hand_over.h"
#include "game/items/item_choices.h"
#include "game/localisation/string_constants.h"
#include "game/match/chat_ui_handler.h"
#include "game/match/event_board.h"
#include "game/match/ftue_manager.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/match/profile_ui_handler.h"
#include "game/match/room_popups.h"
#include "game/online/vivox_voice_manager.h"
#include "game/physics/challenge_shot.h"
#include "game/physics/custom_physics_manager.h"
#include "platform/rooms.h"

#include <utility>

namespace game {
namespace {

/// Online the discs move on behind a popup, and can still be heard.
void hushForPopup() {
    AudioManager::_obj->Play_ButtonClick();
    CustomPhysicsManager::inst->pauseSounds(!match::isOnline());
    // Instance() can be null, so a match without a chat window passes through.
    if (ChatUiHandler* chat = ChatUiHandler::Instance())
        chat->closeUIWithoutSave();
}

} // namespace

void GameManager::OnBackPressed() {
    // One press does one thing, and the order of the tests is the priority. With the permission
    // popup open over a paused match, the first press closes the popup and the second resumes
    // play. If no branch applies, the press is swallowed.
    if (isPermissionButtonClick)
        Button_ClosePermission();
    else if (std::exchange(profilePopupOpen, false))
        ProfileUIhandler::Instance()->close();
    else if (isAddFriendOpen)
        setActiveFriendpopUp(false);
    else if (isGamePause)
        Button_KeepPlaying();
    // Once the result is known, leaving would count a won match as lost and forfeit its prize.
    else if (!isDisconnectPopup && !isWinLoseOccured)
        goToHome();
}

// --- Quitting ---

void GameManager::goToHome() {
    hushForPopup();
    // Set before either view opens, so that the next press of the back button leads to
    // Button_KeepPlaying.
    isGamePause = true;
    if (EventConstants::IS_EVENT_MODE_ON) {
        EventBoard::board->openPauseView();
        return;
    }
    StringConstants::setString(match::isChallenge() ? offlineQuitText : quitMessageText,
                               match::isOnline() ? StringConstants::Your_opponent_will_win_if_you_leave
                                                 : StringConstants::Are_you_sure_you_want_to_leave_the_game);
    (match::isChallenge() ? offlineQuitMenu : quitPopUpPanel)->setActive(true);
}

void GameManager::Button_KeepPlaying() {
    AudioManager::_obj->Play_ButtonClick();
    CustomPhysicsManager::inst->resumeSounds();
    isGamePause = false;
    // goToHome may have opened either menu, so both are closed.
    quitPopUpPanel->setActive(false);
    match::setActive(offlineQuitMenu, false);
    if (EventConstants::IS_EVENT_MODE_ON)
        EventBoard::board->openPauseView();
}

void GameManager::Button_LeaveMatch() {
    AudioManager::_obj->Play_ButtonClick();
    // The exchange clears the flag, so leaving the first match is reported once.
    if (std::exchange(FTUEManager::FTUE_MATCH_START, false))
        reportTutorialEvent(TutorialEvent::FirstMatchLeft);

    ScreenHandOver::isFromWin = true;
    ScreenHandOver::current().isFtueCompleted = false;
    ItemChoices::current().resetOneTimSelections(!match::isChallenge());
    if (match::isChallenge()) {
        ScreenHandOver::current().isChallengeNextLevel = true;
        ChallengeShot::current().currentChallangeIndex = -1;
    }

    // The others have to hear of this before leaveToMenu. With two seats, their userLeftTheGame
    // turns the message into a win; with four, it lets the match go on.
    if (match::isOnline())
        platform::rooms().call("userLeftTheGame", {match::ownSeat()}, platform::Receivers::Others);
    // Leaving is counted as a loss, whatever the score.
    AnalyticsData::IncrementResultValues(match::isOnline(), false);

    isBlockEventsForMessages = true;
    CustomPhysicsManager::inst->pauseSounds(true);
    stopStrikerMovementSound();
    leaveToMenu();
}

// --- Quitting while cut off from the room ---

void GameManager::Button_ConnectAfterComfirm() {
    hushForPopup();
    if (EventConstants::IS_EVENT_MODE_ON) {
        EventBoard::board->openPauseView();
    } else if (!match::isChallenge()) {
        // Blocks the quit dialog in OnBackPressed until Button_HomeAfterComfirm or
        // diableNewMultiplayerPopups clears it. A challenge outside event mode opens nothing here.
        isDisconnectPopup = true;
        quitPopUpPanel_UserComfirm->setActive(true);
    }
}

void GameManager::Button_HomeAfterComfirm() {
    isDisconnectPopup = false;
    quitPopUpPanel_UserComfirm->setActive(false);
    RoomPopups::popups->reconnectTryAgain();
}

// --- The microphone ---

void GameManager::OpenPermissionPopup() {
    showPermissionPopup(true);
}

void GameManager::Button_ClosePermission() {
    VivoxVoiceManager::Instance()->ImagefillAmount = false;
    RoomPopups::popups->isPermissionAsking = false;
    VivoxVoiceManager::OnChangeMyVoice_Image.emit(false, true, true);
    showPermissionPopup(false);
}

void GameManager::Button_AllowPermission() {
    showPermissionPopup(false);
    // Both flags are raised before the request, so they already hold if an answer comes at once.
    // Closing the popup instead takes isPermissionAsking back.
    RoomPopups::popups->isPermissionAsking = true;
    RoomPopups::popups->isJoinChannelCalling = true;
    VivoxVoiceManager::Instance()->AskForPermissions();
}

void GameManager::showPermissionPopup(bool shown) {
    // The flag and the panel change only together here, since OnBackPressed looks at the flag and
    // not at the panel.
    isPermissionButtonClick = shown;
    permission_PopUpPanel->setActive(shown);
}

// --- The tutorial ---

void GameManager::skipTutorial() {
    AudioManager::_obj->Play_ButtonClick();
    FTUEManager::instance->openSkipUi();
}

} // namespace game
