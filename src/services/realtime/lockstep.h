// Several devices and their server, each in its own process, advancing one simulated frame at a time.
// A frame's packets are handled in the order of the devices' numbers, so a run repeats from its seeds.
#pragma once

#include "platform/clock.h"
#include "services/realtime/enet_transport.h"

#include <map>
#include <string>
#include <vector>

namespace services {

class LockstepLink final : public Link {
public:
    /// `device` counts from 0 and is this device's alone.
    LockstepLink(std::string hostName, std::uint16_t port, int device);

    void send(std::string packet) override;
    std::optional<std::string> receive(Channel channel) override { return incoming_.take(channel); }
    /// Ends this device's frame and waits for everybody else's. Throws if the server has gone.
    void settle() override;

private:
    EnetLink link_;
    int device_;
    platform::RoomValues outgoing_;
    Inbox incoming_;
};

/// Stands between a listener and the server behind it, for which it is the outlet.
class LockstepGate final : public PacketHandler, public Outlet {
public:
    LockstepGate(Outlet& listener, platform::SimulatedClock& clock, int devices, double frameSeconds);

    void setServer(PacketHandler& server) { server_ = &server; }
    /// Every device has come and gone again.
    bool isFinished() const;

    void received(PeerId peer, std::string_view packet) override;
    void peerGone(PeerId peer) override;
    void tick() override;
    /// Each device's first frame names it.
    bool isAdmitted(PeerId peer) const override;
    void send(PeerId device, std::string packet) override;

private:
    struct Device {
        std::optional<PeerId> peer;
        std::optional<platform::RoomValues> frame;
        platform::RoomValues answers;
        bool gone = false;
    };

    Outlet& listener_;
    platform::SimulatedClock& clock_;
    double frameSeconds_;
    PacketHandler* server_ = nullptr;
    std::vector<Device> devices_;
};

} // namespace services
