#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace game {

/// The bytes of one binary record with one position, for writing or for reading.
class ZyndarNetBuffer {
public:
    static constexpr std::size_t k_InitialSize = 64;
    static constexpr double k_GrowthFactor = 1.5;
    static constexpr std::size_t k_BufferSizeWarning = 128 * 1024 * 1024;
    static constexpr std::size_t k_MaxStringLength = 32768; // exclusive, in UTF-8 bytes

    ZyndarNetBuffer() : m_Buffer(k_InitialSize) {}
    explicit ZyndarNetBuffer(std::span<const std::uint8_t> bytes) : m_Buffer(bytes.begin(), bytes.end()) {}

    /// Reads throw std::out_of_range past the end, and then consume nothing.
    std::uint8_t ReadByte();
    std::span<const std::uint8_t> ReadBytes(std::size_t count);
    void Skip(std::size_t count) { m_Pos += count; }

    void WriteBytes(std::span<const std::uint8_t> bytes);

    /// The whole array, spare capacity included.
    const std::vector<std::uint8_t>& array() const { return m_Buffer; }
    std::span<const std::uint8_t> AsArraySegment() const { return std::span(m_Buffer).first(m_Pos); }
    std::size_t length() const { return m_Buffer.size(); }
    std::string ToString() const;

private:
    void WriteCheckForSpace(std::size_t count);

    std::vector<std::uint8_t> m_Buffer;
    std::size_t m_Pos = 0;
};

} // namespace game
