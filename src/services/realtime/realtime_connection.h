#pragma once

#include "platform/polled.h"
#include "services/realtime/faulty_link.h"
#include "services/realtime/local_network.h"
#include "services/rooms/room_client.h"
#include "services/voice/voice_client.h"

#include <memory>
#include <optional>

namespace services {

struct ClientConfig;

/// All of a device's realtime services, over one link.
class RealtimeConnection final : public platform::Polled {
public:
    /// A configuration that names no room server gives the device one of its own, where it meets only bots.
    /// `lockstepDevice` is its number at a server that runs in lockstep.
    RealtimeConnection(const ClientConfig& config, const platform::Clock& clock, std::optional<int> lockstepDevice);

    void poll() override;
    void settle() override { link_.settle(); }

    RoomClient& rooms() { return rooms_; }
    VoiceClient& voice() { return voice_; }
    FaultyLink& link() { return link_; }

private:
    std::unique_ptr<LocalNetwork> ownServer_;
    std::unique_ptr<Link> remoteLink_;
    FaultyLink link_;
    RoomClient rooms_;
    VoiceClient voice_;
};

} // namespace services
