// The board in the match scene, played through the pointer.
#include "engine/world/camera.h"
#include "engine/world/line.h"
#include "engine/world/sprite.h"
#include "flows/match/match_test.h"
#include "game/core/match_seats.h"
#include "game/physics/chalk_projection.h"
#include "game/physics/change_striker_position.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/pocket.h"
#include "game/physics/records/board_state_snapshot.h"
#include "game/physics/striker.h"
#include "shot/sample_boards.h"

namespace game {
namespace {

class BoardScene : public MatchTest {
protected:
    void startOnOneDevice(MatchMode mode = MatchMode::TWO_PLAYER_WITH_SAME_DEVICE) {
        start(mode, PlayType::CARROM_TYPE, Difficulty::MEDIUM_DIFFICULTY_MODE);
        waitForTurn();
    }

    /// Also sits out the opening effect and its banners.
    void waitForTurn() {
        wait(4);
        ASSERT_TRUE(waitUntil(app::canShoot));
    }

    static CustomPhysicsManager& physics() { return *CustomPhysicsManager::inst; }
    static Vec2 strikerSpot() { return onPlane(match().strikerRigidBody->position()); }

    static Vec2 pixelOf(Vec3 world) {
        const Vec3 pixel = match().mainCamera->worldToScreen(world);
        return {pixel.x, screenSize().y - pixel.y};
    }
    static Vec2 pixelOn(Vec2 board) {
        return pixelOf(match().ingameParent->toWorld(atHeight(board, Striker::STRIKER_ON_BOARD)));
    }
    static Vec2 barPixel(float x) {
        return pixelOf(ChangeStrikerPosition::instance->node().position() + Vec3(x, 0, -0.06f));
    }

    void pull(Vec2 offset) {
        press(pixelOn(strikerSpot()));
        move(pixelOn(strikerSpot() + offset));
        runFrames(2);
    }

