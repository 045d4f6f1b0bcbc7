// carrom-services: the stand-in servers on their own, for several devices to share.

#include "app/parse_and_run.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "services/local_services.h"

#include <csignal>
#include <fmt/format.h>

namespace {

constexpr int sharedBackendWorkers = 64;

/// Blocked before any thread starts, so that only sigwait() ever sees them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int serveUntilStopped(const std::filesystem::path& folder, services::ServiceOptions options) {
    const sigset_t stopSignals = blockStopSignals();
    const platform::SystemClock realClock;
    platform::SimulatedClock lockstepClock;
    options.lockstepClock = &lockstepClock;
    const platform::Clock& clock =
        options.lockstepDevices > 0 ? static_cast<const platform::Clock&>(lockstepClock) : realClock;
    const services::LocalServices running(folder, clock, options);
    fmt::print("Ready. Start each device with: carrom --services {}\n", running.clientConfigFile().string());
    std::fflush(stdout);

    int received = 0;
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
    flags.add_option("--listen", options.listenAddress, "Anything but loopback needs a network that you trust")
        ->type_name("ADDRESS")
        ->capture_default_str();
    flags.add_option("--lockstep", options.lockstepDevices, "Run on simulated time, in step with N drivers")
        ->type_name("N")
        ->check(CLI::Range(1, 16));
    flags.add_flag_callback("--verbose", [] { platform::setVerbose(true); }, "Log what the services do");

    return app::parseAndRun(flags, argc, argv, [&] { return serveUntilStopped(folder, options); });
}
