/*
 * Builds a device's realtime clients over one link, which leads to a server in this process if the
 * port is 0 and over the network otherwise. The clients talk to the FaultyLink, which wraps the
 * actual transport, so members must be constructed in that order.
 */
#include "services/realtime/realtime_connection.h"

#include "services/client_config.h"
#include "services/realtime/lockstep.h"

namespace services {
namespace {

std::unique_ptr<Link> linkTo(const ClientConfig& config, std::optional<int> lockstepDevice) {
    const auto port = static_cast<std::uint16_t>(config.roomPort);
    if (port == 0)
        return nullptr;
    if (lockstepDevice)
        return std::make_unique<LockstepLink>(config.host, port, *lockstepDevice);
    return std::make_unique<EnetLink>(config.host, port);
}

} // namespace

// The lockstep number also seeds the faulty link, so a repeated run draws the same jitter.
RealtimeConnection::RealtimeConnection(const ClientConfig& config, const platform::Clock& clock,
                                       std::optional<int> lockstepDevice)
    : ownServer_(config.roomPort == 0 ? std::make_unique<LocalNetwork>(clock, config.roomKey()) : nullptr),
      remoteLink_(linkTo(config, lockstepDevice)),
      link_(ownServer_ ? ownServer_->addLink() : *remoteLink_, clock, lockstepDevice.value_or(0)),
      rooms_(link_, clock, config.roomKey()),
      voice_(link_, clock, config.roomKey()) {}

void RealtimeConnection::poll() {
    // The own server goes first, so the clients can find its answers within the same poll.
    if (ownServer_)
        ownServer_->poll();
    rooms_.poll();
    voice_.poll();
}

} // namespace services
