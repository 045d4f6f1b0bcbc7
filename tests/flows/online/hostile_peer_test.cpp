#include "flows/online/online_test.h"

#include "app/driver/match_play.h"
#include "engine/errors.h"
#include "engine/ui/button.h"
#include "game/core/match_seats.h"
#include "game/core/match_status.h"
#include "game/match/facets/online_turns.h"
#include "game/match/match_messages.h"
#include "game/online/bots_helper.h"
#include "game/online/multiplyer_handling.h"
#include "game/online/photon_launcher.h"
#include "game/online/resync_payloads.h"
#include "game/online/room_actors.h"
#include "game/physics/board_copy.h"
#include "platform/compression.h"
#include "platform/random.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace game {
namespace {

using platform::Json;
using platform::rooms;
using Bytes = std::vector<std::uint8_t>;

constexpr int victim = 0;
constexpr int entryFee = 200;

/// Makes messages of the right names and mostly the right shapes, from real payloads that it damages.
class Fuzzer {
public:
    explicit Fuzzer(std::uint64_t seed) : random_(seed) {}

    void sendOne() {
        const int seat = MatchSeats::current().userId;
        const int counter = MatchOnlineTurns::instance->roomLayer().syncCounter + random_.range(0, 2);
        switch (random_.range(0, 3)) {
        case 0: {
            const auto& [name, shape] = pick(calls);
            return rooms().call(name, values(shape), Receivers::Others);
        }
        case 1: return rooms().raiseEvent(std::uint8_t(random_.range(0, 12)), values(pick(events)), Receivers::Others);
        default: {
            const auto& [name, shape] = pick(namedEvents);
            RoomValues content{name, seat, counter, random_.range(0, 2) == 0};
            std::ranges::copy(values(shape), std::back_inserter(content));
            return rooms().raiseEvent(std::uint8_t(random_.range(12, 15)), content, Receivers::Others);
        }
        }
    }

private:
    using Shaped = std::pair<const char*, const char*>;
    // A shape's letters: byte, int, float, double, flag (?), text, vector, payload, and the payload's checksum.
    static constexpr Shaped calls[] = {
        {"gameStartReceived", "i"},
        {"strikerPosRPC", "v?"},
        {"dataReceivedAgain", "pc"},
        {"sendShootAgainReceived", "pc"},
        {"allStop", "bi"},
        {"stopRequestAgain", "ii"},
        {"callStopTimer", "ii"},
        {"resendAddTurnRequestRPC", "i"},
        {"requestData", "bi?"},
        {"syncTimerNewImpTwoPlayers", "fdf"},
        {"rematchRPC", "b"},
        {"chatMessageReceived", "bbt"},
        {"twoPlayersGameSyncRPC", "p"},
        {"twoPlayersGameSync", ""},
        {"sendShootAgain", ""},
    };
    static constexpr Shaped namedEvents[] = {
        {"shootCalledRPC", "p?"}, {"strikerStretchRPC", "p"}, {"syncStrikerPositionIfOverlap", "v"},
        {"reconnect", "p"},       {"syncTimer", "df"},        {"callGameStartEvent", "df"},
        {"vivoxEnableRes", "b"},  {"allStopped", ""},         {"timeOver", ""},
    };
    static constexpr const char* events[] = {"pc", "pc", "v", "bbt", "b", ""};

    template <class List>
    auto pick(const List& list) -> std::remove_cvref_t<decltype(*std::begin(list))> {
        return std::begin(list)[random_.range(0, int(std::size(list)))];
    }

    float number() { return pick(std::array{0.0f, 0.5f, -1.0f, 20.0f, 900.0f, 1e30f, INFINITY, NAN}); }
    int integer() {
        constexpr int most = std::numeric_limits<int>::max();
        return pick(std::array{0, 1, 2, 3, 4, -1, MatchStatus::instance->turnSyncCounter, most, -most - 1});
    }

    Bytes payload() {
        constexpr auto format = platform::Compression::RawDeflate;
        const Bytes shot = MatchOnlineTurns::instance->lastDataSentNew;
        const Bytes real = pick(std::array{
            shot, shot, StrikerStretchPayload::write({number(), number(), true, false}),
            TurnRequestPayload::write({integer(), BoardCopy::instance->onlyTurnSyncCounter, number(), number(), {}}),
            TwoPlayerSyncPayload{shot, 1, integer(), true, number(), number(), number(), integer(), 1}.write()});
        std::string plain = platform::decompress(std::string(real.begin(), real.end()), format).value_or("?");
        switch (random_.range(0, 30) / 6) {
        case 0: plain.resize(random_.range(0, int(plain.size()))); break;
        case 1: plain.append(random_.range(0, 40) == 0 ? 8 << 20 : 1000, '\0'); break;
        case 2: break;
        default:
            for (int damage = random_.range(1, 4); damage > 0; --damage)
                plain[random_.range(0, int(plain.size()))] = char(random_.bits());
        }
        const std::string packed = platform::compress(plain, format);
        return {packed.begin(), packed.end()};
    }

