/*
 * Cuts, pauses and closes devices around online matches, then checks that the boards still agree,
 * that one side wins and that a fee comes back when a match does not start. Each test gives run a
 * script, which the devices play, and gets their reports to compare. The CutLink cases derive
 * everything from one seed: the table, the message at which the link breaks, its direction, the
 * victim and the length of the cut. The other tests choose the moment by hand and look at wallets,
 * retries and results.
 */
#include "flows/online/online_test.h"

#include "game/core/event_constants.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/match_status.h"
#include "game/core/menu_facets/navigation.h"
#include "game/match/facets/online_turns.h"
#include "game/online/match_making_data_assign.h"
#include "game/online/photon_launcher.h"
#include "game/physics/board_copy.h"
#include "services/realtime/faulty_link.h"
#include "services/rooms/room_protocol.h"

#include <fmt/format.h>

#include <cstdlib>

namespace game {
namespace {

using platform::Json;
using platform::valueAt;
using Direction = services::FaultyLink::Direction;

/// In seconds: more than the time-out, the rest of a turn and the time to return together.
constexpr double tooLong = 90;
// About 31 years, so such a cut outlasts the test. The script compares against this exact value to
// recognise a device that does not return, so it has to be passed on unchanged.
constexpr double forever = 1e9;

enum class Table { Newer, Older, TwoAgainstTwo };
enum class Kind { Shot, AllStopped, TurnRequest, Timer };

/// The name of a call or of a named event, or else an event's code.
std::string nameOf(Direction direction, const services::Message& message) {
    const bool outgoing = direction == Direction::Outgoing;
    // Requests and notices are numbered by separate enums, so the operation can only be read
    // together with the direction.
    const auto is = [&](services::RoomRequest request, services::RoomNotice notice) {
        return message.channel == services::Channel::Rooms &&
               message.operation == (outgoing ? std::uint8_t(request) : std::uint8_t(notice));
    };
    if (is(services::RoomRequest::Call, services::RoomNotice::Call))
        return *valueAt<std::string>(message.fields, 0);
    if (!is(services::RoomRequest::Event, services::RoomNotice::Event))
        return {};
    // An event whose first value is a string goes by that string, another by its code in digits.
    // Code 4 gives "4", which is how the older layer's turn request is matched. Messages that are
    // neither calls nor events gave an empty name above, which no entry in message() equals.
    const auto* name = valueAt<std::string>(*valueAt<RoomValues>(message.fields, 1), 0);
    return name ? *name : std::to_string(*valueAt<std::uint8_t>(message.fields, 0));
}

/// Every 48 seeds cover each table, kind of message and direction, with a return and without.
struct Trouble {
    // The members below are computed in the order of their declaration, so table must precede
    // seats, and seats must precede victim and seconds. Seed 14, for example, gives TwoAgainstTwo,
    // Shot, Incoming, a return, four seats, victim 2, a cut of 1 + 98 % 12 = 3 seconds and
    // firstTurn 4; its message is "1".
    int seed;
    Table table = static_cast<Table>(seed % 3);
    Kind kind = static_cast<Kind>(seed / 3 % 4);
    Direction direction = seed / 12 % 2 == 0 ? Direction::Outgoing : Direction::Incoming;
    bool returns = seed / 24 % 2 == 0 || seed >= 48;
    int seats = table == Table::TwoAgainstTwo ? 4 : 2;
    int victim = seed / 5 % seats;
    /// Short cuts are noticed when the link is back, long ones by the time-out.
    double seconds = returns ? 1 + seed * 7 % 12 : seats == 2 ? tooLong : forever;
    int firstTurn = 2 + seed % 4;

