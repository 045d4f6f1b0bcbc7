// The realtime services over UDP, with ENet's reliable, ordered delivery.
#pragma once

#include "services/realtime/link.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct _ENetHost;
struct _ENetPeer;

namespace services {

using EnetHost = std::unique_ptr<_ENetHost, void (*)(_ENetHost*)>;

/// Connects when there is first something to send, and again after the connection has broken.
class EnetLink final : public Link {
public:
    EnetLink(std::string hostName, std::uint16_t port);
    ~EnetLink() override;

    void send(std::string packet) override;
    std::optional<std::string> receive(Channel channel) override;
    void renew() override;
    /// Blocks for a packet on the channel; nothing when none came in time.
    std::optional<std::string> await(Channel channel, std::chrono::milliseconds patience);

private:
    void dial();
    void service(std::chrono::milliseconds wait);

    std::string hostName_;
    std::uint16_t port_;
    EnetHost host_;
    _ENetPeer* server_ = nullptr;
    bool connected_ = false;
    std::uint32_t dialledAt_ = 0;
    std::vector<std::string> waitingForConnection_;
    Inbox inbox_;
};

/// Holds a slot for each peer, up to a bound for each address. A newcomer that the handler has not admitted within
/// `helloSeconds` of connecting is dropped.
class EnetListener final : public Outlet {
public:
    static constexpr int defaultPeersPerAddress = 16;
    static constexpr double helloSeconds = 5;

    /// Takes any free port if the preferred one is 0 or taken. Throws std::runtime_error if the address cannot be
    /// bound.
    EnetListener(const std::string& address, std::uint16_t preferredPort, int peersPerAddress = defaultPeersPerAddress);

    std::uint16_t port() const;
    void send(PeerId peer, std::string packet) override;
    /// Waits for packets no longer than `wait`, hands them over, and lets the handler tick.
    void serve(PacketHandler& handler, std::chrono::milliseconds wait);

private:
    void arrive(_ENetPeer* peer);
    void forget(PeerId id, _ENetPeer* peer);
    void dropSilentNewcomers(PacketHandler& handler);

    EnetHost host_;
    int peersPerAddress_;
    std::map<PeerId, _ENetPeer*> peers_;
    std::map<_ENetPeer*, PeerId> ids_;
    std::map<std::uint32_t, int> peersByAddress_;
    std::map<PeerId, std::uint32_t> newcomers_; ///< when each connected, by the transport's clock in milliseconds
    std::uint32_t lastNewcomerCheck_ = 0;
    PeerId lastId_ = 0;
};

} // namespace services
