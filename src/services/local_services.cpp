/*
 * Brings the servers up in the order of their needs, passing one identity through all the steps.
 * The identity supplies the keys and the ports to ask for again, and takes back the ports that
 * were really obtained. The database opens before the servers that use it, and the file for the
 * devices is written once the ports are known. A step that throws ends the start there.
 */
#include "services/local_services.h"

#include "services/backend/backend.h"
#include "services/backend/https_server.h"
#include "services/identity.h"
#include "services/realtime/realtime_host.h"

#include <fmt/format.h>
#include <unistd.h>

namespace services {

namespace {

constexpr std::string_view databaseFile = "backend.sqlite";
constexpr std::string_view configFile = "config.json";

/// What other machines call this one: "every address" is none that they could dial.
std::string advertisedHost(const std::string& listenAddress) {
    if (listenAddress != "0.0.0.0" && listenAddress != "::")
        return listenAddress;
    // The zeroed array and the size less one leave a terminating null even if the name is cut
    // short.
    char name[256] = {};
    return ::gethostname(name, sizeof name - 1) == 0 ? name : "localhost";
}

std::string baseUrl(const std::string& host, int port) {
    const bool isIpv6 = host.find(':') != std::string::npos;
    return isIpv6 ? fmt::format("https://[{}]:{}/", host, port) : fmt::format("https://{}:{}/", host, port);
}

} // namespace

LocalServices::LocalServices(const std::filesystem::path& folder, const platform::Clock& clock,
                             const ServiceOptions& options)
    : folder_(folder) {
    folder_.lock();
    Identity identity = Identity::loadOrMake(folder_);
    ClientConfig& client = identity.client;
    client.host = advertisedHost(options.listenAddress);
    // Also replaces a good certificate when the host changes, for instance after listening on
    // another address. Devices get the new one through the client file.
    if (!identity.certificate.covers(client.host))
        identity.certificate = Certificate::make(client.host);
    client.settings.certificate = identity.certificate.pem;

    // A link to no file is no new database: the backend refuses it.
    std::error_code error;
    const bool isNewDatabase =
        !std::filesystem::exists(std::filesystem::symlink_status(folder_.path(databaseFile), error));
    if (isNewDatabase) {
        // Saved before the backend creates the file. If the start fails in between, a block of
        // user ids is skipped, but none is issued twice.
        ++identity.databasesMade;
        identity.save(folder_);
    }
    backend_ = std::make_unique<Backend>(folder_.path(databaseFile), client.settings, identity.firstUserId(), clock);
    // Comes before the HTTPS server exists, so no request meets the defaults.
    applyConfigFile();
    httpsServer_ = std::make_unique<HttpsServer>(*backend_, identity.certificate, options.listenAddress,
                                                 identity.backendPort, options.backendWorkers);
    identity.backendPort = httpsServer_->port();
    client.settings.backendUrl = client.settings.analyticsUrl = baseUrl(client.host, identity.backendPort);
    if (options.sharesRooms) {
        realtimeHost_ = std::make_unique<RealtimeHost>(options.listenAddress, client.roomPort, clock, client.roomKey(),
                                                       Lockstep{options.lockstepDevices, options.lockstepClock});
    }
    // Without shared rooms the stored port becomes 0, so an earlier room port is not asked for
    // again.
    client.roomPort = realtimeHost_ ? realtimeHost_->port() : 0;

    identity.save(folder_);
    clientConfig_ = client;
    folder_.write(ClientConfig::fileName, clientConfig_.toJson().dump(2));
}

// Defined here because the header only declares the servers' types. Members go in reverse order,
// so the HTTPS server is gone before the backend it refers to.
LocalServices::~LocalServices() = default;

void LocalServices::applyConfigFile() {
    const std::optional<std::string> text = folder_.read(configFile);
    if (!text)
        return;
    const Json changes = Json::parse(*text);
    if (!changes.isObject())
        throw std::runtime_error(folder_.path(configFile).string() + " is not a JSON object");
    backend_->configure(changes);
}

} // namespace services
