/*
 * Keeps one session per peer and decides which messages a service gets to see. A hello with the
 * right key opens a session; other messages must match its id, sequence and allowance before
 * service operations reach handle. Sessions end through drop or peerGone, and both lead to
 * sessionEnded. Silent peers are found only in tick, which therefore has to run regularly.
 */
#include "services/realtime/session_server.h"

#include "platform/cipher.h"

#include <algorithm>
#include <vector>

namespace services {
namespace {

// A peer that sends more than this is flooding its room. Every packet counts for a kilobyte at least.
constexpr std::size_t bytesAllowedPerSecond = 1024 * 1024;
constexpr std::size_t leastPacketCost = 1024;

/// What a peer sends must still fit a packet once the server has added the sender to it.
constexpr std::size_t maxIncomingSize = maxPacketSize - 64;

// The device's wish is kept between 1 and 60 seconds: 200 ms becomes 1 s, 5000 ms stays 5 s.
double timeoutSeconds(int milliseconds) {
    return std::clamp(milliseconds / 1000.0, 1.0, 60.0);
}

} // namespace

SessionServer::SessionServer(Outlet& outlet, Channel channel, const platform::Clock& clock, std::string key)
    : outlet_(outlet), channel_(channel), clock_(clock), key_(std::move(key)) {}

void SessionServer::received(PeerId peer, std::string_view packet) {
    std::optional<Message> message = packet.size() <= maxIncomingSize ? decode(packet) : std::nullopt;
    if (!message)
        return drop(peer);
    const auto operation = static_cast<SessionOperation>(message->operation);
    if (operation == SessionOperation::Hello)
        return admit(peer, *message);

    const auto found = sessions_.find(peer);
    // A late packet of an earlier session carries another id and is ignored, without harm to the
    // present session.
    if (found == sessions_.end() || found->second.id != message->session)
        return;
    Session& session = found->second;
    // The count starts at 1 because the hello stands for 0. If 1 is followed by 3, packet 2 was
    // lost and the session ends.
    if (operation == SessionOperation::Goodbye || message->sequence != session.received++ ||
        !withinAllowance(session, packet.size()))
        return drop(peer);

    session.lastHeard = now();
    if (message->operation >= firstServiceOperation) {
        // A service may drop the peer in here, which erases the session, so the reference must not
        // be used afterwards.
        handle(peer, std::move(*message));
    } else if (const auto ping = platform::unpack<int, double>(message->fields)) {
        session.timeout = timeoutSeconds(std::get<int>(*ping));
        send(peer, SessionOperation::Pong, {std::get<double>(*ping), now()});
    }
}

void SessionServer::admit(PeerId peer, const Message& hello) {
    // A repeated hello first ends the old session, so the service sees sessionEnded before
    // anything new arrives. For an unknown peer this does nothing.
    drop(peer);
    const auto fields = platform::unpack<std::string, int, double>(hello.fields);
    if (!fields || !platform::secretsEqual(std::get<std::string>(*fields), key_)) {
        // Encoded by hand because transmit needs a session, and a refused peer has none.
        outlet_.send(peer,
                     encode({channel_, static_cast<std::uint8_t>(SessionOperation::Goodbye), hello.session, 0, {}}));
        return;
    }
    sessions_[peer] = {.id = hello.session, .timeout = timeoutSeconds(std::get<int>(*fields)), .lastHeard = now()};
    send(peer, SessionOperation::Welcome, {std::get<double>(*fields), now()});
}

bool SessionServer::withinAllowance(Session& session, std::size_t packetSize) const {
    if (now() - session.allowanceStart >= 1) {
        session.allowanceStart = now();
        session.allowanceUsed = 0;
    }
    // A window of a second thus holds at most 1024 packets, however small; the next one exceeds
    // the allowance.
    session.allowanceUsed += std::max(packetSize, leastPacketCost);
    return session.allowanceUsed <= bytesAllowedPerSecond;
}

void SessionServer::peerGone(PeerId peer) {
    // Erased before the call, so the peer is no longer admitted when sessionEnded runs, and a
    // second peerGone has no effect.
    if (sessions_.erase(peer) != 0)
        sessionEnded(peer);
}

void SessionServer::drop(PeerId peer) {
    // The goodbye has to go first, since it takes its id and sequence from the session that
    // peerGone erases.
    send(peer, SessionOperation::Goodbye);
    peerGone(peer);
}

void SessionServer::tick() {
    const double time = now();
    std::vector<PeerId> silent;
    // After a gap of, say, 3 s between ticks each session gets its full time-out again instead of
    // being judged by the server's own pause.
    const bool stalled = time - std::exchange(lastTick_, time) > stallSeconds;
    for (auto& [peer, session] : sessions_) {
        if (stalled)
            session.lastHeard = time;
        else if (time - session.lastHeard > session.timeout)
            silent.push_back(peer);
    }
    // Dropped in a second pass because drop erases from the map that the loop above walks through.
    for (PeerId peer : silent)
        drop(peer);
}

void SessionServer::transmit(PeerId peer, std::uint8_t operation, platform::RoomValues fields) {
    // Without a session nothing is sent, which lets drop be called for peers that have none.
    if (const auto found = sessions_.find(peer); found != sessions_.end())
        outlet_.send(peer, encode({channel_, operation, found->second.id, found->second.sent++, std::move(fields)}));
}

} // namespace services
