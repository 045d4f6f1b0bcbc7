/*
 * Declares the voice relay, whose owner decides through a function who may join which channel.
 */
#pragma once

#include "services/realtime/session_server.h"

#include <functional>
#include <map>
#include <string>

namespace services {

/// Relays each speaker's sound to the other members of its channel.
class VoiceServer final : public SessionServer {
public:
    using Doorman = std::function<bool(PeerId peer, const std::string& channel)>;

    VoiceServer(Outlet& outlet, const platform::Clock& clock, std::string key, Doorman mayJoin);

private:
    void handle(PeerId peer, Message message) override;
    // Without this the channel would keep a member that has gone.
    void sessionEnded(PeerId peer) override { leave(peer); }

    void join(PeerId peer, const std::string& channel);
    void leave(PeerId peer);
    void relay(PeerId speaker, const platform::RoomValues& fields);

    // Must hold a function, as calling an empty std::function throws.
    Doorman mayJoin_;
    // A peer in no channel has no entry.
    std::map<PeerId, std::string> channelOf_;
};

} // namespace services
