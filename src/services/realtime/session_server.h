#pragma once

#include "platform/clock.h"
#include "services/realtime/link.h"

#include <map>
#include <string>

namespace services {

/// The server's half of ClientSession. A service derives from it and sees only admitted peers and whole messages.
class SessionServer : public PacketHandler {
public:
    SessionServer(Outlet& outlet, Channel channel, const platform::Clock& clock, std::string key);

    void received(PeerId peer, std::string_view packet) override;
    void peerGone(PeerId peer) override;
    void tick() override;
    bool isAdmitted(PeerId peer) const override { return sessions_.contains(peer); }

protected:
    virtual void handle(PeerId peer, Message message) = 0;
    virtual void sessionEnded(PeerId peer) = 0;

    template <class Operation>
    void send(PeerId peer, Operation operation, platform::RoomValues fields = {}) {
        transmit(peer, static_cast<std::uint8_t>(operation), std::move(fields));
    }
    /// Says goodbye to the peer and calls sessionEnded.
    void drop(PeerId peer);
    /// In seconds, and never 0, which devices read as "unknown".
    double now() const { return clock_.monotonicSeconds() + 1; }

private:
    struct Session {
        std::uint32_t id = 0;
        std::uint32_t sent = 0;
        std::uint32_t received = 1;
        double timeout = 0;
        double lastHeard = 0;
        double allowanceStart = 0;
        std::size_t allowanceUsed = 0;
    };

    void transmit(PeerId peer, std::uint8_t operation, platform::RoomValues fields);
    void admit(PeerId peer, const Message& hello);
    bool withinAllowance(Session& session, std::size_t packetSize) const;

    Outlet& outlet_;
    Channel channel_;
    const platform::Clock& clock_;
    std::string key_;
    std::map<PeerId, Session> sessions_;
    double lastTick_ = 0;
};

} // namespace services
