/*
 * Provides the fixture on which the match tests build: it launches the game offline, starts a
 * match, lays pieces by hand and plays turns through the app driver. A test that wants its own
 * seed or settings launches first, because start does so only when nothing is running.
 */
#pragma once

#include "app/driver/match_play.h"
#include "game/ai/carrom_ai.h"
#include "game/core/save_load.h"
#include "game/match/game_manager.h"
#include "game/match/rules/free_spot.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/piece_id_generator.h"
#include "support/game_test.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace game {

/// The game of a player who has finished the tutorial, without a network.
class MatchTest : public support::GameTest {
protected:
    // Valid only while a match exists, as it dereferences the current one.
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
        // A failed ASSERT leaves only this method, and the calling test goes on.
        ASSERT_TRUE(waitUntil(app::canShoot));
    }

    /// With MATCH_GALLERY set to a folder, a picture of this moment goes there.
    void keepPicture(std::string_view name) {
        if (const char* folder = std::getenv("MATCH_GALLERY"))
            savePicture(fmt::format("{}/{}.png", folder, name));
    }

    static void clearBoard() {
        // Each removal shortens the list, so the first piece is taken until none is left.
        while (match().carromAI->allPieces.Count() > 0)
            CustomPhysicsManager::inst->removeCustomBodyPiece(match().carromAI->allPieces[0]->get<CustomRigidbody>());
    }

    // The spot's y becomes the world's z. The returned body lets a test give the piece a velocity
    // before the shot.
    static CustomRigidbody& place(PieceColor color, Vec2 spot) {
        const Vec3 position{spot.x, rules::restingPieceHeight, spot.y};
        return *match().carromAI->InstantiatePiece(color, position)->get<CustomRigidbody>();
    }

    /// Shoots, and waits for the next turn.
    void playTurn(app::Flick flick = {.power = 0.05f}) {
        // Read before the shot, so that the change of turn cannot be missed. The next turn may
        // have begun before its player can shoot.
        const int turn = match().onlyTurnSyncCounter;
        app::shoot(*this, flick);
        ASSERT_TRUE(waitUntil([&] { return match().onlyTurnSyncCounter > turn; }));
    }

    static PieceColor colorOf(const Ref<Node>& piece) { return piece->get<PieceIdGenerator>()->actualColorId; }

    static int countOnBoard(PieceColor color) {
        return static_cast<int>(std::ranges::count(match().carromAI->allPieces, color, colorOf));
    }
};

} // namespace game
