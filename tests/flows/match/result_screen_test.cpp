#include "flows/match/match_test.h"

#include "game/core/economy_manager.h"
#include "platform/preferences.h"

namespace game {
namespace {

using ResultScreen = MatchTest;

TEST_F(ResultScreen, ALossPaysNoCoinsAndALevelUpPaysGems) {
    start(MatchMode::TWO_PLAYER_WITH_AI, PlayType::POOL_TYPE);
    EconomyManager& economy = *EconomyManager::instance;
    economy.setMasterXp(economy.xpRequiredAt(1) - 1);
    const auto coins = economy.masterCoins();
    const auto gems = economy.masterDiamonds();

    match().userLostTheGame(false);
    wait(1);
    EXPECT_TRUE(shows("Computer Wins"));
    waitForControl("Continue");
    EXPECT_FALSE(canTap("Home"));
    tap("Continue");

    EXPECT_EQ(economy.MasterXpLevel, 2);
    EXPECT_EQ(economy.masterCoins(), coins);
    EXPECT_EQ(economy.masterDiamonds(), gems + GlobalInfo::levelUpGemReward);
    EXPECT_EQ(platform::preferences().getInt("RateUSMatchPlayred"), 1);
    EXPECT_TRUE(match().crownImage[1]->isShown());
    EXPECT_FALSE(match().crownImage[0]->isShown());
}

TEST_F(ResultScreen, OnlyLeadsHomeAfterTheFirstMatchThatFollowsTheTutorial) {
    for (const bool isFirst : {true, false}) {
        start(MatchMode::TWO_PLAYER_WITH_AI, PlayType::POOL_TYPE);
        if (isFirst)
            GlobalInfo::inst->isFtueCompleted = true;
        match().userWonTheGame(false);
        waitForControl("Home");
        EXPECT_EQ(match().homeButtonMarker->isShown(), isFirst);
        EXPECT_EQ(canTap("Rematch"), !isFirst);
        EXPECT_EQ(canTap("Back"), !isFirst);
    }
}

} // namespace
} // namespace game
