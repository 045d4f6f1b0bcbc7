/*
 * Sets up a match against the computer: the panel is filled from MatchChoices, and the difficulty
 * buttons and toggles write each change back there. Play then sends the slider to the selected
 * boards and starts the match after a short wait, provided the panel is still the current screen.
 */
#include "game/menus/ui_manager.h"

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/core/lookup.h"
#include "game/core/match_choices.h"
#include "game/core/match_seats.h"
#include "game/items/item_choices.h"
#include "game/items/slider_manager.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"

namespace game {

using namespace menu_access;

void UIManager::AssignValueOfOfflineBoardSelectionPanel() {
    widgets->fillTitle(widgets->boardTitle, selectedGameMode, gamePlayerMode, game);
    adoptPlayType();
    // Mode 0 seats two players; any other value seats four.
    MatchSeats::current().setGameMode(gamePlayerMode == 0 ? MatchMode::TWO_PLAYER_WITH_AI
                                                          : MatchMode::FOUR_PLAYER_WITH_AI);
    widgets->cameraMovement->setOn(MatchChoices::current().IsCameraMovement, false);
    widgets->firstTurn->setOn(MatchChoices::current().IsFirstTurnForAI, false);
    // Going through the button's own handler brings the three buttons in line with the stored
    // difficulty. It also plays the click and stores the same value again.
    Button_Offline_Diffeculty_Select(int(MatchChoices::current().DifficultyMode));
}

void UIManager::Button_Offline_Diffeculty_Select(int difficultLevel) {
    audio().Play_ButtonClick();
    const std::array buttons{widgets->easyButton, widgets->mediumButton, widgets->hardButton};
    // A level outside 0 to 2 leaves the buttons and the stored difficulty alone, though the click
    // has sounded.
    if (!hasIndex(buttons, difficultLevel))
        return;
    // The chosen level's button is the one that can't be pressed: level 1 disables medium and
    // enables easy and hard.
    for (int level = 0; level < std::ssize(buttons); ++level)
        buttons[level]->setInteractable(level != difficultLevel);
    MatchChoices::current().setDifficultyMode(Difficulty(difficultLevel));
}

void UIManager::ChangeCameraMovementToggleValue() {
    audio().Play_CheckBox();
    MatchChoices::current().setIsCameraMovement(widgets->cameraMovement->isOn());
}

void UIManager::ChangeFirstTurnToggleValue() {
    audio().Play_CheckBox();
    MatchChoices::current().setIsFirstTurnForAI(widgets->firstTurn->isOn());
}

void UIManager::Button_Offline_Play() {
    constexpr float carouselSeconds = 0.5f;
    constexpr const char* starting = "GameGoAhead";
    // While a start is pending, further presses are dropped, without a sound. This works because
    // callAfter below is given the same name.
    if (hasCall(starting))
        return;
    audio().Play_ButtonClick();
    SliderManager::GoToDirectState(ItemChoices::current().selectedBoards());
    callAfter(
        carouselSeconds,
        [this] {
            // The player may have backed out in the meantime.
            if (currentState == GameState::offlineBoardSelectionPanel)
                GameGoAhead();
        },
        starting);
}

} // namespace game
