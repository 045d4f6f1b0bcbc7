/*
 * Moves several devices and their server forward together, one simulated frame per round.
 * LockstepLink gathers what its device sends until settle, which ships it as one packet, even if
 * empty, and blocks for the answer. LockstepGate keeps the latest frame of each device and runs a
 * round in tick once nobody present is missing. The gate needs setServer before its first round.
 */
#include "services/realtime/lockstep.h"

#include <algorithm>
#include <stdexcept>

namespace services {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::chrono::minutes patience{2};

/// One frame's packets in one direction. The session field holds the device's number.
std::string encodeFrame(int device, platform::RoomValues packets) {
    // The receiver decodes the frame as a single packet, so all the packets of one frame together
    // must fit maxPacketSize.
    return encode({Channel::Lockstep, 0, static_cast<std::uint32_t>(device), 0, std::move(packets)});
}

template <class Consumer>
void forEachPacket(const platform::RoomValues& packets, Consumer consume) {
    for (const platform::RoomValue& packet : packets) {
        if (const auto* bytes = packet.as<Bytes>())
            consume(std::string(bytes->begin(), bytes->end()));
    }
}

} // namespace

LockstepLink::LockstepLink(std::string hostName, std::uint16_t port, int device)
    : link_(std::move(hostName), port), device_(device) {}

void LockstepLink::send(std::string packet) {
    outgoing_.emplace_back(Bytes(packet.begin(), packet.end()));
}

void LockstepLink::settle() {
    link_.send(encodeFrame(device_, std::exchange(outgoing_, {})));
    const auto packet = link_.await(Channel::Lockstep, patience);
    const auto frame = packet ? decode(*packet) : std::nullopt;
    if (!frame)
        throw std::runtime_error("the lockstep server does not answer");
    forEachPacket(frame->fields, [this](const std::string& bytes) { incoming_.put(bytes); });
}

LockstepGate::LockstepGate(Outlet& listener, platform::SimulatedClock& clock, int devices, double frameSeconds)
    : listener_(listener), clock_(clock), frameSeconds_(frameSeconds), devices_(static_cast<std::size_t>(devices)) {}

bool LockstepGate::isFinished() const {
    return std::ranges::all_of(devices_, &Device::gone);
}

void LockstepGate::received(PeerId peer, std::string_view packet) {
    auto frame = decode(packet);
    // The session field becomes an index into devices_, hence the range test; a device number of
    // -1 would arrive as 4294967295 and be ignored.
    if (!frame || frame->channel != Channel::Lockstep || frame->session >= devices_.size())
        return;
    Device& device = devices_[frame->session];
    // The first peer to use a number keeps it. For an unclaimed number value_or yields the sender
    // itself, so the test lets it through.
    if (device.peer.value_or(peer) != peer)
        return;
    device.peer = peer;
    device.frame = std::move(frame->fields);
}

// The server is not told: like a phone that is switched off, the device just falls silent.
void LockstepGate::peerGone(PeerId peer) {
    // A number that nobody has claimed equals no peer and is not marked gone, so rounds wait until
    // that device has connected.
    for (Device& device : devices_)
        device.gone |= device.peer == peer;
}

bool LockstepGate::isAdmitted(PeerId peer) const {
    return std::ranges::any_of(devices_, [peer](const Device& device) { return device.peer == peer; });
}

void LockstepGate::send(PeerId device, std::string packet) {
    if (!devices_[device].gone)
        devices_[device].answers.emplace_back(Bytes(packet.begin(), packet.end()));
}

void LockstepGate::tick() {
    // If device 1 of three is gone, the round starts once 0 and 2 have delivered. Without the
    // isFinished test the clock would run on after everybody had left.
    if (isFinished() || !std::ranges::all_of(devices_, [](const Device& each) { return each.gone || each.frame; }))
        return;

    clock_.advance(frameSeconds_);
    for (PeerId number = 0; number < devices_.size(); ++number) {
        // Taking the frame out makes the next round wait for a new one. A frame that came in
        // before its device left is still handled.
        if (const auto frame = std::exchange(devices_[number].frame, std::nullopt))
            forEachPacket(*frame, [&](const std::string& bytes) { server_->received(number, bytes); });
    }
    server_->tick();
    for (Device& device : devices_) {
        // A device that is not gone delivered a frame for this round, and received sets the peer
        // before the frame, so peer holds a value here.
        if (!device.gone)
            listener_.send(*device.peer, encodeFrame(0, std::exchange(device.answers, {})));
    }
}

} // namespace services
