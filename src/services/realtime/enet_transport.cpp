/*
 * Carries packets between devices and the realtime services over ENet. The device side dials on
 * the first send, holds packets until the connection stands, and sorts what arrives into an inbox
 * by channel. The listening side gives each peer an id, passes its packets to a handler, and lets
 * the handler tick once per round. ENet does its work only inside these calls, so both sides must
 * be called regularly. The maps of the listener describe the same peers and have to change
 * together.
 */
#include "services/realtime/enet_transport.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace services {

using namespace std::chrono_literals;

namespace {

constexpr std::size_t mostPeers = 1024;
// Bounds one round, so that a flood of packets cannot keep the handler from its tick.
constexpr int mostEventsPerBatch = 256;
/// The sessions decide when a device is gone. ENet only has to free its slot some time after.
constexpr enet_uint32 transportTimeoutMs = 60'000;
// ENet pings an idle peer at this interval, so a live connection is not silent for four of them.
constexpr enet_uint32 silenceOfTheDeadMs = 4 * ENET_PEER_PING_INTERVAL;
constexpr enet_uint32 helloMs = static_cast<enet_uint32>(EnetListener::helloSeconds * 1000);
constexpr enet_uint32 newcomerCheckMs = 250;

EnetHost createHost(const ENetAddress* address, std::size_t peers) {
    // The library is initialised once per process, at the first host. If that fails, every host is
    // null and callers must check.
    static const bool initialised = enet_initialize() == 0;
    EnetHost host(initialised ? enet_host_create(address, peers, 1, 0, 0) : nullptr, enet_host_destroy);
    if (host) {
        host->maximumPacketSize = maxPacketSize;
        host->maximumWaitingData = 8 * maxPacketSize;
    }
    return host;
}

void bePatient(ENetPeer* peer) {
    // Equal lower and upper limits make the time alone decide; the 0 keeps ENet's default for the
    // remaining limit.
    enet_peer_timeout(peer, 0, transportTimeoutMs, transportTimeoutMs);
}

void sendReliably(ENetPeer* peer, std::string_view bytes) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet takes ownership of the packet only if the send succeeds; otherwise it must be freed
    // here.
    if (packet && enet_peer_send(peer, 0, packet) != 0)
        enet_packet_destroy(packet);
}

std::string takeBytes(ENetPacket* packet) {
    // A received packet belongs to the receiver, so its bytes are copied out before it is freed.
    std::string bytes(packet->data, packet->data + packet->dataLength);
    enet_packet_destroy(packet);
    return bytes;
}

enet_uint32 milliseconds(std::chrono::milliseconds duration) {
    return static_cast<enet_uint32>(duration.count());
}

} // namespace

EnetLink::EnetLink(std::string hostName, std::uint16_t port)
    : hostName_(std::move(hostName)), port_(port), host_(createHost(nullptr, 1)) {}

EnetLink::~EnetLink() {
    if (server_) {
        // Pushes out queued packets, such as a goodbye, before the disconnect discards them.
        enet_host_flush(host_.get());
        enet_peer_disconnect_now(server_, 0);
    }
}

void EnetLink::dial() {
    ENetAddress address{.host = ENET_HOST_ANY, .port = port_};
    // If the name does not resolve or no connection can be started, the server stays null and send
    // drops its packet. A later send tries again.
    if (host_ && enet_address_set_host(&address, hostName_.c_str()) == 0)
        server_ = enet_host_connect(host_.get(), &address, 1, 0);
    dialledAt_ = enet_time_get();
}

void EnetLink::send(std::string packet) {
    if (!server_)
        dial();
    // Packets sent before the connection stands wait here and go out in order once it does.
    if (connected_)
        sendReliably(server_, packet);
    else if (server_)
        waitingForConnection_.push_back(std::move(packet));
    if (server_)
        enet_host_flush(host_.get());
}

void EnetLink::renew() {
    // A new session must not queue behind what a dead connection is still trying to deliver.
    service(0ms);
    // A connection that has received nothing yet is measured from its dialling. Dialled at 1,000
    // ms with a limit of 2,000, it is given up after 3,000, and the next send dials afresh.
    if (server_ && enet_time_get() - std::max(dialledAt_, server_->lastReceiveTime) > silenceOfTheDeadMs) {
        enet_peer_disconnect_now(std::exchange(server_, nullptr), 0);
        connected_ = false;
        waitingForConnection_.clear();
    }
}

void EnetLink::service(std::chrono::milliseconds wait) {
    ENetEvent event;
    // Only the first pass may wait; the exchange makes the later ones return at once when nothing
    // is left. A disconnect clears the server and so ends the loop.
    while (server_ && enet_host_service(host_.get(), &event, milliseconds(std::exchange(wait, 0ms))) > 0) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            inbox_.put(takeBytes(event.packet));
        } else if (event.type == ENET_EVENT_TYPE_CONNECT) {
            connected_ = true;
            bePatient(server_);
            for (const std::string& packet : std::exchange(waitingForConnection_, {}))
                sendReliably(server_, packet);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            // ENet has already reset the peer, so the pointer is only forgotten. Unsent packets go
            // with it and are not carried over to a new connection.
            server_ = nullptr;
            connected_ = false;
            waitingForConnection_.clear();
        }
    }
}

