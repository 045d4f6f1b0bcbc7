#pragma once

#include <enet/enet.h>
#include <fmt/format.h>

#include <cstdint>
#include <vector>

namespace support {

/// ENet peers that connect to a server on loopback from other addresses of the loopback network (127.0.0.2 on), so
/// many from each, and never say a word.
class SilentCrowd {
public:
    SilentCrowd(std::uint16_t port, int firstAddress, int addresses, int peersEach) {
        enet_initialize();
        ENetAddress server{};
        enet_address_set_host_ip(&server, "127.0.0.1");
        server.port = port;
        for (int address = firstAddress; address < firstAddress + addresses; ++address) {
            ENetAddress from{};
            enet_address_set_host_ip(&from, fmt::format("127.0.0.{}", address).c_str());
            ENetHost* host = enet_host_create(&from, static_cast<std::size_t>(peersEach), 1, 0, 0);
            for (int peer = 0; peer < peersEach; ++peer)
                enet_host_connect(host, &server, 1, 0);
            hosts_.push_back(host);
        }
    }
    ~SilentCrowd() {
        for (ENetHost* host : hosts_)
            enet_host_destroy(host);
    }
    SilentCrowd(const SilentCrowd&) = delete;
    SilentCrowd& operator=(const SilentCrowd&) = delete;

    /// Keeps their connections going, silently, and answers how many are connected.
    int serve() {
        ENetEvent event;
        for (ENetHost* host : hosts_) {
            while (enet_host_service(host, &event, 0) > 0) {
                if (event.type == ENET_EVENT_TYPE_CONNECT)
                    ++connected_;
                else if (event.type == ENET_EVENT_TYPE_DISCONNECT)
                    --connected_;
            }
        }
        return connected_;
    }

private:
    std::vector<ENetHost*> hosts_;
    int connected_ = 0;
};

} // namespace support