    std::string message() const {
        // Kind's value is the index into both arrays, so their entries must keep the order of the
        // enum. The table of four uses the older names as well.
        constexpr std::array newer{"shootCalledRPC", "allStopped", "syncTimer", "timeOver"};
        constexpr std::array older{"1", "allStop", "4", "callStopTimer"};
        return (table == Table::Newer ? newer : older).at(static_cast<std::size_t>(kind));
    }
};

class CutLink : public OnlineTest, public testing::WithParamInterface<int> {};

TEST_P(CutLink, TheMatchGoesOnOrIsForfeited) {
    const Trouble trouble{GetParam()};
    const auto script = [&](Device& device) {
        PhotonLauncher::USE_NEW_MULTIPLAYER = trouble.table == Table::Newer;
        // The first figure runs from 0.02 to 0.14 and differs between neighbouring devices: with
        // seed 14, device 0 gets 0.14 and device 1 gets 0.02.
        device.link().setDelay(0.02 + 0.03 * ((trouble.seed + device.number) % 5), 0.08);
        // Only the timer cases dawdle, and only in the turn from which the cut is awaited, so that
        // the timer's message has an occasion to come up.
        device.dawdles = [&](int turn) { return trouble.kind == Kind::Timer && turn == trouble.firstTurn; };
        device.firstSeriousTurn = trouble.firstTurn + 10;
        device.becomeVeteran();
        device.search(trouble.seats, static_cast<PlayType>(trouble.seed / 7 % 3));
        device.enterMatch();
        if (device.number != trouble.victim)
            return device.finishMatch();

        device.play([&] { return BoardCopy::instance->onlyTurnSyncCounter >= trouble.firstTurn; });
        // This only arms the link. The cut falls when a message of the chosen direction and name
        // passes, so the match must be played on until isCut holds. Arming waits for firstTurn,
        // since the same message also occurs in earlier turns.
        device.link().cutAt(
            [&](Direction direction, const services::Message& message) {
                return direction == trouble.direction && nameOf(direction, message) == trouble.message();
            },
            trouble.seconds);
        device.play([&] { return device.link().isCut(); });
        device.report.set("cutInTurn", BoardCopy::instance->onlyTurnSyncCounter)
            .set("seat", MatchSeats::current().userId);
        ASSERT_TRUE(device.link().isCut()) << "the match ended before any " << trouble.message();
        if (trouble.seconds != forever)
            device.finishMatch();
    };
    Reports reports = run(trouble.seats, script, trouble.seed);
    ASSERT_FALSE(HasFailure());

    // Copied before the erase, because the checks at the end still need the victim's seat and
    // turn. A device cut forever leaves its script without finishing the match, so its report
    // would not stand up to the comparison of boards.
    const Json victim = reports[trouble.victim];
    if (trouble.seconds == forever)
        reports.erase(reports.begin() + trouble.victim);
    const int turnsCompared = expectSameBoards(reports);
    expectOneWinningSide(reports);

    if (trouble.returns) {
        const Json& played = victim["matches"][0];
        EXPECT_GE(played["retries"].asInt(), 1);
        // The boards are keyed by turn, and the last one must lie at least two turns after the
        // cut: a cut in turn 4 needs a board of turn 6 or later.
        EXPECT_GT(std::stoi(played["boards"].members().back().first), victim["cutInTurn"].asInt() + 1)
            << "the device did not play on";
    } else if (trouble.seats == 2) {
        EXPECT_FALSE(victim["matches"][0]["won"].asBool());
    } else {
        const auto playedForVictim = [&](const Json& report) {
            return std::ranges::count(report["matches"][0]["shots"].items(), victim["seat"]) > 0;
        };
        // At the table of four the match goes on without the victim. Exactly one of the three
        // remaining devices must have the victim's seat among its shots; none would mean an idle
        // seat, two a seat played twice.
        EXPECT_EQ(std::ranges::count_if(reports, playedForVictim), 1);
    }
    // scripts/soak-online reads this line.
    fmt::print("cut table {} returns {:d} turns {}\n", static_cast<int>(trouble.table), trouble.returns, turnsCompared);
}

/// Each kind of message at each table, and a device that never returns, unless CUT_SEED names one case.
std::vector<int> seeds() {
    const char* chosen = std::getenv("CUT_SEED");
    // Seeds 24 to 26 are the ones without a return, one for each table, as seed / 24 is 1 for
    // them. A CUT_SEED that is not a number is read by atoi as 0 and runs seed 0.
    return chosen ? std::vector{std::atoi(chosen)} : std::vector{12, 1, 14, 3, 16, 5, 6, 19, 20, 9, 10, 11, 24, 25, 26};
}

INSTANTIATE_TEST_SUITE_P(Seeded, CutLink, testing::ValuesIn(seeds()), testing::PrintToStringParamName());

using Absence = OnlineTest;

TEST_F(Absence, ACutBeforeTheMatchLoadsRefundsTheFeeOnce) {
    run(2, [](Device& device) {
        // Taken before the search, as the fee changes the wallet. Equality at the end then rules
        // out both a missing refund and a second one.
        const Json before = wallet();
        device.becomeVeteran();
        device.search(2);
        device.expectSoon("the fee", [&] { return wallet() != before; });
        // Device 0 is cut so late that its connection outlasts the wait; device 1 sees it leave.
        if (device.number == 0) {
            device.wait(2.5f);
            device.link().cut(forever);
            device.wait(15);
            EXPECT_EQ(device.scene(), "MainMenu");
            EXPECT_EQ(wallet(), before);
        } else {
            device.enterMatch();
            device.finishMatch();
            EXPECT_TRUE(MatchKind::didYouWonTheGame);
        }
    });
}

TEST_F(Absence, APauseDuringTheHandOverRefundsBothPlayers) {
    run(2, [](Device& device) {
        const Json before = wallet();
        device.becomeVeteran();
        device.search(2);
        device.expectSoon("the fee", [&] { return wallet() != before; });
        if (device.number == 0) {
            device.pause();
            device.wait(2);
            device.resume();
        }
        // Both devices get here. The one that was not paused must also return to the lobby
        // selection with its fee, since its opponent dropped out of the hand-over.
        device.wait(10);
        EXPECT_EQ(MenuNavigation::instance->currentState, GameState::lobbySelectionPanel);
        EXPECT_EQ(wallet(), before);
    });
}

TEST_F(Absence, AMatchPaidWithATicketRefundsNoCoins) {
    run(1, [](Device& device) {
        device.search(2);
        // A pause during the hand-over gives coins back in an ordinary match. With the event mode
        // on, the wallet must still equal the one reported at home, as coins given here would be a
        // gain.
        EventConstants::IS_EVENT_MODE_ON = true;
        device.expectSoon("the hand-over", [] { return !MatchMakingDataAssign::instance->backButton->isActive(); });
        device.pause();
        EXPECT_EQ(wallet(), device.report["home"]);
    });
}

TEST_F(Absence, ClosingTheGameDuringTheHandOverRefundsTheFee) {
    const Reports closed = run(1, [](Device& device) {
        device.search(2);
        device.expectSoon("the fee", [&] { return wallet() != device.report["home"]; });
    });
    // The script is empty because launching again is enough: the home wallet of this run must
    // equal that of the first, which ended just after the fee was taken.
    const Reports reopened = run(1, [](Device&) {});
    EXPECT_EQ(reopened[0]["home"], closed[0]["home"]);
}

class Rejoins : public OnlineTest, public testing::WithParamInterface<bool> {};

TEST_P(Rejoins, AreCountedAndOneTooManyLosesTheMatch) {
    const bool newerLayer = GetParam();
    const int allowed = newerLayer ? 5 : 3;
    const Reports reports = run(2, [&](Device& device) {
        PhotonLauncher::USE_NEW_MULTIPLAYER = newerLayer;
        const auto look = [&](std::string_view view) {
            device.look(fmt::format("{}_{}", newerLayer ? "newer" : "older", view));
        };
        // The match has to stay undecided until the rejoins are used up, so serious play is put
        // off to turn 100.
        device.firstSeriousTurn = 100;
        device.sitDown(2);
        if (device.number == 0) {
            device.play([] { return platform::rooms().activePlayerCount() == 1; });
            device.wait(newerLayer ? 22 : 2);
            look("waiting");
            return device.finishMatch();
        }

        // Runs once more than allowed. With 5 allowed, the panel counts from 0/5 to 5/5 and the
        // sixth Retry loses the match; each round first asserts that the earlier ones did not.
        for (int rejoins = 0; rejoins <= allowed; ++rejoins) {
            ASSERT_FALSE(MatchStatus::instance->isWinLoseOccured);
            device.pause();
            device.resume();
            // The first absence is long enough for the other device to notice it, wait up to 22
            // seconds and look at its waiting screen. The later ones only have to raise the count.
            device.wait(rejoins == 0 ? 24 : 1);
            EXPECT_TRUE(device.shows(fmt::format("Attempts : {}/{}", rejoins, allowed)));
            look("disconnected");
            device.tap("Retry");
            device.wait(3);
        }
        EXPECT_TRUE(MatchStatus::instance->isWinLoseOccured);
        device.finishMatch();
    });
    expectSameBoards(reports);
    expectOneWinningSide(reports);
    EXPECT_TRUE(reports[0]["matches"][0]["won"].asBool());
}

INSTANTIATE_TEST_SUITE_P(NewerLayer, Rejoins, testing::Bool(), testing::PrintToStringParamName());

TEST_F(Absence, TheQuestionWhetherToLeaveBlocksNeitherTheReturnNorThePrize) {
    run(2, [](Device& device) {
        PhotonLauncher::USE_NEW_MULTIPLAYER = false;
        device.sitDown(2);
        if (device.number == 1) {
            device.pause();
            device.wait(3);
            device.resume();
            device.tapSoon("Retry");
            device.wait(5);
            return device.link().cut(forever);
        }
        // The question is opened twice. First the opponent returns behind it, and keeping on must
        // give the chat back; then the opponent is cut for good, and the win must take the
        // question away.
        device.tapSoon("Home");
        device.expectSoon("the return", [] { return MatchStatus::instance->isOpponentConnected; });
        device.tapSoon("KeepPlaying");
        device.wait(1);
        EXPECT_TRUE(device.canTap("OpenChat"));

        device.tapSoon("Home");
        device.expectSoon("the win", [] { return MatchStatus::instance->isWinLoseOccured; });
        EXPECT_FALSE(device.canTap("Leave"));
    });
}

TEST_F(Absence, ALonePlayerAmongThreeBotsPlaysOnAfterEveryPause) {
    run(1, [](Device& device) {
        device.firstSeriousTurn = 12;
        device.search(4);
        device.enterMatch();
        const MatchStatus& match = *MatchStatus::instance;
        const BoardCopy& copy = *BoardCopy::instance;
        const MatchOnlineTurns& online = *MatchOnlineTurns::instance;
        // Turns 2 to 9 make eight pauses, the number of retries expected below. That is more than
        // the five rejoins allowed at most between two devices, yet the match must still be
        // undecided.
        for (int turn = 2; turn < 10; ++turn) {
            // First at the start of four turns, then in the middle of four shots.
            device.play([&] { return copy.onlyTurnSyncCounter >= turn && online.isReadyToShootStriker == (turn < 6); });
            device.pause();
            device.wait(5);
            device.resume();
            device.wait(1);
        }
        ASSERT_FALSE(match.isWinLoseOccured);
        device.finishMatch();
        EXPECT_EQ(device.report["matches"][0]["retries"].asInt(), 8);
    });
}

TEST_F(Absence, TheBotsPlayOnWhileTheDeviceThatPlayedThemIsAway) {
    const Reports reports = run(2, [](Device& device) {
        device.link().setDelay(0.05, 0.05);
        device.firstSeriousTurn = 20;
        device.becomeVeteran();
        device.search(4);
        device.enterMatch();
        // The device in seat 0 is cut while seat 2 has the turn. At least nine turns must compare
        // equal afterwards, so a match that stalls soon after the cut does not pass.
        if (MatchSeats::current().userId == 0) {
            device.play([] { return MatchStatus::instance->whichUserIdHasTurn == 2; });
            device.link().cut(60);
        }
        device.finishMatch();
    });
    EXPECT_GT(expectSameBoards(reports), 8);
    expectOneWinningSide(reports);
}

TEST_F(Absence, ABotWaitsTenSecondsAndNoLonger) {
    run(1, [](Device& device) {
        device.search(2);
        device.enterMatch();
        const MatchStatus& match = *MatchStatus::instance;
        const BoardCopy& copy = *BoardCopy::instance;
        // Eight seconds away must leave the match open, which the assertion in the second round
        // confirms; eleven must lose it. Each pause comes three turns after the counter was read:
        // from turn 1, play goes on until turn 4.
        for (const float secondsAway : {8.0f, 11.0f}) {
            const int turn = copy.onlyTurnSyncCounter;
            device.play([&] { return copy.onlyTurnSyncCounter > turn + 2; });
            ASSERT_FALSE(match.isWinLoseOccured);
            device.pause();
            device.resume();
            device.wait(secondsAway);
            device.tap("Retry");
            device.wait(1);
        }
        EXPECT_TRUE(match.isWinLoseOccured);
        EXPECT_FALSE(MatchKind::didYouWonTheGame);
    });
}

} // namespace
} // namespace game
