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

class EnetListener final : public Outlet {
public:
    /// Takes any free port if the preferred one is 0 or taken. Throws std::runtime_error if the address cannot be
    /// bound.
    EnetListener(const std::string& address, std::uint16_t preferredPort);

    std::uint16_t port() const;
    void send(PeerId peer, std::string packet) override;
    /// Waits for packets no longer than `wait`, hands them over, and lets the handler tick.
    void serve(PacketHandler& handler, std::chrono::milliseconds wait);

private:
    EnetHost host_;
    std::map<PeerId, _ENetPeer*> peers_;
    std::map<_ENetPeer*, PeerId> ids_;
    PeerId lastId_ = 0;
};

} // namespace services
