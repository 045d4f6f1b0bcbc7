// The backend as its players grow, each figure a ratio within the run, since the machine may be shared:
//
// - a mailbox poll against a profile read, at 1,000 and 20,000 profiles (target: at most 3 at 20,000);
// - a profile read with no device polling, and beside 100 devices that each poll once a second (target: at most 2);
// - a profile write that adds a device's balances by its ledger key against a profile read, at 100 and 100,000
//   profiles, each with two devices' keys (target: the same ratio at both);
// - sign-ups from new addresses, 64 at once, and a profile read beside them, before and after 100,000 addresses are
//   remembered (target: the same rate, and a read's median under 300 ms).
//
// Polls and reads go over HTTPS on loopback, as a device sends them. The sign-ups, each from an address of
// 127.0.0.0/8 of its own, come through the entry that the server calls with a connection's address,
// `Backend::answer(path, request, address)`: over 100,000 new connections they would take the run many minutes.

#include "host/common/curl_http.h"
#include "platform/clock.h"
#include "platform/temporary_folder.h"
#include "services/backend/backend.h"
#include "services/local_services.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using platform::Json;
using Clock = std::chrono::steady_clock;

const std::string gameScripts = "com/zyndar/api/client/";
constexpr int pollingDevices = 100;
constexpr int signUpsAtOnce = 64;
constexpr std::size_t rememberedAddresses = 100'000;

const platform::SystemClock& systemClock() {
    static const platform::SystemClock clock;
    return clock;
}

/// The services in a folder of their own, and a device that talks to them.
class Host {
public:
    Host() : services_(folder_.path(), systemClock(), {.backendWorkers = 64}) {}

    const platform::BuildSettings& keys() const { return services_.clientConfig().settings; }
    services::Backend& backend() { return services_.backend(); }

    Json request(Json body) const { return body.set("appId", 18).set("secretKey", keys().backendSecretKey); }

    /// A new player whose device holds `mailboxKey`, from `address` (none: from within this process).
    std::int64_t signUp(const std::string& mailboxKey, const std::string& address = {}) {
        const Json local = Json::object({{"playerName", "P"}, {"mailboxKey", mailboxKey}});
        const Json reply = backend().answer("/" + gameScripts + "profile/WelcomeAPIForCarrom.php",
                                            request(Json::object({{"userId", -1}, {"data", local}})), address);
        return reply["Data"]["Profile"]["Data"]["userId"].asLong(-1);
    }

    /// Players with the mailbox keys "key-0", "key-1", ... up to `count`.
    void growTo(int count) {
        for (; profiles_ < count; ++profiles_) {
            const std::int64_t user = signUp(fmt::format("key-{}", profiles_));
            if (profiles_ == 0)
                firstUser_ = user;
        }
    }
    /// As growTo, with two devices' ledgers on each profile.
    void growCountedTo(int count) {
        for (; profiles_ < count; ++profiles_) {
            const std::int64_t user = signUp(fmt::format("key-{}", profiles_));
            if (profiles_ == 0)
                firstUser_ = user;
            for (const char* device : {"A", "B"})
                backend().answer("/" + gameScripts + "profile/UpdateProfile.php",
                                 request(ledgerWrite(user, fmt::format("{}-{}", device, user), profiles_)));
        }
    }
    /// A device's write of its coins and level, with what its key has changed of the balances in all.
    static Json ledgerWrite(std::int64_t user, const std::string& key, std::int64_t coins) {
        const Json totals =
            Json::object({{"coins", coins}, {"diamonds", 0}, {"xp", 0}, {"playerTrophies", 0}, {"playerShields", 0}});
        return Json::object({{"userId", user},
                             {"coins", coins},
                             {"masterXpLevel", 1},
                             {"ledger", Json::object({{"key", key}, {"totals", totals}, {"held", totals}})}});
    }
    int profiles() const { return profiles_; }
    /// The profile that the reads read.
    std::int64_t firstUser() const { return firstUser_; }

private:
    platform::TemporaryFolder folder_;
    services::LocalServices services_;
    int profiles_ = 0;
    std::int64_t firstUser_ = -1;
};

