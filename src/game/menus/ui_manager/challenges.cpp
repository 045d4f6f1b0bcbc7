#include "game/menus/ui_manager.h"

#include "game/core/event_constants.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/events/challenges_handler.h"
#include "game/events/event_handler.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"
#include "game/physics/challenge_shot.h"

namespace game {

using namespace menu_access;

void UIManager::Button_Challenge() {
    audio().Play_TabButtonClick();
    ChallengeShot::current().currentChallangeIndex = -1;
    showChallengeList();
    preferences().setInt(menu_keys::challengesSeen, 1);
}

void UIManager::showChallengeList() {
    goTo(GameState::challengePanel);
    selectedGameMode = GameMode::challenges;
}

void UIManager::SelectChallenge(int challengeNo) {
    audio().Play_ButtonClick();
    ChallengeShot::current().currentChallangeIndex = challengeNo;
    Button_Challenge_Play();
}

void UIManager::Button_Challenge_Play() {
    MatchKind::current().setPlayType(PlayType::CHALLANGES_TYPE);
    MatchSeats::current().setGameMode(MatchMode::TWO_PLAYER_WITH_AI);
    loadOfflineMatch();
}

void UIManager::openChallengeFromUI() {
    const int played = ChallengeShot::current().currentChallangeIndex;
    const int lastLevel = int(ChallengesHandler::instance->challengeDatas.size()) - 1;
    if (played != -1)
        SelectChallenge(std::min(played + 1, lastLevel));
}

/// The way home from an event's match or search. It leaves none of the event's flags behind, whatever opens next, so
/// that the next match, an event's or not, starts from none; the event's play panel readies its own again.
void UIManager::setEventMode(bool launch) {
    const bool home = EventConstants::IS_EVENT_HOME_KEY_PRESSED;
    EventConstants::ResetBooleans();
    goTo(GameState::mainMenuPanel, {.bottomBar = true, .topBar = TOP_BAR_HOME, .showAd = false});
    if (launch && !home) {
        EventHandler::Instance->HandleEventMainMenuPopup(true);
        EventHandler::Instance->HandleEventLevelPanelPopup(true, EventHandler::Instance->currentSelectedEventIndex);
    }
}

} // namespace game
