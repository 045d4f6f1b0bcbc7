#pragma once

#include "services/rooms/room_server.h"
#include "services/voice/voice_server.h"

namespace services {

/// Rooms and voice behind one address. A voice channel is open to the players of the room of that name.
class RealtimeServer final : public PacketHandler {
public:
    RealtimeServer(Outlet& outlet, const platform::Clock& clock, const std::string& key);

    void received(PeerId peer, std::string_view packet) override;
    void peerGone(PeerId peer) override;
    void tick() override;
    bool isAdmitted(PeerId peer) const override;

private:
    RoomServer rooms_;
    VoiceServer voice_;
};

} // namespace services
