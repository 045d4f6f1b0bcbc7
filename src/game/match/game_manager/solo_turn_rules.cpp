#include "engine/ui/label.h"
#include "game/ai/carrom_ai.h"
#include "game/core/audio_manager.h"
#include "game/match/challenge_levels.h"
#include "game/match/event_board.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/physics/challenge_shot.h"
#include "game/physics/custom_physics_manager.h"

#include <algorithm>
#include <utility>

// What a finished turn costs or earns a player who plays alone: in a challenge level or an event.

namespace game {
namespace {

/// The values of ChallengeShot::isGotiInPocketForChallenge: what fell last in the turn.
enum LastFall { nothingFell = 0, pieceFell = 1, strikerFell = 2 };

} // namespace

void GameManager::applySoloTurnRules() {
    // The first hand-over of a match follows no shot.
    EventBoard::board->turnHandedOver(initGame);
    if (match::isChallenge())
        applyChallengeTurnRules();
}

void GameManager::applyChallengeTurnRules() {
    const int piecesPocketed = ChallengeShot::CoinsReduced;
    const int lastFall = std::exchange(ChallengeShot::isGotiInPocketForChallenge, nothingFell);

    if (lastFall == pieceFell) {
        if (ChallengeShot::ConsderIsGotiInPocketForChallenge)
            ComboCount += piecesPocketed;
        ChallengeLevels::levels->piecesPocketed(piecesPocketed);
    }
    maxComboCount = std::max(maxComboCount, ComboCount);
    if (lastFall != pieceFell) {
        currentStrike = std::max(0, currentStrike - (lastFall == strikerFell ? 2 : 1));
        ComboCount = 0;
        breakHeart();
    }

    if (ComboCount > 1)
        showCombo(piecesPocketed > 1);
    planChallengePowerUps();
    startQueenShineEffectForChallenge();
    if (currentStrike == 0)
        userLostTheGame(true);
}

void GameManager::startQueenShineEffectForChallenge() {
    constexpr int pucksLeftWhenQueenShines = 2;
    if (CustomPhysicsManager::inst->getPucksCount() <= pucksLeftWhenQueenShines)
        carromAI->Active_DeActive_ShineEffect(true, false);
}

void GameManager::showCombo(bool amazing) {
    // Showing a node afresh replays its entrance.
    const auto flash = [](Node& node) {
        node.setActive(false);
        node.setActive(true);
    };
    comboText->setText(" " + std::to_string(ComboCount));
    flash(comboText->node());
    if (amazing) {
        AudioManager::_obj->Amazing();
        flash(*amazingImage);
    }
}

void GameManager::planChallengePowerUps() {
    // The first hand-over has no striker to search with, and no combo to reward.
    const auto bestShot = striker ? carromAI->completeAI(shooterColor()) : std::nullopt;
    if (!bestShot)
        return;
    ChallengePowerUps& powerUps = *ChallengePowerUps::powerUps;
    powerUps.calculateCurrentPower(ComboCount, bestShot->pocketPosition, bestShot->isRandomShot);
    if (!powerUps.hasPowerOnBoard() && ComboCount > 1)
        AudioManager::_obj->Combo();
    posiotnFound = bestShot->pocketPosition;
}

} // namespace game
