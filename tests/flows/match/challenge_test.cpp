#include "flows/match/match_test.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/tween_animation.h"
#include "engine/scene/scenes.h"
#include "engine/sound_channel.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/events/challenges_handler.h"

// The rules of a challenge level. The match scene has no levels yet, so the test supplies one with bare widgets.

namespace game {
namespace {

Node& hiddenNode(Node* parent = nullptr, std::string name = "Widget") {
    Node& node = Node::create(std::move(name), parent);
    node.setActive(false);
    return node;
}

template <class Widget>
Widget& widget() {
    return hiddenNode().add<Widget>();
}

void supplyWidgets(MatchScene& scene) {
    for (Ref<Node>* node : {&scene.levelsParent, &scene.revivePanel, &scene.challengeGameOverPanel})
        *node = hiddenNode();
    for (Ref<Label>* label : {&scene.levelNumberText, &scene.totalStrikes, &scene.scoreChallanges,
                              &scene.challengeTimerText, &scene.objectiveTimerText, &scene.comboText})
        *label = widget<Label>();
    for (std::size_t star = 0; star < scene.activeStar.size(); ++star) {
        scene.activeStar[star] = widget<Image>().node().add<TweenAnimation>();
        scene.starPartciles[star] = widget<ParticleSystem>();
        scene.starAudios[star] = widget<SoundChannel>();
    }
    scene.challengeStrikerImage = widget<Image>();
    scene.challengeSlider = widget<Slider>();
    hiddenNode(scene.levelsParent.get(), "0");
}

class Challenge : public MatchTest {
protected:
    void startLevel(ChallengeData level) {
        launch({.ads = true});
        waitForScene("MainMenu");
        SaveLoad::savedGames.setIsFtueComplete(true);
        ChallengesHandler::instance->challengeDatas = {level};
        GlobalInfo::inst->currentChallangeIndex = 0;
        sceneLoaded().connect(*GlobalInfo::inst, [](const std::string&) { supplyWidgets(match()); });
        start(MatchMode::TWO_PLAYER_WITH_AI, PlayType::CHALLANGES_TYPE);
        place(PieceColor::WHITE_PIECE_ID, {0, 1});
    }

    void potAPiece() {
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
    potAPiece();
    EXPECT_FALSE(match().isWinLoseOccured);
    potAPiece();
    EXPECT_TRUE(match().isWinLoseOccured && GlobalInfo::didYouWonTheGame);
    EXPECT_EQ(rules::starsFor(match().getActualStarPercentage()), 3);
}

TEST_F(Challenge, AShotMayFinishAfterTheTimeIsUpAndLosesWithoutAnEventToReportTo) {
    startLevel({.timer = 8, .totalStrikes = 3, .totalPicesToTake = 2});
    ASSERT_TRUE(waitUntil([] { return match().challengeTimerText->text() == "00m:00s"; }));
    potAPiece();
    EXPECT_EQ(match().scoreChallanges->text(), "1/2");
    EXPECT_TRUE(match().isWinLoseOccured && !GlobalInfo::didYouWonTheGame);
}

TEST_F(Challenge, AReviveVideoThatIsClosedEarlyLeadsToTheFailedScreen) {
    startLevel({.totalStrikes = 3, .totalPicesToTake = 2});
    startReviveVideo();
    waitForControl("CloseAd");
    tap("CloseAd");
    wait(1);
    EXPECT_TRUE(match().challengeGameOverPanel->isShown());
}

TEST_F(Challenge, AWatchedReviveVideoGivesTwoStrikesAndPlayGoesOn) {
    startLevel({.totalStrikes = 3, .totalPicesToTake = 2});
    startReviveVideo();
    waitForControl("CollectReward");
    tap("CollectReward");
    ASSERT_TRUE(waitUntil(app::canShoot));
    EXPECT_EQ(match().currentStrike, 5);
    EXPECT_FALSE(match().challengeGameOverPanel->isShown());
}

} // namespace
} // namespace game
