// Real requests to the local backend over HTTPS while other connections stay open and never say a word, each opened
// again as soon as the server closes it. Every request comes on a new connection, as from a device that starts, and
// the counters give the 50th and 99th percentiles and the slowest; the aim is a 99th under half a second with 1,000.

#include "host/common/curl_http.h"
#include "platform/clock.h"
#include "platform/temporary_folder.h"
#include "services/local_services.h"

#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

/// Both ends of every connection are in this process.
void raiseDescriptorLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

int connectTo(int port) {
    const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in server{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
    ::connect(connection, reinterpret_cast<const sockaddr*>(&server), sizeof server);
    return connection;
}

class QuietCrowd {
public:
    QuietCrowd(int port, int size)
        : thread_([port, size](const std::stop_token& stop) { keepOpen(port, size, stop); }) {}

private:
    static void keepOpen(int port, int size, const std::stop_token& stop) {
        std::vector<int> connections(static_cast<std::size_t>(size));
        std::ranges::generate(connections, [port] { return connectTo(port); });
        while (!stop.stop_requested()) {
            for (int& connection : connections) {
                char byte = 0;
                if (::recv(connection, &byte, 1, MSG_DONTWAIT) < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                    continue;
                ::close(connection);
                connection = connectTo(port);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::ranges::for_each(connections, ::close);
    }

    std::jthread thread_;
};

double percentile(std::vector<double> seconds, double share) {
    std::ranges::sort(seconds);
    return seconds[std::min(seconds.size() - 1, static_cast<std::size_t>(share * static_cast<double>(seconds.size())))];
}

void requestsBesideSilentConnections(benchmark::State& state) {
    raiseDescriptorLimit();
    const platform::TemporaryFolder folder;
    const platform::SystemClock clock;
    services::LocalServices running(folder.path(), clock, {.backendWorkers = 64});
    const platform::BuildSettings& keys = running.clientConfig().settings;
    const int port = std::stoi(keys.backendUrl.substr(keys.backendUrl.rfind(':') + 1));

    const QuietCrowd crowd(port, static_cast<int>(state.range(0)));
    // Long enough for the system to hand them over, and for the server to meet them.
    std::this_thread::sleep_for(std::chrono::seconds(3));

    std::vector<double> seconds;
    for (auto _ : state) {
        host::CurlHttp http(keys.certificate);
        const auto start = std::chrono::steady_clock::now();
        const platform::WebCall call = http.start({.method = platform::HttpMethod::Post,
                                                   .url = keys.backendUrl + "util/GetCountry.php",
                                                   .timeoutSeconds = 10});
        http.settle();
        http.poll();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!call.response().ok()) {
            state.SkipWithError(call.response().error.c_str());
            break;
        }
    }
    if (!seconds.empty()) {
        state.counters["p50_ms"] = 1000 * percentile(seconds, 0.5);
        state.counters["p99_ms"] = 1000 * percentile(seconds, 0.99);
        state.counters["max_ms"] = 1000 * percentile(seconds, 1);
    }
}

BENCHMARK(requestsBesideSilentConnections)
    ->ArgName("silent")
    ->Arg(0)
    ->Arg(1000)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
