#include "app/driver/commands.h"
#include "flows/match/match_test.h"
#include "game/core/match_kind.h"

namespace game {
namespace {

using BotShot = MatchTest;

/// The driver's command aims as the bots do: it beats the easy computer, which random shots seldom do, and says
/// which flick it took.
TEST_F(BotShot, TheCommandBeatsTheEasyComputerAndIsRefusedOutOfTurn) {
    launchToMenu(3);
    start(MatchMode::TWO_PLAYER_WITH_AI, PlayType::CARROM_TYPE);
    int shots = 0;
    while (!match().isWinLoseOccured && shots < 40) {
        if (!waitUntil([] { return app::canShoot() || match().isWinLoseOccured; }, 120))
            FAIL() << "stuck after " << shots << " shots";
        if (match().isWinLoseOccured)
            break;
        const platform::Json answer = app::runCommand(*this, "bot-shot");
        ASSERT_TRUE(answer["ok"].asBool()) << answer.dump();
        EXPECT_GE(answer["power"].asDouble(), 0);
        EXPECT_LE(answer["power"].asDouble(), 1);
        ++shots;
        const platform::Json again = app::runCommand(*this, "bot-shot");
        EXPECT_FALSE(again["ok"].asBool()) << "a second shot while the first runs";
    }
    EXPECT_TRUE(MatchKind::didYouWonTheGame) << "after " << shots << " shots";
}

} // namespace
} // namespace game
