/*
 * Keeps a byte vector and one position that reads and writes both advance. Reads check the bounds
 * before they move the position, while writes first grow the vector, then copy and advance.
 */
#include "game/core/zyndar_net_buffer.h"

#include "game/core/debug.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace game {

std::uint8_t ZyndarNetBuffer::ReadByte() {
    if (m_Pos >= m_Buffer.size())
        throw std::out_of_range("NetworkReader:ReadByte out of range:" + ToString());
    return m_Buffer[m_Pos++];
}

std::span<const std::uint8_t> ZyndarNetBuffer::ReadBytes(std::size_t count) {
    // Skip can move the position past the end, so that is tested first; otherwise the unsigned
    // subtraction would wrap to a huge number and let the read through.
    if (m_Pos > m_Buffer.size() || count > m_Buffer.size() - m_Pos)
        throw std::out_of_range(fmt::format("NetworkReader:ReadBytes out of range: ({}) {}", count, ToString()));
    // The result is a view into the buffer's own memory; a later write may reallocate it and leave
    // the view dangling.
    const auto bytes = std::span(m_Buffer).subspan(m_Pos, count);
    m_Pos += count;
    return bytes;
}

void ZyndarNetBuffer::WriteBytes(std::span<const std::uint8_t> bytes) {
    WriteCheckForSpace(bytes.size());
    std::ranges::copy(bytes, m_Buffer.data() + m_Pos);
    m_Pos += bytes.size();
}

// The steps (64, 96, 144, ...) and the one spare byte show on the wire, in the tail of records sent whole.
void ZyndarNetBuffer::WriteCheckForSpace(std::size_t count) {
    std::size_t capacity = std::max(m_Buffer.size(), k_InitialSize);
    // The comparison includes equality to keep a byte spare: at position 60, a write of 4 reaches
    // 64 and already raises the capacity to 96.
    while (m_Pos + count >= capacity)
        capacity = static_cast<std::size_t>(static_cast<double>(capacity) * k_GrowthFactor);
    if (capacity > std::max(m_Buffer.size(), k_BufferSizeWarning))
        Debug::LogWarning("NetworkBuffer size is {} bytes!", capacity);
    // Resizing keeps the bytes written so far and fills the new ones with zeros.
    m_Buffer.resize(capacity);
}

std::string ZyndarNetBuffer::ToString() const {
    return fmt::format("NetBuf sz:{} pos:{}", m_Buffer.size(), m_Pos);
}

} // namespace game