    static long shownWithTag(std::string_view tag) { return std::ssize(findNodesWithTag(tag)); }
};

TEST_F(BoardScene, AShortPullIsGivenUpAndALongOneFiresAtNoMoreThanFullPower) {
    startOnOneDevice();
    pull({0, -0.08f});
    EXPECT_EQ(shownWithTag("HintDot"), 0);
    release();
    EXPECT_EQ(match().striker->shotCounter, 0);
    EXPECT_TRUE(ChangeStrikerPosition::instance->isShiftEnabled());

    pull({-0.36f, -0.48f});
    EXPECT_EQ(shownWithTag("HintDot"), match().striker->aimLength);
    EXPECT_EQ(shownWithTag("PullDot"), 100);
    EXPECT_FALSE(ChangeStrikerPosition::instance->isShiftEnabled());
    takeSounds();
    release();
    const float fullSpeed = 0.02f * static_cast<float>(match().striker->getMaxPower());
    EXPECT_LT(lengthOf(onPlane(match().strikerRigidBody->velocity) - Vec2(0.6f, 0.8f) * fullSpeed), 0.05f);
    EXPECT_EQ(shownWithTag("HintDot") + shownWithTag("PullDot"), 0);

    wait(1);
    EXPECT_THAT(takeSounds(), testing::Contains(testing::StartsWith("game/striker_cushion")));
}

TEST_F(BoardScene, TheSliderAndTheAimFollowTheScreenFromEverySeat) {
    startOnOneDevice(MatchMode::FOUR_PLAYER_WITH_SAME_DEVICE);
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(match().whichUserIdHasTurn);
        drag(barPixel(0), barPixel(0.9f));
        const Vec3 shown = match().strikerObject->position();
        EXPECT_NEAR(shown.x, 0.6105525f, 1e-4f);
        EXPECT_NEAR(shown.z, -0.775f, 0.01f);

        press(pixelOf(shown));
        move(pixelOf(shown - Vec3(0, 0, 0.12f)));
        runFrames(2);
        // The booster serves this device's own seat, which online can be any of the four.
        MatchSeats::current().userId = match().whichUserIdHasTurn;
        physics().chalkProjection->useChalk = true;
        runFrames(2);
        MatchSeats::current().userId = 0;
        const auto line = physics().chalkProjection->node().getInChildren<Line>();
        ASSERT_TRUE(line->node().isShown());
        EXPECT_NEAR(line->node().toWorld(line->points[1]).x, shown.x, 0.01f);
        EXPECT_GT(line->node().toWorld(line->points[1]).z, 0.9f);
        release();
        runFrames(2);
        EXPECT_FALSE(line->node().isShown());
        waitForTurn();
    }
}

TEST_F(BoardScene, AStrikerSetDownOnAPieceTurnsRedAndMovesAside) {
    startOnOneDevice();
    physics().findPiece(1)->setPosition({0.3f, pieceHeight, strikerSpot().y});
    const auto marker = match().strikerObject->find("shift_yellow")->get<Sprite>();
    press(barPixel(0));
    move(barPixel(0.38f));
    runFrames(2);
    EXPECT_EQ(marker->color, (Color{1, 0, 0, 1}));
    release();
    EXPECT_EQ(marker->color, Color{});
    EXPECT_NEAR(strikerSpot().x, 0.143f, 0.006f);
}

TEST_F(BoardScene, APieceThatStoppedOnARimIsFreeAgainInTheNextTurn) {
    startOnOneDevice();
    const Hole hole = physics().findPocket(1)->hole();
    EXPECT_FLOAT_EQ(hole.radius, 0.121f);
    EXPECT_EQ(hole.centre, Vec2(0.995f, 0.995f));

    const auto piece = physics().findPiece(1);
    piece->setPosition(atHeight(hole.centre - Vec2(0.12f, 0), pieceHeight));
    piece->velocity = {0.011f, 0, 0};
    wait(0.1f);
    ASSERT_TRUE(piece->fallInCenter && piece->isStopped());

    pull({0.12f, 0});
    release();
    waitForTurn();
    EXPECT_FALSE(piece->fallInCenter || piece->isPieceSnapping);
}

TEST_F(BoardScene, ThePocketsOfTheCircularBoardTakeTheStriker) {
    startOnOneDevice();
    shots::Shot shot = shots::shotAt({}, {0.3f, 0.5f}, {-120, 200});
    shot.board.circleRadius = physics().getCircularBoardRadious();
    shot.board.holes = {{0, {0, 0.99f}, 0.1f}};
    shot.board.capture = CaptureMode::SNNAPING_MODE_EAZY;
    EXPECT_TRUE(shots::playLive(shot).falls.contains(strikerId));
}

TEST_F(BoardScene, TheScenesValuesGiveThePinnedBreak) {
    start(MatchMode::TWO_PLAYER_WITH_SAME_DEVICE, PlayType::CARROM_TYPE, Difficulty::HARD_DIFFICULTY_MODE);
    const shots::Shot pinned = shots::readShot(TARNWICK_SHOTS_DIR "/break.txt");
    shots::Shot inScene{physics().board(), physics().motionRules()};
    for (const Disc& disc : pinned.discs) {
        Disc& copy = inScene.discs.emplace_back(physics().findPiece(disc.idSimulated)->clone());
        copy.boardPosition = disc.boardPosition;
        copy.velocity = disc.velocity;
    }
    EXPECT_EQ(shots::playLive(inScene).text(), shots::playLive(pinned).text());
}

TEST_F(BoardScene, NoPieceIsGivenTheStrikersId) {
    startOnOneDevice();
    match().pieceIdGenerator = strikerId;
    match().carromAI->InstantiatePiece(PieceColor::WHITE_PIECE_ID, {0.5f, pieceHeight, 0.5f});
    EXPECT_TRUE(physics().findPiece(strikerId)->isStriker);
}

TEST_F(BoardScene, ASnapshotRebuildsTheBoardAndADamagedOneChangesNothing) {
    startOnOneDevice();
    TurnSimationData& data = physics().turnSimulationData;
    const auto current = [&] {
        return *BoardStateSnapshot::read(*CustomPhysicsManager::Decompress(data.serilizeCompleteStateData()), 2);
    };
    const BoardStateSnapshot before = current();
    ASSERT_EQ(before.pieces.size(), 19u);

    BoardStateSnapshot sent = before;
    sent.senderSeat = 1;
    sent.firstTeamScore = 3;
    sent.leftQueenImage = true;
    sent.pieces.erase(sent.pieces.begin(), sent.pieces.begin() + 4);
    sent.pieces[0].position.x = 0.9f;
    sent.cover = {1, {}};

    auto cutShort = sent.write();
    cutShort.pop_back();
    for (const auto& damaged : {CustomPhysicsManager::Compress(cutShort), std::vector<std::uint8_t>{1, 2, 3}}) {
        physics().pauseUntilDeserialize = true;
        EXPECT_FALSE(data.deserilize(damaged));
        EXPECT_FALSE(physics().pauseUntilDeserialize);
        EXPECT_FALSE(data.deserilizeCompleteStateData(damaged, false));
        EXPECT_EQ(current(), before);
    }

    ASSERT_TRUE(data.deserilizeCompleteStateData(CustomPhysicsManager::Compress(sent.write()), false));
    const BoardStateSnapshot after = current();
    EXPECT_EQ(after.pieces, sent.pieces);
    EXPECT_EQ(after.nextPieceId, sent.nextPieceId);
    EXPECT_TRUE(after.secondTeamScore == 3 && after.rightQueenImage && !after.leftQueenImage) << "an opponent's view";
    EXPECT_TRUE(match().isTryingForCover && !match().redPiece->isActive());
    EXPECT_TRUE(waitUntil(app::canShoot));
}

} // namespace
} // namespace game
