/*
 * Plays matches through the app driver and reads the camera's position, the striker's world z and
 * the board's rotation to check how the board is shown. The fixture's helpers cover the common
 * steps: passing a turn while taking pictures, and laying out a position that one fixed flick
 * wins. Pictures are written only with MATCH_GALLERY set, but the waits between them run either
 * way, so filming also moves the game's time on.
 */
#include "flows/match/match_test.h"

#include "engine/world/camera.h"
#include "game/core/match_choices.h"
#include "game/core/match_kind.h"
#include "game/match/camera_movement.h"

#include <optional>

// How the board is shown: the opening effects, its turns between people who share a device, and the win camera.

namespace game {
namespace {

constexpr MatchMode againstComputer = MatchMode::TWO_PLAYER_WITH_AI;

class MatchCamera : public MatchTest {
protected:
    static Vec3 camera() { return match().mainCamera->node().position(); }
    // Negative z is the near side, at the bottom of the screen: below -0.7 the player on turn
    // shoots from the bottom, while a positive value puts the striker on the far side.
    static float strikersWorldZ() { return match().strikerObject->position().z; }

    void film(std::string_view name, int pictures, float secondsApart) {
        for (int index = 0; index < pictures; ++index) {
            keepPicture(fmt::format("{}_{:02}", name, index));
            wait(secondsApart);
        }
    }

    // playTurn returns as soon as the turn counter rises, so the four pictures cover the second
    // after that. The last wait is needed before another shot can be taken.
    void passTheTurn(std::string_view name) {
        playTurn();
        film(name, 4, 0.25f);
        ASSERT_TRUE(waitUntil(app::canShoot));
    }

