/*
 * Checks the quit popup, the pictures on the pieces and the aim booster in matches against the
 * computer, by reading the game's state between weak shots. A test that needs its own stock, gems
 * or preferences calls launchToMenu first and changes them there, since start launches only a game
 * that is not running yet.
 */
#include "flows/match/match_test.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/economy_manager.h"
#include "game/core/match_seats.h"
#include "game/items/aim_booster_state.h"
#include "game/items/item_choices.h"
#include "game/physics/chalk_projection.h"
#include "game/physics/custom_rigidbody.h"
#include "game/progression/achievements/data_handler.h"
#include "platform/preferences.h"

namespace game {
namespace {

using MatchScreen = MatchTest;

constexpr MatchMode againstComputer = MatchMode::TWO_PLAYER_WITH_AI;

TEST_F(MatchScreen, TheQuitPopupHoldsTheComputer) {
    start(againstComputer, PlayType::CARROM_TYPE);
    app::shoot(*this, {.power = 0.05f});
    ASSERT_TRUE(waitUntil([] { return match().isCurrentTurnIsOfAI(); }));
    const int turn = match().onlyTurnSyncCounter;

    // The first press opens the popup and the second closes it. In between, 20 seconds pass
    // without the computer finishing its turn.
    back();
    wait(20);
    EXPECT_EQ(match().onlyTurnSyncCounter, turn);
    back();
    EXPECT_TRUE(waitUntil([&] { return match().onlyTurnSyncCounter > turn; }));
}

TEST_F(MatchScreen, EachSideOfPiecesWearsItsOwnPuckSet) {
    start(againstComputer, PlayType::POOL_TYPE);
    const MatchSeats& seats = MatchSeats::current();
    const PieceColor own = MatchSeats::current().getMyUserInfo()->targetPieceId;
    const PuckFaces mine = ItemChoices::current().getDefaultPuck();
    const PuckFaces theirs =
        ItemChoices::current().getPuckTexture(seats.opponentDefalutPiece, seats.opponentPuckSkinValue, false);
    // If both sets showed the same picture for this colour, the loop could not tell whose set a
    // piece wears.
    ASSERT_NE(mine.of(own), theirs.of(own));
    int dressed = 0;
    for (const Ref<Node>& piece : match().carromAI->allPieces) {
        const PieceColor color = colorOf(piece);
        if (color == UsersInfo::RED_PIECE_ID)
            continue;
        EXPECT_EQ(piece->get<CustomRigidbody>()->picture(), (color == own ? mine : theirs).of(color));
        ++dressed;
    }
    // Nine pieces a side without the red one. The count also keeps the loop from passing on an
    // empty board.
    EXPECT_EQ(dressed, 18);
}

TEST_F(MatchScreen, ABoosterComesFromStockThenForGemsAndLastsOneTurn) {
    launchToMenu();
    platform::preferences().setInt("Booster_Introduce", 1);
    // addBooster takes a difference, so adding 1 minus the present stock leaves exactly one.
    SaveLoad::savedGames.addBooster(1 - SaveLoad::savedGames.getBooster());
    EconomyManager::instance->setMasterDiamonds(7);
    start(againstComputer, PlayType::POOL_TYPE);

    const auto tryBooster = [this] {
        wait(1);
        // The second tap in a turn must neither take the booster off nor pay for another, which
        // the stock and the gems checked below would show.
        for (int taps = 0; taps < 2; ++taps)
            tap(match().aim_booster->getInChildren<Button>()->node().name);
        const bool equipped = CustomPhysicsManager::inst->chalkProjection->useChalk;
        app::shoot(*this, {.power = 0.05f});
        EXPECT_TRUE(waitUntil(app::canShoot, 120));
        return equipped;
    };
    EXPECT_FALSE(DataHandler::AIM_BOOSTER_USED);
    EXPECT_TRUE(tryBooster());
    EXPECT_TRUE(DataHandler::AIM_BOOSTER_USED) << "for the goals of a win with the booster";
    EXPECT_EQ(SaveLoad::savedGames.getBooster(), 0);
    EXPECT_TRUE(tryBooster());
    EXPECT_FALSE(tryBooster());
    // The first turn used the booster in stock, the second cost 5 of the 7 gems, and the 2 left
    // could not pay for a third.
    EXPECT_EQ(EconomyManager::instance->masterDiamonds(), 2);
}

TEST_F(MatchScreen, UnlimitedBoostersShowNoCountdownWithoutTheServersTime) {
    start(againstComputer, PlayType::POOL_TYPE);
    AimBoosterState::AIM_BOOSTER_ACTIVATE = true;
    // The start is known but, offline, the present server time is not, so no remaining time can be
    // reckoned: the text stays empty and the boosters stay active.
    AimBoosterState::AIM_BOOSTER_START_TIME = 1'736'942'400'000;
    wait(1);
    EXPECT_EQ(match().aim_booster_time->text(), "");
    EXPECT_TRUE(AimBoosterState::AIM_BOOSTER_ACTIVATE);
}

} // namespace
} // namespace game
