#include "flows/challenges/challenge_test.h"

// Every level of the catalogue can be won: its layout lays out enough pieces of the three colours, and the strikes
// last. The catalogue is played in three parts, to run side by side.

namespace game {
namespace {

struct Part {
    int first;
    int end;
};

class ChallengeTable : public ChallengeTest, public testing::WithParamInterface<Part> {};

TEST_P(ChallengeTable, EachLevelIsWonWithOnePieceAShot) {
    launchToMenu();
    ASSERT_GE(levels().levelCount(), 41);
    const int end = std::min(GetParam().end, levels().levelCount());
    for (int index = GetParam().first; index < end; ++index) {
        SCOPED_TRACE(fmt::format("level {}", index + 1));
        const ChallengeData& entry = level(index);
        EXPECT_GT(entry.totalStrikes, 0);
        EXPECT_GT(entry.totalPicesToTake, 0);
        startLevel(index);
        EXPECT_GE(static_cast<int>(match().carromAI->allPieces.Count()), entry.totalPicesToTake);
        for (const Ref<Node>& piece : match().carromAI->allPieces)
            EXPECT_LE(static_cast<int>(colorOf(piece)), static_cast<int>(PieceColor::RED_PIECE_ID));
        winLevel();
        EXPECT_EQ(level(index).noOfStar, ChallengeData::maxStars);
        finishResult();
    }
    EXPECT_TRUE(level(end - 1).isUnlock);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ChallengeTable, testing::Values(Part{0, 14}, Part{14, 28}, Part{28, 99}),
                         [](const auto& info) { return fmt::format("From{}", info.param.first + 1); });

} // namespace
} // namespace game
