// How long the room server takes to relay a message while many rooms are in play, over loopback.

#include "services/realtime/realtime_host.h"
#include "services/rooms/room_client.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <thread>

namespace {

using namespace platform;
using namespace services;

constexpr const char* key = "bench";
/// Twice what a player who is aiming sends.
constexpr double messagesPerSecond = 20;
constexpr double secondsOfPlay = 5;

struct Player : RoomListener {
    Player(std::uint16_t port, const Clock& itsClock, std::vector<double>& sharedDelays)
        : link("127.0.0.1", port), rooms(link, itsClock, key), clock(itsClock), delays(sharedDelays) {
        rooms.setListener(this);
    }
    void onEvent(const RoomEvent& event) override {
        delays.push_back(clock.monotonicSeconds() - *valueAt<double>(event.content, 0));
        --onTheWay;
    }

    EnetLink link;
    RoomClient rooms;
    const Clock& clock;
    std::vector<double>& delays;
    double nextMessage = 0;
    int onTheWay = 0; ///< messages to this player
};

/// They arrive spread over a second, as people do. All in the same instant, their heartbeats would come in bursts.
void seatInPairs(std::deque<Player>& players, const Clock& clock) {
    const double start = clock.monotonicSeconds();
    while (!std::ranges::all_of(players, [](const Player& each) { return each.rooms.activePlayerCount() == 2; })) {
        for (int index = 0; Player & player : players) {
            if (clock.monotonicSeconds() - start >= index / double(players.size()))
                player.rooms.connect("1");
            player.rooms.joinOrCreateRoom(std::to_string(index++ / 2), {});
            player.rooms.poll();
        }
    }
}

// One thread plays every device. It polls those that send or await a message, so that a delay is the relay's and not
// the time to go round all the others.
void Relay(benchmark::State& state) {
    const SystemClock clock;
    // Every player comes from loopback here.
    const RealtimeHost host("127.0.0.1", 0, clock, key, {}, 1024);
    std::vector<double> delays;
    std::deque<Player> players;
    for (int count = 0; count < 2 * state.range(0); ++count)
        players.emplace_back(host.port(), clock, delays);
    seatInPairs(players, clock);

    for (auto _ : state) {
        const double start = clock.monotonicSeconds();
        for (double index = 0; Player & player : players)
            player.nextMessage = start + index++ / double(players.size()) / messagesPerSecond;
        while (clock.monotonicSeconds() < start + secondsOfPlay) {
            for (std::size_t index = 0; index < players.size(); ++index) {
                Player& player = players[index];
                if (const double now = clock.monotonicSeconds(); now >= player.nextMessage) {
                    player.rooms.raiseEvent(1, {now, std::vector<std::uint8_t>(200)}, Receivers::Others);
                    player.nextMessage += 1 / messagesPerSecond;
                    ++players[index ^ 1].onTheWay;
                    player.rooms.poll();
                } else if (player.onTheWay > 0) {
                    player.rooms.poll();
                }
            }
            // Spinning would keep the server's thread waiting whenever it wakes on this core.
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    }

    std::ranges::sort(delays);
    state.counters["relayed"] = double(delays.size());
    state.counters["median_ms"] = 1000 * delays[delays.size() / 2];
    state.counters["p99_ms"] = 1000 * delays[delays.size() * 99 / 100];
}
BENCHMARK(Relay)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