/// A device's connection to the host.
class Device {
public:
    explicit Device(Host& host) : host_(host), http_(host.keys().certificate) {}

    /// How long the request took, in milliseconds; negative if it failed.
    double time(const std::string& script, const Json& body) {
        const auto start = Clock::now();
        const platform::WebCall call = http_.start({.method = platform::HttpMethod::Post,
                                                    .url = host_.keys().backendUrl + gameScripts + script,
                                                    .headers = {{"Content-Type", "application/json"}},
                                                    .body = host_.request(body).dump()});
        http_.settle();
        http_.poll();
        const double taken = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        return call.response().ok() && Json::parse(call.response().body)["Result"] == "OK" ? taken : -1;
    }
    double read() { return time("profile/GetProfile.php", Json::object({{"userId", host_.firstUser()}})); }
    double write(std::int64_t coins) {
        return time("profile/UpdateProfile.php",
                    Host::ledgerWrite(host_.firstUser(), fmt::format("A-{}", host_.firstUser()), coins));
    }
    double poll(int player) {
        return time("social/TakePushMessages.php", Json::object({{"key", fmt::format("key-{}", player)}}));
    }

private:
    Host& host_;
    host::CurlHttp http_;
};

double median(std::vector<double> times) {
    std::ranges::sort(times);
    return times.empty() ? 0 : times[times.size() / 2];
}

/// The median of `count` reads of one profile, or negative if one failed.
double medianRead(Device& device, int count) {
    std::vector<double> times;
    for (int read = 0; read < count; ++read)
        times.push_back(device.read());
    return std::ranges::min(times) < 0 ? -1 : median(times);
}

Host& growingHost() {
    static Host host;
    return host;
}

