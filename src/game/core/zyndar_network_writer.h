#pragma once

#include "game/core/zyndar_net_buffer.h"

#include <glm/vec3.hpp>

#include <string_view>
#include <type_traits>

namespace game {

/// Writes a binary record: little-endian fields one after another, with no header and no names.
/// The argument's type chooses the encoding, so cast a size or a small number to the width that the record wants.
class ZyndarNetworkWriter {
public:
    void Write(bool value) { writeLittleEndian(value ? 1 : 0, 1); }
    void Write(std::uint8_t value) { writeLittleEndian(value, sizeof value); }
    void Write(std::uint16_t value) { writeLittleEndian(value, sizeof value); }
    void Write(std::int32_t value) { Write(static_cast<std::uint32_t>(value)); }
    void Write(std::uint32_t value) { writeLittleEndian(value, sizeof value); }
    void Write(std::int64_t value) { writeLittleEndian(static_cast<std::uint64_t>(value), sizeof value); }
    void Write(float value);
    void Write(double value);
    void Write(const glm::vec3& value);

    /// A 16-bit byte count, then UTF-8. Throws std::out_of_range from 32768 bytes up.
    void Write(std::string_view text);
    void Write(const char* text) { Write(std::string_view(text)); }

    /// An enumeration is written as its underlying integer.
    template <typename Enum>
        requires std::is_enum_v<Enum>
    void Write(Enum value) {
        Write(static_cast<std::underlying_type_t<Enum>>(value));
    }

    /// The first `count` bytes, with no length. A block of 64 KiB or more is logged and left out.
    void Write(std::span<const std::uint8_t> bytes, std::size_t count);
    /// A 16-bit length, then the bytes. The same limit applies.
    void WriteBytesFull(std::span<const std::uint8_t> bytes);

    /// Exactly the bytes written.
    std::vector<std::uint8_t> ToArray() const;
    /// The bytes written, followed by zeros up to the buffer's capacity. Some records are sent with that tail.
    const std::vector<std::uint8_t>& AsArray() const { return m_Buffer.array(); }

private:
    void writeLittleEndian(std::uint64_t value, std::size_t width);

    ZyndarNetBuffer m_Buffer;
};

} // namespace game
