// A start of the backend on a file of 100,000 profiles of 1.5 KB, as a host's grows (target: under half a second at
// the median), and the look through those profiles for damage that follows it while the backend serves.
//
// The file is made once, in one transaction of our own, since 100,000 sign-ups would take the run minutes; each start
// then finds it cached, as a host's restart does.

#include "platform/build_settings.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "platform/temporary_folder.h"
#include "services/backend/backend.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int profiles = 100'000;
constexpr services::UserId firstUser = 101;

/// About 1.5 KB as stored: what a device sends, with a social id, a token and the analytics text that it carries.
std::string fieldsOf(int player) {
    return platform::Json::object({{"playerName", fmt::format("Player {}", player)},
                                   {"coins", 1000 + player},
                                   {"masterXpLevel", 3},
                                   {"masterXp", 120},
                                   {"fb_id", fmt::format("fb-{}", player)},
                                   {"android_notificaion_id", fmt::format("token-{:040}", player)},
                                   {"secretKeyDataDeletion", "0123456789abcdef01234567"},
                                   {"AnalyticsData", std::string(1200, 'a' + player % 26)}})
        .dump();
}

void fill(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    sqlite3_stmt* insert = nullptr;
    bool filled = sqlite3_open(file.c_str(), &connection) == SQLITE_OK &&
                  sqlite3_exec(connection, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
                  sqlite3_prepare_v2(connection, "INSERT INTO profiles (id, fields) VALUES (?, ?)", -1, &insert,
                                     nullptr) == SQLITE_OK;
    for (int player = 0; filled && player < profiles; ++player) {
        const std::string fields = fieldsOf(player);
        filled = sqlite3_bind_int64(insert, 1, firstUser + player) == SQLITE_OK &&
                 sqlite3_bind_text(insert, 2, fields.c_str(), static_cast<int>(fields.size()), SQLITE_TRANSIENT) ==
                     SQLITE_OK &&
                 sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
    }
    sqlite3_finalize(insert);
    filled = filled && sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(connection);
    if (!filled)
        throw std::runtime_error("the profiles could not be written");
}

double median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void startOnManyProfiles(benchmark::State& state) {
    const platform::SystemClock clock;
    const platform::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "backend.sqlite";
    {
        const services::Backend made(file, {}, firstUser, clock);
    }
    fill(file);
    std::vector<double> starts, looks;
    for (auto _ : state) {
        const auto begun = Clock::now();
        services::Backend backend(file, {}, firstUser, clock);
        const auto serving = Clock::now();
        backend.finishLookingForDamage();
        const auto looked = Clock::now();
        starts.push_back(std::chrono::duration<double>(serving - begun).count());
        looks.push_back(std::chrono::duration<double>(looked - serving).count());
    }
    state.counters["start_s"] = median(starts);
    state.counters["start_best_s"] = std::ranges::min(starts);
    state.counters["look_s"] = median(looks);
    state.counters["file_mb"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
}
BENCHMARK(startOnManyProfiles)->Iterations(7)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
