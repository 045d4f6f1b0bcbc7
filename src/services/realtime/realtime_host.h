#pragma once

#include "services/realtime/lockstep.h"
#include "services/realtime/realtime_server.h"

#include <optional>
#include <thread>

namespace services {

/// The devices that a server moves in lockstep, and the clock that it advances for them.
struct Lockstep {
    int devices = 0;
    platform::SimulatedClock* clock = nullptr;
};

/// A realtime server on a UDP port, in a thread of its own.
class RealtimeHost {
public:
    /// Takes any free port if `preferredPort` is 0 or taken. Throws std::runtime_error if it cannot listen.
    RealtimeHost(const std::string& address, std::uint16_t preferredPort, const platform::Clock& clock,
                 const std::string& key, Lockstep lockstep = {},
                 int peersPerAddress = EnetListener::defaultPeersPerAddress);

    std::uint16_t port() const { return listener_.port(); }

private:
    EnetListener listener_;
    std::optional<LockstepGate> gate_;
    RealtimeServer server_;
    std::jthread thread_;
};

} // namespace services
