/*
 * Plays challenge levels with pots arranged by hand and checks how strikes, time, the revive offer
 * and power-ups decide them. startLevel puts a single entry in the catalogue and plays it, so each
 * test states its own limits. potAPiece then scores by giving a piece a velocity towards the
 * corner at (1, 1) instead of aiming the striker. The later tests call the power-up controller
 * directly and lay a heart or a hand in that same corner, so that the next potted piece meets it.
 */
#include "flows/match/match_test.h"

#include "engine/ui/label.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/core/match_kind.h"
#include "game/events/challenges_handler.h"
#include "game/events/match/challenges_heart_hand_controller.h"
#include "game/physics/challenge_shot.h"

// The rules of a challenge level, played on the first level's layout with a catalogue entry of the test's own.

namespace game {
namespace {

class Challenge : public MatchTest {
protected:
    // Has to come before anything that starts a match: it launches with adverts, and start would
    // otherwise launch the game offline. The catalogue and the level index are set once the menu
    // is there and before the match reads them.
    void startLevel(ChallengeData level) {
        launch({.ads = true});
        waitForScene("MainMenu");
        SaveLoad::savedGames.setIsFtueComplete(true);
        ChallengesHandler::instance->challengeDatas = {level};
        ChallengeShot::current().currentChallangeIndex = 0;
        start(MatchMode::TWO_PLAYER_WITH_AI, PlayType::CHALLANGES_TYPE);
        place(PieceColor::WHITE_PIECE_ID, {0, 1});
    }

    void potAPiece() {
        // Equal speeds in x and z carry the piece from (0.3, 0.3) along the diagonal into the
        // corner. The weak flick of playTurn only opens the turn in which the pot is counted.
        place(PieceColor::WHITE_PIECE_ID, {0.3f, 0.3f}).velocity = {0.95f, 0, 0.95f};
        playTurn();
    }

    /// As the revive offer does. Starting the video has ended the task that leads to the failed screen.
    void startReviveVideo() {
        ASSERT_TRUE(waitUntil([] { return ZyndarAds::Instance->isAdAvailable(AdUnitType::Rewarded); }));
        match().isWinLoseOccured = true;
        ZyndarAds::Instance->ShowRewared(AdPlacement::ReviveAds, AdUnitPlacement::REWARDED_VIDEO, "ReviveAds");
    }
};

TEST_F(Challenge, IsWonWithItsLastPiece) {
    startLevel({.totalStrikes = 3, .totalPicesToTake = 2});
    // The display names the colours that the layout lays out: black and white, and no queen.
    const auto icon = [](PieceColor colour) {
        return match().challengePieceIcons[static_cast<int>(colour)]->isActive();
    };
    EXPECT_TRUE(icon(PieceColor::BLACK_PIECE_ID) && icon(PieceColor::WHITE_PIECE_ID));
    EXPECT_FALSE(icon(PieceColor::RED_PIECE_ID));
    // The level asks for two pieces, so the first pot must leave the match open and the second
    // must end it.
    potAPiece();
    EXPECT_FALSE(match().isWinLoseOccured);
    potAPiece();
    EXPECT_TRUE(match().isWinLoseOccured && MatchKind::didYouWonTheGame);
    EXPECT_EQ(rules::starsFor(match().getActualStarPercentage()), 3);
    // Every piece in one unbroken run, for three stars: the level's crown is kept at once.
    const ChallengeData& level = ChallengesHandler::instance->challengeDatas[0];
    // Read from the catalogue entry and not from the match, which shows that the win was written
    // back to the level.
    EXPECT_EQ(level.noOfStar, 3);
    EXPECT_TRUE(level.hasTakenCrown);
}

TEST_F(Challenge, AShotMayFinishAfterTheTimeIsUpAndLosesWithoutAnEventToReportTo) {
    startLevel({.timer = 8, .totalStrikes = 3, .totalPicesToTake = 2});
    // The clock runs out with all strikes left, so time alone causes the loss. The shot taken
    // after that still scores its piece, 1 of 2, before the match is given as lost.
    ASSERT_TRUE(waitUntil([] { return match().challengeTimerText->text() == "00m:00s"; }));
    potAPiece();
    EXPECT_EQ(match().scoreChallanges->text(), "1/2");
    EXPECT_TRUE(match().isWinLoseOccured && !MatchKind::didYouWonTheGame);
}

TEST_F(Challenge, ALevelOutOfStrikesOffersAReviveForFiveSecondsThenFails) {
    startLevel({.totalStrikes = 1, .totalPicesToTake = 2});
    // The advert must be loaded before the last strike is spent, since the offer is to watch one.
    ASSERT_TRUE(waitUntil([] { return ZyndarAds::Instance->isAdAvailable(AdUnitType::Rewarded); }));
    playTurn();
    ASSERT_TRUE(waitUntil([] { return match().revivePanel->isShown(); }));
    EXPECT_EQ(match().timerText->text(), "5");
    // The countdown starts at 5, so the panel must still stand after 4 seconds. The 4 seconds
    // allowed next cover the last one and the change to the failed screen.
    wait(4);
    EXPECT_TRUE(match().revivePanel->isShown());
    EXPECT_TRUE(waitUntil([] { return match().challengeGameOverPanel->isShown(); }, 4));
    EXPECT_FALSE(match().revivePanel->isShown());
    EXPECT_TRUE(match().challengeFailed->isShown());
}

TEST_F(Challenge, AReviveVideoThatIsClosedEarlyLeadsToTheFailedScreen) {
    startLevel({.totalStrikes = 3, .totalPicesToTake = 2});
    startReviveVideo();
    waitForControl("CloseAd");
    // No reward is collected here, so closing the video must itself lead to the failed screen.
    tap("CloseAd");
    EXPECT_TRUE(waitUntil([] { return match().challengeGameOverPanel->isShown(); }));
    EXPECT_TRUE(match().challengeFailed->isShown());
}

TEST_F(Challenge, AWatchedReviveVideoGivesTwoStrikesAndPlayGoesOn) {
    startLevel({.totalStrikes = 3, .totalPicesToTake = 2});
    startReviveVideo();
    waitForControl("CollectReward");
    tap("CollectReward");
    ASSERT_TRUE(waitUntil(app::canShoot));
    // startReviveVideo ends the match by its flag and spends no strike, so the two from the video
    // are added to a full three.
    EXPECT_EQ(match().currentStrike, 5);
    EXPECT_FALSE(match().challengeGameOverPanel->isShown());
}

} // namespace
} // namespace game

