/*
 * Holds the player's match settings as fields and keeps the saved profile equal to them. Each
 * setter changes its field first and then hands storeChoice() the new value, the profile's present
 * one and the profile's setter; adoptSaved() goes the other way.
 */
#include "game/core/match_choices.h"

#include "game/core/arenas.h"
#include "game/core/match_kind.h"
#include "game/core/save_load.h"
#include "game/core/stored_choice.h"

namespace game {
namespace {

Game& profile() {
    return SaveLoad::savedGames;
}

} // namespace

void MatchChoices::adoptSaved() {
    setVsMode(profile().vsMode);
    DifficultyMode = profile().diffcultyLevel;
    IsCameraMovement = profile().cameraMovement;
    IsFirstTurnForAI = profile().firstTurn;
}

void MatchChoices::setDifficultyMode(Difficulty difficulty) {
    DifficultyMode = difficulty;
    storeChoice(difficulty, profile().diffcultyLevel, &Game::setDiffcultyLevel);
}

void MatchChoices::setVsMode(int mode) {
    // Any number but 1 becomes 0, so a saved 7 ends as one against one. This is why adoptSaved()
    // goes through this setter, while it copies the other choices directly.
    VsMode = mode == twoAgainstTwo ? twoAgainstTwo : oneAgainstOne;
    storeChoice(VsMode, profile().vsMode, &Game::setVsMode);
}

void MatchChoices::setIsCameraMovement(bool on) {
    IsCameraMovement = on;
    storeChoice(on, profile().cameraMovement, &Game::setCameraMovement);
}

void MatchChoices::setIsFirstTurnForAI(bool playerOpens) {
    IsFirstTurnForAI = playerOpens;
    storeChoice(playerOpens, profile().firstTurn, &Game::setFirstTurn);
}

Difficulty MatchChoices::getDifficultyMode() const {
    if (!MatchKind::isOnlineGame)
        return DifficultyMode;
    const MatchMode mode = MatchKind::current().gameMode;
    // These two event modes are fixed at medium and do not consult the arena.
    if (mode == MatchMode::MODE_EVENT_ROTATING_BOARD || mode == MatchMode::MODE_EVENT_CIRCULAR_MULTIPLAYER)
        return Difficulty::MEDIUM_DIFFICULTY_MODE;
    return Arenas::current().played().difficultyMode;
}

} // namespace game
