#include "flows/online/online_test.h"

#include "engine/errors.h"
#include "platform/data_folder.h"
#include "support/child_process.h"

#include <fmt/ranges.h>

#include <fstream>

namespace game {

using platform::Json;

OnlineTest::Reports OnlineTest::run(int devices, const Script& script, std::uint64_t seed) {
    std::optional<support::ChildProcess> services;
    if (devices > 1 || beforeDevices) {
        std::vector<std::string> flags{"--data-dir", folder() / "services", "--lockstep", std::to_string(devices)};
        if (servicesStart)
            flags.insert(flags.end(), {"--start", std::to_string(*servicesStart)});
        services.emplace(support::builtProgram("carrom-services"), std::move(flags),
                         support::ChildProcess::Streams::Piped);
        EXPECT_THAT(services->readLine().value_or(""), testing::StartsWith("Ready"));
        if (beforeDevices)
            beforeDevices(folder() / "services" / "client.json");
    }
    const auto reportFile = [&](int number) { return folder() / fmt::format("report-{}.json", number); };

    support::inOwnProcesses(devices, [&](int number) {
        SCOPED_TRACE(fmt::format("device {}", number));
        app::LaunchOptions options{.dataFolder = folder() / std::to_string(number), .seed = seed * 16 + number};
        if (number < std::ssize(windows))
            options.size = windows[number];
        if (services) {
            options.servicesFile = folder() / "services" / "client.json";
            options.lockstepDevice = number;
        }
        Device device(number);
        device.start(std::move(options));
        script(device);
        std::ofstream(reportFile(number)) << device.report.dump();
        EXPECT_TRUE(device.close());
        EXPECT_THAT(engine::recordedErrors(), testing::IsEmpty());
    });

    Reports reports;
    for (int number = 0; number < devices; ++number)
        reports.push_back(Json::parse(platform::readFile(reportFile(number)).value_or("")));
    return reports;
}

int OnlineTest::expectSameBoards(const Reports& reports, int match) {
    std::map<int, std::vector<std::string>> byTurn;
    for (const Json& report : reports) {
        for (const auto& [turn, board] : report["matches"][match]["boards"].members())
            byTurn[std::stoi(turn)].push_back(board.asString());
    }
    int compared = 0;
    for (const auto& [turn, boards] : byTurn) {
        if (std::ranges::count(boards, boards.front()) != std::ssize(boards)) {
            ADD_FAILURE() << "the boards differ in turn " << turn << " of match " << match << ":\n"
                          << fmt::to_string(fmt::join(boards, "\n"));
            break;
        }
        compared += boards.size() > 1;
    }
    return compared;
}

void OnlineTest::expectOneWinningSide(const Reports& reports, int match) {
    const auto winningSide = [&](const Json& report) {
        const Json& played = report["matches"][match];
        return (played["seat"].asInt() + !played["won"].asBool()) % 2;
    };
    for (const Json& report : reports)
        EXPECT_EQ(winningSide(report), winningSide(reports.front())) << "in match " << match;
}

} // namespace game
