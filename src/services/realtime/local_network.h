#pragma once

#include "services/realtime/realtime_server.h"

#include <deque>

namespace services {

/// A realtime server inside this process, reached without sockets.
class LocalNetwork final : private Outlet {
public:
    LocalNetwork(const platform::Clock& clock, const std::string& key) : server_(*this, clock, key) {}

    /// A new device's link. It lives as long as the network.
    Link& addLink();
    /// Lets the server act on all that was sent since the last call.
    void poll();

private:
    class End final : public Link {
    public:
        void send(std::string packet) override { outgoing.push_back(std::move(packet)); }
        std::optional<std::string> receive(Channel channel) override { return incoming.take(channel); }

        std::deque<std::string> outgoing;
        Inbox incoming;
    };

    void send(PeerId peer, std::string packet) override;

    std::deque<End> ends_;
    RealtimeServer server_;
};

} // namespace services
