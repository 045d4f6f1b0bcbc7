#pragma once

#include "game/core/zyndar_network_reader.h"
#include "game/physics/simulation/plane_math.h"

#include <limits>

namespace game {

/// Reads a record that came from another device. A field that is missing or out of range reads as zero and spoils
/// the record, which its reader asks about once, at the end.
class RecordReader {
public:
    static constexpr float anyFinite = std::numeric_limits<float>::max();

    explicit RecordReader(std::span<const std::uint8_t> bytes) : reader(bytes), left(bytes.size()) {}

    std::uint8_t byte() { return take(1) ? reader.ReadByte() : 0; }
    bool flag() { return take(1) && reader.ReadBoolean(); }
    std::int32_t integer() { return take(4) ? reader.ReadInt32() : 0; }
    /// Any bits, those that are not a number included.
    float anyFloat() { return take(4) ? reader.ReadSingle() : 0.0f; }

    float number(float limit = anyFinite) {
        const float value = anyFloat();
        require(std::fabs(value) <= limit);
        return value;
    }
    Vec2 vector2(float limit) { return Vec2{number(limit), number(limit)}; }
    Vec3 vector3(float limit = anyFinite) { return Vec3{number(limit), number(limit), number(limit)}; }

    void require(bool condition) { sound = sound && condition; }
    bool isSound() const { return sound; }
    /// Sound, and read to its last byte.
    bool isComplete() const { return sound && left == 0; }

private:
    bool take(std::size_t count) {
        require(count <= left);
        if (sound)
            left -= count;
        return sound;
    }

    ZyndarNetworkReader reader;
    std::size_t left;
    bool sound = true;
};

} // namespace game