namespace game {
namespace {

/// Lays the next power-up in the pocket at the corner where potAPiece sends its pieces.
ChallengesHeartHandController& layPowerUpInTheCorner() {
    ChallengesHeartHandController& powerUps = *ChallengesHeartHandController::instance;
    // A run of two is enough to lay a power-up, while the test below shows that a run of one lays
    // none.
    powerUps.calculateCurrentPower(2, {1, 0, 1}, false);
    return powerUps;
}

TEST_F(Challenge, PowerUpsComeAsHeartHeartHandAndOnlyFromACombo) {
    startLevel({.totalStrikes = 9, .totalPicesToTake = 6});
    ChallengesHeartHandController& powerUps = *ChallengesHeartHandController::instance;
    powerUps.calculateCurrentPower(1, {1, 0, 1}, false);
    EXPECT_TRUE(powerUps.powers.empty());
    EXPECT_TRUE(powerUps.hearthandList.empty()); // a short run takes no turn of the sequence

    std::vector<bool> hands;
    // Four placements show the sequence of three starting over: heart, heart, hand, heart. The
    // list holds one power-up each time, so a new one takes the place of the last.
    for (int placed = 0; placed < 4; ++placed) {
        layPowerUpInTheCorner();
        ASSERT_EQ(powerUps.powers.size(), 1u);
        hands.push_back(powerUps.powers.front()->get<HandPower>() != nullptr);
    }
    EXPECT_EQ(hands, (std::vector<bool>{false, false, true, false}));
}

TEST_F(Challenge, AComboIsHeardOnceWithThePowerUpThatItLays) {
    startLevel({.totalStrikes = 9, .totalPicesToTake = 6});
    for (const Vec2 spot : {Vec2{0.3f, 0.3f}, Vec2{0.2f, 0.4f}})
        place(PieceColor::WHITE_PIECE_ID, spot).velocity = {0.95f, 0, 0.95f};
    // Drops the sounds gathered so far, so that the next call returns those of this turn alone.
    takeSounds();
    playTurn();
    ASSERT_EQ(match().maxComboCount, 2);
    ASSERT_EQ(ChallengesHeartHandController::instance->powers.size(), 1u) << "the combo laid its power-up";
    const std::vector<std::string> heard = takeSounds();
    EXPECT_EQ(std::ranges::count_if(heard, [](const std::string& clip) { return clip.starts_with("game/combo"); }), 1);
}

// Nine strikes become ten with the heart, the miss takes one and leaves nine, and the last pot
// neither costs a strike nor finds a heart to add one.
TEST_F(Challenge, AHeartInThePocketAddsAStrikeAndAnExpiredOneNone) {
    startLevel({.totalStrikes = 9, .totalPicesToTake = 6});
    layPowerUpInTheCorner();
    potAPiece();
    ASSERT_TRUE(waitUntil([] { return match().currentStrike == 10; }, 5));

    layPowerUpInTheCorner();
    playTurn(); // a miss: the heart lasts no longer than this turn
    EXPECT_EQ(match().currentStrike, 9);
    potAPiece();
    // Gives a heart that had outlived its turn the time to be counted, so that the unchanged
    // number means something.
    wait(3);
    EXPECT_EQ(match().currentStrike, 9);
}

TEST_F(Challenge, AHandCarriesOneMorePieceIntoItsPocket) {
    startLevel({.totalStrikes = 9, .totalPicesToTake = 6});
    ChallengesHeartHandController& powerUps = *ChallengesHeartHandController::instance;
    // A sequence with only a hand in it makes the next power-up a hand, without laying two hearts
    // first.
    powerUps.hearthandList = {ChallengesHeartHandController::hand};
    layPowerUpInTheCorner();
    ASSERT_TRUE(powerUps.powers.front()->get<HandPower>());
    potAPiece();
    // The hand is still carrying after the turn counter has risen, so its flag is awaited too. The
    // potted piece and the carried one make 2 of 6.
    ASSERT_TRUE(waitUntil([] { return !ChallengePowerUps::isHandCarrying && app::canShoot(); }, 10));
    EXPECT_EQ(match().scoreChallanges->text(), "2/6");
}

} // namespace
} // namespace game
