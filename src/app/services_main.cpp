// carrom-services: the stand-in servers on their own, for several devices to share.

#include "app/manual_page.h"
#include "app/parse_and_run.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "services/local_services.h"

#include <csignal>
#include <fmt/format.h>
#include <sys/resource.h>

namespace {

constexpr int sharedBackendWorkers = 64;

const app::ManualText manual{
    .description = {"Serves the backend, the rooms and the voice of Tarnwick to several copies of carrom, on this "
                    "machine or on a network. It writes client.json into its data folder: every player starts carrom "
                    "with --services and a copy of it.",
                    "Nothing proves who a player is, so whoever holds client.json can read or change any profile. "
                    "Serve only a network that you trust.",
                    "It stops on an interrupt or a termination signal."},
    .files = {{"client.json", "In the data folder: the addresses and keys that a client needs."},
              {"identity.json", "In the data folder: the services' certificate and keys, and the ports last taken."},
              {"backend.sqlite", "In the data folder: the players' profiles and everything else that the backend "
                                 "keeps."},
              {"config.json", "In the data folder, if it is there: settings that the backend reads at the start, such "
                              "as {\"useBots\": false}."}},
    .seeAlso = {"carrom"},
};

/// Blocked before any thread starts, so that only sigwait() ever sees them.
sigset_t blockStopSignals() {
    // A new thread inherits the signal mask of the one that starts it. A thread begun before this
    // call could still take the signal, whose default action ends the process without running any
    // destructor. The same set is returned for sigwait() to wait on.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// Every open connection takes a descriptor, and the usual soft limit of 1,024 is soon reached.
void raiseDescriptorLimit() {
    rlimit limit{};
    // A soft limit of 1,024 under a hard one of 4,096 becomes 4,096. If either call fails, the old
    // limit stays and the services start all the same.
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

int serveUntilStopped(const std::filesystem::path& folder, services::ServiceOptions options, std::int64_t start) {
    const sigset_t stopSignals = blockStopSignals();
    raiseDescriptorLimit();
    // Both clocks are declared before the services that use them, so they are destroyed after
    // them.
    const platform::SystemClock realClock;
    platform::SimulatedClock lockstepClock(start);
    // options is this function's own copy, so the pointer to a local clock does not get back to
    // main().
    options.lockstepClock = &lockstepClock;
    // The cast gives both branches a common base type, so the reference binds to one of the two
    // clocks themselves. Without --lockstep the real one is taken, and start has no effect on it.
    const platform::Clock& clock =
        options.lockstepDevices > 0 ? static_cast<const platform::Clock&>(lockstepClock) : realClock;
    const services::LocalServices running(folder, clock, options);
    // Printed only once the services have been constructed. The flush matters when the output is a
    // pipe: the line would otherwise sit in the buffer while the process sleeps in sigwait().
    fmt::print("Ready. Start each device with: carrom --services {}\n", running.clientConfigFile().string());
    std::fflush(stdout);

    int received = 0;
    // Either signal means the same, so its number is not looked at. Returning then destroys the
    // services before the clocks.
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder;
    services::ServiceOptions options{.backendWorkers = sharedBackendWorkers, .sharesRooms = true};

    CLI::App flags("Runs Tarnwick's backend, rooms and voice for several devices.", "carrom-services");
    flags.add_option("--data-dir", folder, "Keep the keys and the database here, and write client.json")
        ->type_name("DIR")
        ->required();
    flags
        .add_option("--listen", options.listenAddress,
                    "Listen on this address: anything but loopback needs a network that you trust")
        ->type_name("ADDRESS")
        ->capture_default_str();
    // The range starts at 1, so simulated time is either left out or has at least one driver to
    // step with.
    flags.add_option("--lockstep", options.lockstepDevices, "Run on simulated time, in step with N drivers")
        ->type_name("N")
        ->check(CLI::Range(1, 16));
    std::int64_t start = platform::SimulatedClock::defaultStart;
    flags.add_option("--start", start, "With --lockstep: begin the simulated time at this UTC time, in milliseconds")
        ->type_name("MILLISECONDS")
        ->check(CLI::PositiveNumber);
    flags.add_flag_callback("--verbose", [] { platform::setVerbose(true); }, "Log what the services do");
    flags.set_version_flag("--version", fmt::format("Tarnwick {}", TARNWICK_VERSION));
    app::addManualFlag(flags, manual, TARNWICK_VERSION);

    // The lambda captures by reference and runs after parsing, so it sees the values that the
    // flags have filled in.
    return app::parseAndRun(flags, argc, argv, [&] { return serveUntilStopped(folder, options, start); });
}
