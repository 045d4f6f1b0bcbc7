#include "game/match/game_manager.h"

namespace game {

// TODO(match): pay the match's rewards and lay the result screen out.
Task GameManager::OpenGameOverPanel(bool won) {
    constexpr float bannerSeconds = 3;
    isWinner = won;
    co_await seconds(bannerSeconds);
    gameOverObject->setActive(true);
}

} // namespace game
