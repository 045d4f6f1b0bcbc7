/*
 * Ends matches by calling userWonTheGame or userLostTheGame directly, then reads what the result
 * screen shows, pays and lets the player tap. Most tests start a match, force the result and wait
 * for a control before checking, since the screen needs time to appear. The double prize test
 * plays no match: it sets the mode, arena and stake by hand and moves the host's clock.
 */
#include "flows/match/match_test.h"

#include "engine/ui/image.h"
#include "game/core/economy_manager.h"
#include "game/core/economy_rates.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/screen_hand_over.h"
#include "game/match/match_reports.h"
#include "game/match/match_rewards.h"
#include "game/match/match_stakes.h"
#include "game/online/photon_launcher.h"
#include "host/headless/headless_host.h"
#include "platform/preferences.h"

#include <array>

namespace game {
namespace {

using ResultScreen = MatchTest;

TEST_F(ResultScreen, ALossPaysNoCoinsAndALevelUpPaysGems) {
    start(MatchMode::TWO_PLAYER_WITH_AI, PlayType::POOL_TYPE);
    EconomyManager& economy = *EconomyManager::instance;
    // One point short of the next level, so the experience for a mere loss is enough to go from
    // level 1 to 2.
    economy.setMasterXp(economy.xpRequiredAt(1) - 1);
    // Read just before the loss, so the comparison below covers what the result alone has paid.
    const auto coins = economy.masterCoins();
    const auto gems = economy.masterDiamonds();

    match().userLostTheGame(false);
    wait(1);
    EXPECT_TRUE(shows("Computer Wins"));
    waitForControl("Continue");
    // Home must stay out of reach until Continue has been tapped.
    EXPECT_FALSE(canTap("Home"));
    tap("Continue");

    EXPECT_EQ(economy.MasterXpLevel, 2);
    EXPECT_EQ(economy.masterCoins(), coins);
    EXPECT_EQ(economy.masterDiamonds(), gems + EconomyRates::levelUpGemReward);
    EXPECT_EQ(platform::preferences().getInt("RateUSMatchPlayred"), 1);
    // The crown follows the winner: index 1 for the computer, index 0 for the player.
    EXPECT_TRUE(match().crownImage[1]->isShown());
    EXPECT_FALSE(match().crownImage[0]->isShown());
}

TEST_F(ResultScreen, TellsTheLeaguesThatItsLeaguePanelWasOpened) {
    start(MatchMode::TWO_PLAYER_WITH_AI, PlayType::CARROM_TYPE);
    match().userLostTheGame(false);
    waitForControl("League");
    // Static, so that the lambda below can count without a capture.
    static int opened = 0;
    const auto registered = std::exchange(MatchReports::onLeagueOpened, [] { ++opened; });
    tap("League");
    // Put back before the check, so that later tests find the registered handler again.
    MatchReports::onLeagueOpened = registered;
    EXPECT_EQ(opened, 1);
}

TEST_F(ResultScreen, NamesTheTeamsFromLeftToRightAsThePlayDid) {
    // Joins the names in the order texts() gives them and skips one that is already in, so a name
    // shown twice counts at its first place.
    const auto names = [this] {
        std::string joined;
        for (const std::string& text : texts()) {
            if (text.starts_with("Player") && joined.find(text) == std::string::npos)
                joined += text + " ";
        }
        return joined;
    };
    start(MatchMode::FOUR_PLAYER_WITH_SAME_DEVICE, PlayType::POOL_TYPE);
    EXPECT_EQ(names(), "Player1 Player3 Player2 Player4 ");
    match().userWonTheGame(false);
    waitForControl("Home");
    // The names in play must be hidden first. Otherwise they could come first in the list, the
    // result's own would be dropped as repeats, and a wrong order would pass.
    match().hud2v2->setActive(false);
    EXPECT_EQ(names(), "Player1 Player3 Player2 Player4 ");
}

TEST_F(ResultScreen, ShowsEachSeatOfOneDeviceInTheFrameAndColoursThatTheMatchDid) {
    start(MatchMode::FOUR_PLAYER_WITH_SAME_DEVICE, PlayType::POOL_TYPE);
    match().userWonTheGame(false);
    waitForControl("Home");

    // From left to right: the player, the partner and the two opponents.
    const std::array<std::size_t, 4> panels{0, 2, 1, 3};
    const std::vector<Node*> seats = findNode("FourSeatResult")->children();
    std::vector<Color> tints;
    for (const Node* seat : seats) {
        if (seat->name != "Seat")
            continue;
        // The number of tints gathered so far is the seat's place from the left. The second seat
        // finds one tint, reads panels[1] and is compared with match panel 2.
        const SeatPanel& panel = match().fourSeatPanels.at(panels.at(tints.size()));
        EXPECT_EQ(seat->find("Portrait/Frame")->get<Image>()->picture.name, panel.frame->picture.name);
        EXPECT_EQ(seat->find("Portrait/Picture")->get<Image>()->picture.name, panel.picture->picture.name);
        tints.push_back(seat->find("Portrait/Tint")->get<Image>()->color);
        EXPECT_EQ(tints.back(), panel.tint->color);
    }
    // Without this a screen with no seats would pass, as the loops would check nothing.
    ASSERT_EQ(tints.size(), 4u);
    for (std::size_t seat = 1; seat < tints.size(); ++seat)
        EXPECT_NE(tints[seat], tints[seat - 1]) << "the players who share a device are told apart";
}

TEST_F(ResultScreen, ADoublePrizeIsOfferedOnceADayInTheTwoLowestArenas) {
    launchToMenu();
    MatchKind::isOnlineGame = true;
    MatchSeats::current().setGameMode(MatchMode::TWO_PLAYER_WITH_ONLINE);
    MatchStakes::current().selectedPrizeValue = 500;
    PhotonLauncher::gameArena = 2;
    EXPECT_EQ(game::match::doublePrizeOnOffer(), std::nullopt);
    PhotonLauncher::gameArena = 1;
    EXPECT_EQ(game::match::doublePrizeOnOffer(), 500);

    game::match::markDoublePrizePaid();
    // One second short of a day the offer is still closed; the 2 seconds added below make 86,401
    // and open it again.
    host().clock().advance(86'399);
    EXPECT_EQ(game::match::doublePrizeOnOffer(), std::nullopt);

    host().clock().advance(2);
    platform::preferences().setInt("isExtraRewardCollected", 1);
    platform::preferences().setInt("extraRewardInPercentanage", 20);
    // The extra 20 percent is part of the offer: 500 + 100 = 600.
    EXPECT_EQ(game::match::doublePrizeOnOffer(), 600);

    // The online event pays no prize, so there is none to double; nor is a prize of nothing doubled.
    MatchSeats::current().setGameMode(MatchMode::MODE_EVENT_CIRCULAR_MULTIPLAYER);
    // The day is over and the same prize was on offer a moment ago, so only the mode can be the
    // reason here, and only the zero stake in the last check.
    EXPECT_EQ(game::match::doublePrizeOnOffer(), std::nullopt);
    MatchSeats::current().setGameMode(MatchMode::TWO_PLAYER_WITH_ONLINE);
    MatchStakes::current().selectedPrizeValue = 0;
    EXPECT_EQ(game::match::doublePrizeOnOffer(), std::nullopt);
}

TEST_F(ResultScreen, OnlyLeadsHomeAfterTheFirstMatchThatFollowsTheTutorial) {
    for (const bool isFirst : {true, false}) {
        start(MatchMode::TWO_PLAYER_WITH_AI, PlayType::POOL_TYPE);
        // The round with the flag expects the marker on Home and no way to Rematch or Back; the
        // round without it expects the reverse.
        if (isFirst)
            ScreenHandOver::current().isFtueCompleted = true;
        match().userWonTheGame(false);
        waitForControl("Home");
        EXPECT_EQ(match().homeButtonMarker->isShown(), isFirst);
        EXPECT_EQ(canTap("Rematch"), !isFirst);
        EXPECT_EQ(canTap("Back"), !isFirst);
    }
}

} // namespace
} // namespace game
