#pragma once

#include "platform/data_folder.h"
#include "services/client_config.h"

#include <memory>

namespace platform {
class Clock;
class SimulatedClock;
} // namespace platform

namespace services {

class Backend;
class HttpsServer;
class RealtimeHost;

struct ServiceOptions {
    /// A name or an address. The services trust whoever reaches them, so anything but loopback needs a trusted network.
    std::string listenAddress = "127.0.0.1";
    /// The backend's threads kept ready for new connections; more start as they come.
    int backendWorkers = 8;
    /// Whether rooms and voice get a port. A lone device has them inside its own process instead.
    bool sharesRooms = false;
    /// For tests: so many devices and the services advance this clock together, a frame at a time.
    int lockstepDevices = 0;
    platform::SimulatedClock* lockstepClock = nullptr;
};

/// Runs every stand-in server, with its state in one folder:
///
///     identity.json   the keys and the certificate, made at the first start
///     backend.sqlite  profiles, documents, leaderboards, feedback, analytics
///     config.json     optional: settings that replace the backend's defaults
///     client.json     what a device needs; written last, when all is listening
///
/// Destroy a process's own HTTP client first: an open connection delays the shutdown by a second.
class LocalServices {
public:
    /// Throws std::runtime_error, with one clear line, if they cannot start. The clock must outlive them.
    LocalServices(const std::filesystem::path& folder, const platform::Clock& clock,
                  const ServiceOptions& options = {});
    ~LocalServices();

    const ClientConfig& clientConfig() const { return clientConfig_; }
    std::filesystem::path clientConfigFile() const { return folder_.path(ClientConfig::fileName); }
    Backend& backend() { return *backend_; }

private:
    void applyConfigFile();

    platform::DataFolder folder_;
    ClientConfig clientConfig_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<HttpsServer> httpsServer_;
    std::unique_ptr<RealtimeHost> realtimeHost_;
};

} // namespace services
