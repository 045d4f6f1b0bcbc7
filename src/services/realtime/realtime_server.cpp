/*
 * Puts the room and voice servers behind one packet handler. Packets go to one of them by their
 * channel byte, and those of other channels are ignored; ticks and departures go to both.
 */
#include "services/realtime/realtime_server.h"

namespace services {

RealtimeServer::RealtimeServer(Outlet& outlet, const platform::Clock& clock, const std::string& key)
    : rooms_(outlet, clock, key), voice_(outlet, clock, key, [this](PeerId peer, const std::string& channel) {
          // Asks the room server for the peer's present room. rooms_ is declared before voice_, so
          // it outlives this callback.
          return !channel.empty() && rooms_.roomNameOf(peer) == channel;
      }) {}

void RealtimeServer::received(PeerId peer, std::string_view packet) {
    if (isOnChannel(packet, Channel::Rooms))
        rooms_.received(peer, packet);
    else if (isOnChannel(packet, Channel::Voice))
        voice_.received(peer, packet);
}

void RealtimeServer::peerGone(PeerId peer) {
    rooms_.peerGone(peer);
    voice_.peerGone(peer);
}

bool RealtimeServer::isAdmitted(PeerId peer) const {
    // One session is enough, so a peer with only rooms or only voice counts as admitted.
    return rooms_.isAdmitted(peer) || voice_.isAdmitted(peer);
}

void RealtimeServer::tick() {
    rooms_.tick();
    voice_.tick();
}

} // namespace services
