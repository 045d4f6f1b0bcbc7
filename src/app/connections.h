#pragma once

#include "app/facility_set.h"
#include "app/launch_options.h"

namespace host {
class CurlHttp;
class Host;
} // namespace host

namespace services {
class FaultyLink;
class LocalServices;
class RealtimeConnection;
class RecordedSharing;
class TestStore;
struct ClientConfig;
} // namespace services

namespace app {

struct AdStandIns;

/// The game's outside world: this is the one place that chooses what stands behind each service.
class Connections {
public:
    Connections(const LaunchOptions& options, host::Host& host);

    /// Under simulated time, every frame, paused or not: waits for all that is in flight locally.
    void settle();
    /// Hands the game the answers that have arrived.
    void poll();

    /// Pulls or plugs the device's cable. An offline launch has none.
    void setNetworkOn(bool on);

    /// Null unless this process runs the services itself.
    services::LocalServices* localServices() const { return localServices_; }
    /// The link to rooms and voice, which a test may delay or cut.
    services::FaultyLink& realtimeLink() const;
    const AdStandIns& ads() const { return *ads_; }
    services::TestStore& store() const { return *store_; }

private:
    services::ClientConfig findServices(const LaunchOptions& options);
    void connectBackend(const services::ClientConfig& config);
    void connectRealtime(const services::ClientConfig& config, std::optional<int> lockstepDevice);
    void addStandIns();

    host::Host& host_;
    bool offline_;
    FacilitySet facilities_;
    services::LocalServices* localServices_ = nullptr;
    host::CurlHttp* http_ = nullptr;
    services::RealtimeConnection* realtime_ = nullptr;
    AdStandIns* ads_ = nullptr;
    services::TestStore* store_ = nullptr;
    services::RecordedSharing* sharing_ = nullptr;
};

} // namespace app