    RoomValues values(std::string_view shape) {
        RoomValues made;
        Bytes last;
        for (char letter : shape) {
            switch (random_.range(0, 20) == 0 ? pick(std::string_view("bifd?tvp")) : letter) {
            case 'b': made.emplace_back(std::uint8_t(integer())); break;
            case 'i': made.emplace_back(integer()); break;
            case 'f': made.emplace_back(number()); break;
            case 'd': made.emplace_back(double{number()}); break;
            case '?': made.emplace_back(random_.range(0, 2) == 0); break;
            case 't':
                made.emplace_back(pick(std::array<std::string, 3>{"Sad", "<size=900>", std::string(9000, 'W')}));
                break;
            case 'v': made.emplace_back(Vec3(number(), number(), number())); break;
            case 'p': made.emplace_back(last = payload()); break;
            default: made.emplace_back(MatchOnlineTurns::ComputeChecksum(last));
            }
        }
        return made;
    }

    platform::Random random_;
};

using HostilePeer = OnlineTest;

TEST_F(HostilePeer, ForgedAndRepeatedCardsSeatAndChargeOnce) {
    const Reports reports = run(2, [](Device& device) {
        device.becomeVeteran();
        const auto forge = [](int actor, bool isBot) {
            StrikerData card;
            card.actorId = actor;
            card.playerName = "Forged";
            card.additionalData = PlayerCardRecord{.isBot = isBot}.write();
            rooms().call("strikerDataReceived", card.toArguments(), Receivers::Others);
        };
        if (device.number != victim) {
            roomSignals().joinedRoom.connect(*PhotonLauncher::instance, [&] {
                forge(1, false);
                forge(2, true);
                forge(3, true);
                forge(3, false);
            });
        }
        device.search(2);
        while (device.number != victim && device.scene() == "MainMenu") {
            if (rooms().inRoom() && PhotonLauncher::instance->getStrikerData(2)) {
                forge(2, false);
                rooms().call("sendStrikerData", {}, Receivers::Others);
            }
            device.wait(0.2f);
        }
        device.enterMatch();
        EXPECT_FALSE(device.shows("Forged"));
        EXPECT_FALSE(BotsHelper::isBotPresent());
        EXPECT_EQ(RoomActors::current().actorMappingList.size(), 2u);
        EXPECT_EQ(wallet()["coins"].asInt(), device.report["home"]["coins"].asInt() - entryFee);
        device.wait(1);
    });
}

TEST_F(HostilePeer, CannotSpeakForAnotherSeat) {
    run(2, [](Device& device) {
        device.becomeVeteran();
        device.search(2);
        device.enterMatch();
        device.wait(5);
        const int other = 1 - MatchSeats::current().userId;
        if (device.number != victim) {
            rooms().call("userLeftTheGame", {other}, Receivers::Others);
            rooms().raiseEvent(12, {"allStopped", other, 0, false}, Receivers::Others);
        }
        device.wait(1);
        EXPECT_FALSE(MatchStatus::instance->isWinLoseOccured);
        EXPECT_FALSE(
            MatchOnlineTurns::instance->roomLayer().isUserEventsCame("allStopped", MatchSeats::current().userId, 0));

        device.finishMatch();
        const Json settled = wallet();
        for (int seat = 0; seat < 2 && device.number != victim; ++seat)
            rooms().call("rematchRPC", {std::uint8_t(seat)}, Receivers::Others);
        device.wait(6);
        EXPECT_EQ(wallet(), settled);
        EXPECT_TRUE(MatchStatus::instance->isWinLoseOccured);
    });
}

TEST_F(HostilePeer, CannotHoldItsVictimInARematchThatNeverStarts) {
    run(2, [](Device& device) {
        device.becomeVeteran();
        device.search(2);
        device.enterMatch();
        device.finishMatch();
        if (device.number == victim) {
            device.tap(app::rematchButton());
            device.wait(12);
            return device.leaveMatch();
        }
        rooms().call("rematchRPC", {std::uint8_t(MatchSeats::current().userId)}, Receivers::Others);
        for (int frame = 0; frame < 40 * 60; ++frame, device.runFrames())
            rooms().setRoomProperty("winlost", 0);
    });
}

class FuzzingPeer : public OnlineTest, public testing::WithParamInterface<int> {};

TEST_P(FuzzingPeer, CrashesNothingAndCostsOneFeeAtMost) {
    const int seed = GetParam();
    const auto script = [&](Device& device) {
        PhotonLauncher::USE_NEW_MULTIPLAYER = seed % 3 == 0;
        device.becomeVeteran();
        device.search(seed % 3 == 2 ? 4 : 2);
        device.enterMatch();
        device.play([] { return BoardCopy::instance->onlyTurnSyncCounter > 6; });

        Fuzzer fuzzer(seed);
        const float end = frameTime().now + 40;
        std::clock_t longestStep = 0;
        for (std::clock_t last = std::clock(); frameTime().now < end; device.runFrames()) {
            const std::clock_t now = std::clock();
            longestStep = std::max(longestStep, now - std::exchange(last, now));
            if (device.number == 1)
                fuzzer.sendOne();
        }
        if (device.number == 1)
            return clearRecordedErrors();

        EXPECT_LT(longestStep, CLOCKS_PER_SEC) << "a frame froze";
        device.leaveMatch();
        EXPECT_GE(wallet()["coins"].asInt(), device.report["home"]["coins"].asInt() - entryFee);
    };
    run(seed % 3 == 2 ? 4 : 2, script, seed);
}

INSTANTIATE_TEST_SUITE_P(Seeded, FuzzingPeer,
                         testing::Range(0, std::getenv("FUZZ_SEEDS") ? std::atoi(std::getenv("FUZZ_SEEDS")) : 3),
                         testing::PrintToStringParamName());

} // namespace
} // namespace game
