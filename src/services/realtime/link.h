// The transport under the realtime services. It keeps packets in order; if it loses any, the sessions notice.
#pragma once

#include "services/realtime/message.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace services {

/// A device's end.
class Link {
public:
    virtual ~Link() = default;

    virtual void send(std::string packet) = 0;
    /// The oldest packet that has arrived on the channel. Never blocks.
    virtual std::optional<std::string> receive(Channel channel) = 0;
    /// A new session is about to begin.
    virtual void renew() {}
    /// Under simulated time, once a frame: blocks until the server has answered all that was sent.
    virtual void settle() {}
};

/// Packets that have arrived, sorted by channel.
class Inbox {
public:
    void put(std::string packet);
    std::optional<std::string> take(Channel channel);

private:
    std::map<Channel, std::deque<std::string>> packets_;
};

using PeerId = std::uint32_t;

/// The server's way to its devices.
class Outlet {
public:
    virtual ~Outlet() = default;
    virtual void send(PeerId peer, std::string packet) = 0;
};

/// What a transport feeds on the server's side.
class PacketHandler {
public:
    virtual ~PacketHandler() = default;

    virtual void received(PeerId peer, std::string_view packet) = 0;
    virtual void peerGone(PeerId peer) = 0;
    /// After each batch of packets, and regularly when none come.
    virtual void tick() = 0;
    /// Whether the peer has shown that it belongs, as by a valid hello. A transport drops a newcomer that has not
    /// done so soon after it connected, so that silent peers cannot hold its slots.
    virtual bool isAdmitted(PeerId peer) const = 0;
};

} // namespace services
