/*
 * Derives the play type from the game mode; a mode that forces none leaves the stored type as it
 * is.
 */
#include "game/core/match_kind.h"

namespace game {

PlayType MatchKind::getPlayType() const {
    switch (gameMode) {
    case MODE_EVENT_CHALLANGES:
    case MODE_EVENT_CIRCULAR_MULTIPLAYER:
    case MODE_EVENT_MINI_GAME: playTypeChanged = CARROM_TYPE; break;
    case MODE_EVENT_ROTATING_BOARD: playTypeChanged = FREESTYLE_TYPE; break;
    default: break;
    }
    return playTypeChanged;
}

} // namespace game