    /// Black's last piece lies on the line from the striker to the far right pocket.
    void releaseTheWinningShot() {
        start(againstComputer, PlayType::POOL_TYPE);
        wait(1);
        clearBoard();
        place(PieceColor::BLACK_PIECE_ID, {0.6f, 0.2936f});
        for (const Vec2 spot : {Vec2(0.1f, 0.2f), Vec2(0.45f, 0.85f), Vec2(0.85f, 0.1f)})
            place(PieceColor::WHITE_PIECE_ID, spot);
        // The angle comes from the black piece's spot: from (0.6, 0.2936) to the corner at (1, 1)
        // the line rises 0.7064 over 0.4, a slope of 1.766 or 60.48 degrees. Moving the piece
        // without changing the angle loses the win.
        app::shoot(*this, {0, 60.48f, 0.55f});
    }
};

TEST_F(MatchCamera, EveryOpeningEndsWithTheWholeBoardInViewEvenForANewcomer) {
    launch({.size = host::PixelSize{360, 840}, .offline = true});
    waitForScene("MainMenu");
    for (int count = 0; count < 16; ++count) {
        SaveLoad::savedGames.isFtueComplete = count >= 4;
        // Unlike start, startMatch does not wait for the first shot, so the pictures catch the
        // opening itself. The two films last 0.3 and 3.6 seconds, and the effect must be over
        // after them.
        app::startMatch(*this, againstComputer, PlayType::CARROM_TYPE, Difficulty::EAZY_DIFFICULTY_MODE);
        film(fmt::format("opening_{:02}", count), 3, 0.1f);
        film(fmt::format("opening_{:02}_late", count), 4, 0.9f);
        // The adjust object has to land on the left edge of the screen at half its height, within
        // a pixel, which shows that the fit ended on the same view whatever the opening did.
        const Vec3 edge = match().mainCamera->worldToScreen(match().cameraAdjustObject->position());
        EXPECT_NEAR(edge.x, 1, 1) << "match " << count;
        EXPECT_NEAR(edge.y, screenSize().y / 2, 1) << "match " << count;
    }
}

TEST_F(MatchCamera, TheFitEndsInASliverOfAWindow) {
    // Fitting the board into a width of 2 pixels drives the camera very high. It must still stop
    // below its far plane's distance, or the board would be cut away.
    launch({.size = host::PixelSize{2, 2000}, .offline = true});
    waitForScene("MainMenu");
    start(againstComputer, PlayType::CARROM_TYPE);
    EXPECT_LT(camera().y, match().mainCamera->farPlane);
}

TEST_F(MatchCamera, FourOnOneDeviceEachShootFromTheBottomAlsoInARematch) {
    start(MatchMode::FOUR_PLAYER_WITH_SAME_DEVICE, PlayType::POOL_TYPE);
    // Five passes go round the four seats and reach one of them a second time.
    for (int turn = 1; turn <= 5; ++turn) {
        passTheTurn(fmt::format("turn_of_four_{}", turn));
        EXPECT_LT(strikersWorldZ(), -0.7f) << "turn " << turn;
    }
    match().userLostTheGame(true);
    waitForControl("Rematch");
    tap("Rematch");
    ASSERT_TRUE(waitUntil(app::canShoot));
    EXPECT_LT(strikersWorldZ(), -0.7f);
}

TEST_F(MatchCamera, FourOnOneDeviceSeeTheBoardStartItsTurnWhereItStood) {
    start(MatchMode::FOUR_PLAYER_WITH_SAME_DEVICE, PlayType::POOL_TYPE);
    const Quat standing = match().ingameParent->rotation();
    const int turn = match().onlyTurnSyncCounter;
    app::shoot(*this, {.power = 0.05f});

    std::optional<Quat> firstDrawn;
    // The pose is taken inside the very frame in which the counter rises, before the board has had
    // time to turn. If no turn comes within 1200 frames, firstDrawn stays empty and the test
    // stops.
    for (int frame = 0; frame < 1200 && !firstDrawn; ++frame)
        runFrame([&] {
            if (match().onlyTurnSyncCounter > turn)
                firstDrawn = match().ingameParent->rotation();
        });
    ASSERT_TRUE(firstDrawn);
    // The dot product of two unit quaternions is the cosine of half the angle between them, and
    // its sign carries no meaning, hence the absolute value. No turn gives 1; a quarter turn gives
    // cos 45 degrees, about 0.71, which is under the 0.8 below.
    EXPECT_GT(std::abs(glm::dot(*firstDrawn, standing)), 0.99999f) << "the first pose is where the board stood";

    ASSERT_TRUE(waitUntil(app::canShoot));
    EXPECT_LT(std::abs(glm::dot(match().ingameParent->rotation(), standing)), 0.8f) << "then it turns a quarter";
}

TEST_F(MatchCamera, TwoOnOneDeviceFaceEachOtherUntilTheyChooseToTurnTheBoard) {
    start(MatchMode::TWO_PLAYER_WITH_SAME_DEVICE, PlayType::POOL_TYPE);
    passTheTurn("slide_of_two");
    EXPECT_GT(strikersWorldZ(), 0.4f);

    tap("Camera");
    // Seat 1 had the turn before the camera was switched, so the next passes lead to seat 0 and
    // then to seat 1, and now both shoot from the bottom.
    for (const int seat : {0, 1}) {
        passTheTurn(fmt::format("turn_of_two_{}", seat));
        EXPECT_EQ(match().whichUserIdHasTurn, seat);
        EXPECT_LT(strikersWorldZ(), -0.7f);
    }
}

TEST_F(MatchCamera, FollowsTheWinningShotLowAndSlowlyAndReturns) {
    releaseTheWinningShot();
    ASSERT_TRUE(CameraMovement::inst->hasEffectStarted);
    for (int count = 0; count < 60 && CameraMovement::inst->hasEffectStarted; ++count) {
        EXPECT_LT(camera().y, 0.6f);
        // The shot is slowed by shortening the physics step, so the step has to return to its
        // fixed length afterwards or later shots would stay slow.
        EXPECT_LT(CustomRigidbody::deltaTime, CustomRigidbody::FIXED_DELTA_TIME / 2);
        keepPicture(fmt::format("win_camera_{:02}", count));
        wait(0.25f);
    }
    EXPECT_GT(camera().y, 3.9f);
    EXPECT_EQ(CustomRigidbody::deltaTime, CustomRigidbody::FIXED_DELTA_TIME);
    EXPECT_TRUE(waitUntil([] { return match().isWinLoseOccured && MatchKind::didYouWonTheGame; }));
}

TEST_F(MatchCamera, StaysAboveTheWinningShotForAPlayerWhoSwitchedItOff) {
    launchToMenu();
    // The choice is made between launch and match: releaseTheWinningShot finds the game running
    // and does not launch it again.
    MatchChoices::current().IsCameraMovement = false;
    releaseTheWinningShot();
    EXPECT_TRUE(CameraMovement::startCameraMovementStatus) << "an opponent may still want to see it";
    EXPECT_FALSE(CameraMovement::inst->hasEffectStarted);
    EXPECT_TRUE(waitUntil([] { return match().isWinLoseOccured && MatchKind::didYouWonTheGame; }));
}

} // namespace
} // namespace game