void pollAgainstRead(benchmark::State& state) {
    Host& host = growingHost();
    host.growTo(static_cast<int>(state.range(0)));
    Device device(host);
    device.read();
    std::vector<double> polls;
    std::vector<double> reads;
    for (auto _ : state) {
        for (int round = 0; round < 30; ++round) {
            polls.push_back(device.poll(round * 31 % host.profiles()));
            reads.push_back(device.read());
        }
    }
    if (std::ranges::min(polls) < 0 || std::ranges::min(reads) < 0)
        state.SkipWithError("a request failed");
    state.counters["poll_ms"] = median(polls);
    state.counters["read_ms"] = median(reads);
    state.counters["poll_per_read"] = median(polls) / median(reads);
}
BENCHMARK(pollAgainstRead)->Arg(1000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A write finds the profile's ledger of its key by the table's primary key, so it costs the same with any number of
/// players.
void ledgerWriteAgainstRead(benchmark::State& state) {
    static Host host;
    host.growCountedTo(static_cast<int>(state.range(0)));
    Device device(host);
    device.read();
    std::vector<double> writes;
    std::vector<double> reads;
    for (auto _ : state) {
        for (int round = 0; round < 30; ++round) {
            writes.push_back(device.write(round));
            reads.push_back(device.read());
        }
    }
    if (std::ranges::min(writes) < 0 || std::ranges::min(reads) < 0)
        state.SkipWithError("a request failed");
    state.counters["write_ms"] = median(writes);
    state.counters["read_ms"] = median(reads);
    state.counters["write_per_read"] = median(writes) / median(reads);
}
BENCHMARK(ledgerWriteAgainstRead)->Arg(100)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Devices that each poll once a second, from the start of their last poll, until they are told to stop.
class PollingDevices {
public:
    PollingDevices(Host& host, int count) {
        for (int device = 0; device < count; ++device)
            threads_.emplace_back([this, &host, device, count] { pollEverySecond(host, device, count); });
        while (started_ < count)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~PollingDevices() {
        stopping_ = true;
        for (std::thread& thread : threads_)
            thread.join();
    }
    int failures() const { return failures_; }

private:
    void pollEverySecond(Host& host, int device, int count) {
        Device polling(host);
        // Spread over the second, as devices that came at different times would be.
        std::this_thread::sleep_for(std::chrono::milliseconds(1000 * device / count));
        for (bool first = true; !stopping_; first = false) {
            const auto next = Clock::now() + std::chrono::seconds(1);
            failures_ += polling.poll(device) < 0;
            if (first)
                ++started_;
            while (!stopping_ && Clock::now() < next)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    std::vector<std::thread> threads_;
    std::atomic<int> started_ = 0;
    std::atomic<int> failures_ = 0;
    std::atomic<bool> stopping_ = false;
};

void readBesidePollingDevices(benchmark::State& state) {
    Host& host = growingHost();
    host.growTo(20000);
    Device device(host);
    device.read();
    for (auto _ : state) {
        const double alone = medianRead(device, 30);
        double beside = 0;
        {
            const PollingDevices polling(host, pollingDevices);
            beside = medianRead(device, 30);
            if (polling.failures() > 0)
                state.SkipWithError("a poll failed");
        }
        if (alone < 0 || beside < 0)
            state.SkipWithError("a read failed");
        state.counters["alone_ms"] = alone;
        state.counters["beside_ms"] = beside;
        state.counters["beside_per_alone"] = beside / alone;
    }
}
BENCHMARK(readBesidePollingDevices)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// New players from addresses that none used before, so many at once, and a device that reads meanwhile.
class SignUps {
public:
    explicit SignUps(Host& host) : host_(host) {}

    /// The next address of 127.0.0.0/8 that none used.
    std::string freshAddress() {
        const std::size_t n = ++addresses_;
        return fmt::format("127.{}.{}.{}", n >> 16 & 255, n >> 8 & 255, n & 255);
    }
    std::size_t addressesUsed() const { return addresses_; }

    struct Figures {
        double perSecond = 0;
        double readMedianMs = 0;
        int failures = 0;
    };

    Figures measure(int count) {
        std::vector<std::string> addresses;
        for (int signUp = 0; signUp < count; ++signUp)
            addresses.push_back(freshAddress());
        std::atomic<int> next = 0;
        std::atomic<int> failures = 0;
        std::atomic<bool> done = false;
        std::vector<double> reads;
        std::thread reader([&] {
            Device device(host_);
            while (!done)
                reads.push_back(device.read());
        });
        const auto start = Clock::now();
        std::vector<std::thread> threads;
        for (int thread = 0; thread < signUpsAtOnce; ++thread) {
            threads.emplace_back([&] {
                for (int own = next++; own < count; own = next++)
                    failures += host_.signUp("", addresses[own]) < 0;
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        done = true;
        reader.join();
        const bool readFailed = !reads.empty() && std::ranges::min(reads) < 0;
        return {count / seconds, median(reads), failures + (readFailed ? 1 : 0)};
    }

private:
    Host& host_;
    std::size_t addresses_ = 0;
};

void signUpsPastTheRememberedAddresses(benchmark::State& state) {
    Host host;
    host.growTo(1);
    SignUps signUps(host);
    for (auto _ : state) {
        const SignUps::Figures before = signUps.measure(1000);
        // Then until the map is full; the next sign-ups each bring one more address than it holds.
        while (signUps.addressesUsed() < rememberedAddresses)
            host.signUp("", signUps.freshAddress());
        const SignUps::Figures after = signUps.measure(1000);
        if (before.failures + after.failures > 0)
            state.SkipWithError("a sign-up or a read failed");
        state.counters["before_per_s"] = before.perSecond;
        state.counters["after_per_s"] = after.perSecond;
        state.counters["after_per_before"] = after.perSecond / before.perSecond;
        state.counters["read_before_ms"] = before.readMedianMs;
        state.counters["read_after_ms"] = after.readMedianMs;
    }
}
BENCHMARK(signUpsPastTheRememberedAddresses)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
