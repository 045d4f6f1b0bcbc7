#pragma once

#include "game/core/zyndar_net_buffer.h"

#include <glm/vec3.hpp>

namespace game {

/// Reads what ZyndarNetworkWriter wrote, in the same order. A read past the end throws std::out_of_range.
class ZyndarNetworkReader {
public:
    explicit ZyndarNetworkReader(std::span<const std::uint8_t> bytes) : m_buf(bytes) {}

    std::uint8_t ReadByte() { return m_buf.ReadByte(); }
    /// Only the byte 1 is true.
    bool ReadBoolean() { return ReadByte() == 1; }
    std::uint16_t ReadUInt16() { return static_cast<std::uint16_t>(readLittleEndian(2)); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(readLittleEndian(4)); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadUInt64()); }
    std::uint64_t ReadUInt64() { return readLittleEndian(8); }
    float ReadSingle();
    double ReadDouble();
    glm::vec3 ReadVector3();
    /// Bytes that are not valid UTF-8 become the replacement character.
    std::string ReadString();

    std::vector<std::uint8_t> ReadBytes(int count);
    std::vector<std::uint8_t> ReadBytesAndSize() { return ReadBytes(ReadUInt16()); }

    void Skip(std::size_t count) { m_buf.Skip(count); }
    /// The length of the whole record, read or not.
    std::size_t length() const { return m_buf.length(); }

private:
    std::uint64_t readLittleEndian(std::size_t width);

    ZyndarNetBuffer m_buf;
};

} // namespace game
