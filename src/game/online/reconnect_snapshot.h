// What the device that stayed in a match tells the one that comes back.
#pragma once

#include "platform/room_value.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

/// A named event as the reliable layer keeps it.
struct MsgData {
    enum Target { ALL, OTHERS };

    std::uint8_t msgCode = 0;
    std::string key;
    platform::RoomValues data;
    Target target = ALL;
    int syncCode = 0;            ///< the turn in which it was sent
    std::string origionalString; ///< its identity: name, seat and turn

    bool operator==(const MsgData&) const = default;
};

struct ReconnectSnapshot {
    /// Nothing for bytes that are damaged, or larger or more deeply nested than any match makes them.
    static std::optional<ReconnectSnapshot> read(std::span<const std::uint8_t> compressed);
    std::vector<std::uint8_t> write() const;

    bool operator==(const ReconnectSnapshot&) const = default;

    bool matchDecided = false;
    bool writerWon = false;
    bool writerConnected = false;
    int matchState = 0;
    glm::vec3 strikerPosition{0};
    int syncCounter = 0;
    float timeLeft = 0;    ///< of the running turn, in seconds
    double serverTime = 0; ///< when it was written
    std::vector<MsgData> sent;
};

} // namespace game