std::optional<std::string> EnetLink::receive(Channel channel) {
    if (auto packet = inbox_.take(channel))
        return packet;
    service(0ms);
    // The packets just read may be for other channels; those stay in the inbox for their own
    // readers.
    return inbox_.take(channel);
}

std::optional<std::string> EnetLink::await(Channel channel, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::optional<std::string> packet;
    // Ends early if the connection breaks, and does not wait at all if nothing was ever sent.
    // Waiting in slices of 20 ms can overrun the deadline by about one slice.
    while (!(packet = inbox_.take(channel)) && server_ && std::chrono::steady_clock::now() < deadline)
        service(20ms);
    return packet;
}

EnetListener::EnetListener(const std::string& address, std::uint16_t preferredPort, int peersPerAddress)
    : host_(nullptr, enet_host_destroy), peersPerAddress_(peersPerAddress) {
    ENetAddress bound{};
    // ENet's addresses are IPv4, so the IPv6 form of "every address" is translated.
    const bool resolved = enet_address_set_host(&bound, address == "::" ? "0.0.0.0" : address.c_str()) == 0;
    // Port 0 lets the system choose a free port, and is tried only if the preferred port gave no
    // host.
    for (const std::uint16_t candidate : {preferredPort, std::uint16_t{0}}) {
        bound.port = candidate;
        if (resolved && !host_)
            host_ = createHost(&bound, mostPeers);
    }
    if (!host_)
        throw std::runtime_error(fmt::format("cannot listen for UDP on {}", address));
}

std::uint16_t EnetListener::port() const {
    // The port really bound, which differs from the requested one when the system chose it.
    return host_->address.port;
}

void EnetListener::send(PeerId peer, std::string packet) {
    // A peer may have left since the handler learned its id; sending to it then does nothing.
    if (const auto found = peers_.find(peer); found != peers_.end())
        sendReliably(found->second, packet);
}

void EnetListener::serve(PacketHandler& handler, std::chrono::milliseconds wait) {
    ENetEvent event;
    int pending = enet_host_service(host_.get(), &event, milliseconds(wait));
    for (int handled = 1; pending > 0; ++handled) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            arrive(event.peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            handler.received(ids_[event.peer], takeBytes(event.packet));
        } else if (const auto gone = ids_.extract(event.peer)) {
            // Forgotten before the handler is told, so anything it still sends to this id is
            // dropped.
            forget(gone.mapped(), event.peer);
            handler.peerGone(gone.mapped());
        }
        // Takes only events that are already queued, without waiting. After 256 the rest are left
        // for the next round.
        pending = handled < mostEventsPerBatch ? enet_host_check_events(host_.get(), &event) : 0;
    }
    dropSilentNewcomers(handler);
    handler.tick();
    // Sends what the handler queued during this round and its tick now, not at the next call.
    enet_host_flush(host_.get());
}

void EnetListener::arrive(ENetPeer* peer) {
    int& held = peersByAddress_[peer->address.host];
    // With a bound of 16, the seventeenth connection from one address is turned away before it
    // gets an id, so the handler never learns of it.
    if (held >= peersPerAddress_) {
        enet_peer_disconnect_now(peer, 0);
        return;
    }
    ++held;
    bePatient(peer);
    // ENet reuses its peer slots, so ids count up separately: an id kept from a departed peer does
    // not reach the next one in that slot.
    ids_[peer] = ++lastId_;
    peers_[lastId_] = peer;
    newcomers_[lastId_] = enet_time_get();
}

void EnetListener::forget(PeerId id, ENetPeer* peer) {
    peers_.erase(id);
    newcomers_.erase(id);
    // Dropping the entry at zero keeps the map from growing with every address ever seen.
    if (--peersByAddress_[peer->address.host] <= 0)
        peersByAddress_.erase(peer->address.host);
}

void EnetListener::dropSilentNewcomers(PacketHandler& handler) {
    const enet_uint32 now = enet_time_get();
    if (now - lastNewcomerCheck_ < newcomerCheckMs)
        return;
    lastNewcomerCheck_ = now;
    // Collected first and dropped after the loop, because forget erases from the map being walked.
    std::vector<PeerId> silent;
    for (auto newcomer = newcomers_.begin(); newcomer != newcomers_.end();) {
        const auto [id, arrivedAt] = *newcomer;
        if (handler.isAdmitted(id)) {
            // Once admitted, a peer leaves this list for good and is not timed here again.
            newcomer = newcomers_.erase(newcomer);
            continue;
        }
        // A peer that connected at 1,000 ms is dropped by the first check after 6,000, if still
        // not admitted.
        if (now - arrivedAt > helloMs)
            silent.push_back(id);
        ++newcomer;
    }
    for (const PeerId id : silent) {
        ENetPeer* peer = peers_.at(id);
        // This kind of disconnect raises no local event, so the clean-up that serve does for a
        // lost peer is repeated here.
        enet_peer_disconnect_now(peer, 0);
        ids_.erase(peer);
        forget(id, peer);
        handler.peerGone(id);
    }
}

} // namespace services
