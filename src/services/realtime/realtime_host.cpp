/*
 * Runs a realtime server on a thread of its own, which keeps serving a UDP listener. With lockstep
 * devices a gate sits between listener and server and passes on the traffic both ways.
 */
#include "services/realtime/realtime_host.h"

namespace services {
namespace {

constexpr double simulatedFrameSeconds = 1.0 / 60;
/// Packets end the wait at once; this only paces the time-outs.
constexpr std::chrono::milliseconds longestWait{20};

// The clock may be null only if there are no devices, because it is dereferenced otherwise.
std::optional<LockstepGate> gateFor(Lockstep lockstep, Outlet& listener) {
    if (lockstep.devices == 0)
        return std::nullopt;
    return LockstepGate(listener, *lockstep.clock, lockstep.devices, simulatedFrameSeconds);
}

} // namespace

RealtimeHost::RealtimeHost(const std::string& address, std::uint16_t preferredPort, const platform::Clock& clock,
                           const std::string& key, Lockstep lockstep, int peersPerAddress)
    : listener_(address, preferredPort, peersPerAddress),
      gate_(gateFor(lockstep, listener_)),
      server_(gate_ ? static_cast<Outlet&>(*gate_) : listener_, clock, key) {
    // Gate and server refer to each other, so this half of the tie is made after both exist and
    // before the thread can use it.
    if (gate_)
        gate_->setServer(server_);
    // Started last and, as the last member, destroyed first: its destructor requests a stop and
    // joins while the listener and server still exist.
    thread_ = std::jthread([this](std::stop_token stop) {
        PacketHandler& handler = gate_ ? static_cast<PacketHandler&>(*gate_) : server_;
        while (!stop.stop_requested())
            listener_.serve(handler, longestWait);
    });
}

} // namespace services
