#pragma once

#include "app/driver/match_play.h"
#include "game/ai/carrom_ai.h"
#include "game/core/global_info.h"
#include "game/core/save_load.h"
#include "game/match/game_manager.h"
#include "game/physics/piece_id_generator.h"
#include "support/game_test.h"

#include <algorithm>

namespace game {

/// The game of a player who has finished the tutorial, without a network.
class MatchTest : public support::GameTest {
protected:
    static GameManager& match() { return *GameManager::inst; }

    void launchToMenu(std::uint64_t seed = defaultSeed) {
        launch({.seed = seed, .offline = true});
        waitForScene("MainMenu");
        SaveLoad::savedGames.setIsFtueComplete(true);
    }

    void start(MatchMode mode, PlayType type, Difficulty difficulty = Difficulty::EAZY_DIFFICULTY_MODE) {
        if (!isRunning())
            launchToMenu();
        app::startMatch(*this, mode, type, difficulty);
        ASSERT_TRUE(waitUntil(app::canShoot));
    }

    static PieceColor colorOf(const Ref<Node>& piece) { return piece->get<PieceIdGenerator>()->actualColorId; }

    static int countOnBoard(PieceColor color) {
        return static_cast<int>(std::ranges::count(match().carromAI->allPieces, color, colorOf));
    }
};

} // namespace game
