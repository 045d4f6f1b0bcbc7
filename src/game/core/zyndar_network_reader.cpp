/*
 * Decodes a binary record field by field, low byte first. Integers are assembled by
 * readLittleEndian from single bytes, and floating-point values reinterpret the bits of those
 * integers. Strings and byte blocks are copied out of the buffer's view, so they outlive the
 * reader.
 */
#include "game/core/zyndar_network_reader.h"

#include "platform/text.h"

#include <fmt/core.h>

#include <bit>
#include <stdexcept>

namespace game {
namespace {

// Copies valid characters and replaces a byte that starts none, then resumes at the very next
// byte, so one bad byte does not swallow the text after it.
std::string withValidCharacters(std::string_view text) {
    constexpr std::size_t longestCharacter = 4;
    std::string valid;
    while (!text.empty()) {
        std::size_t length = 1;
        // Tries prefixes of one to four bytes; a length of five means that none was a valid
        // character.
        while (length <= longestCharacter && !platform::isValidUtf8(text.substr(0, length)))
            ++length;
        const bool isCharacter = length <= longestCharacter;
        valid += isCharacter ? text.substr(0, length) : "\uFFFD";
        text.remove_prefix(isCharacter ? length : 1);
    }
    return valid;
}

} // namespace

std::uint64_t ZyndarNetworkReader::readLittleEndian(std::size_t width) {
    std::uint64_t value = 0;
    // Bytes 0x34, 0x12 give 0x1234. Each byte is widened to 64 bits before the shift, as the last
    // of eight moves up by 56.
    for (std::size_t i = 0; i < width; ++i)
        value |= std::uint64_t{ReadByte()} << (8 * i);
    return value;
}

float ZyndarNetworkReader::ReadSingle() {
    return std::bit_cast<float>(ReadUInt32());
}

double ZyndarNetworkReader::ReadDouble() {
    return std::bit_cast<double>(ReadUInt64());
}

glm::vec3 ZyndarNetworkReader::ReadVector3() {
    // Separate statements fix the order in which the three components are taken from the record.
    const float x = ReadSingle();
    const float y = ReadSingle();
    const float z = ReadSingle();
    return {x, y, z};
}

std::string ZyndarNetworkReader::ReadString() {
    const std::size_t count = ReadUInt16();
    if (count >= ZyndarNetBuffer::k_MaxStringLength)
        throw std::out_of_range(fmt::format("ReadString() too long: {}", count));
    const auto bytes = m_buf.ReadBytes(count);
    return withValidCharacters({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::vector<std::uint8_t> ZyndarNetworkReader::ReadBytes(int count) {
    // Tested before the cast, which would turn a negative count into a huge unsigned size.
    if (count < 0)
        throw std::out_of_range(fmt::format("NetworkReader ReadBytes {}", count));
    const auto bytes = m_buf.ReadBytes(static_cast<std::size_t>(count));
    return {bytes.begin(), bytes.end()};
}

} // namespace game
