#pragma once

#include "flows/match/match_test.h"
#include "game/core/match_kind.h"
#include "game/events/challenges_handler.h"
#include "game/events/match/challenges_heart_hand_controller.h"
#include "game/physics/challenge_shot.h"

namespace game {

/// Plays challenge levels with scripted shots: each pocketing shot sends one of the layout's pieces into a corner.
class ChallengeTest : public MatchTest {
protected:
    static ChallengesHandler& levels() { return *ChallengesHandler::instance; }
    static ChallengeData& level(int index) { return *levels().level(index); }

    /// The first piece of the layout that is still on the board.
    static CustomRigidbody* pieceOnBoard() {
        for (const Ref<Node>& piece : match().carromAI->allPieces) {
            CustomRigidbody& body = *piece->get<CustomRigidbody>();
            if (body.isEnable && piece->isShown())
                return &body;
        }
        return nullptr;
    }

    /// A shot that pockets one piece; false when none is left.
    bool potAPiece() {
        CustomRigidbody* piece = pieceOnBoard();
        if (!piece)
            return false;
        piece->setPosition({0.75f, rules::restingPieceHeight, 0.75f});
        piece->velocity = {0.6f, 0, 0.6f};
        shoot();
        return true;
    }

    /// A soft shot ahead. A hand's carry may end the level with the turn.
    void shoot() {
        const int turn = match().onlyTurnSyncCounter;
        app::shoot(*this, {.power = 0.1f});
        EXPECT_TRUE(waitUntil([&] { return match().onlyTurnSyncCounter > turn || match().isWinLoseOccured; }))
            << "DEBUG hand=" << ChallengePowerUps::isHandCarrying << " state=" << static_cast<int>(match().state)
            << " pieces=" << match().piecesStillNeeded() << " strikes=" << match().currentStrike
            << " powers=" << ChallengesHeartHandController::instance->powers.size();
    }

    /// Pockets pieces until the level ends, and waits for its result panel.
    void winLevel() {
        while (!match().isWinLoseOccured && potAPiece()) {
        }
        ASSERT_TRUE(match().isWinLoseOccured && MatchKind::didYouWonTheGame);
        ASSERT_TRUE(waitUntil([] { return match().challengeGameOverPanel->isShown(); }, 30));
    }

    /// As a player would: waits for the stars, and passes a level-up.
    void finishResult() {
        wait(1.2f);
        if (match().levelUpPanel->isShown()) {
            tap("Continue");
            wait(0.5f);
        }
    }

    void startLevel(int index) {
        ChallengeShot::current().currentChallangeIndex = index;
        start(MatchMode::TWO_PLAYER_WITH_AI, PlayType::CHALLANGES_TYPE);
    }
};

} // namespace game
