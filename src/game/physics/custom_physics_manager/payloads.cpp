// The compression of everything that a match sends.
#include "game/physics/custom_physics_manager.h"

#include "platform/compression.h"

namespace game {
namespace {

/// Holds the longest shot record that a reader accepts.
constexpr std::size_t largestPayload = std::size_t{1} << 20;

std::string_view asText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

std::vector<std::uint8_t> CustomPhysicsManager::Compress(std::span<const std::uint8_t> data) {
    const std::string packed = platform::compress(asText(data), platform::Compression::RawDeflate);
    return {packed.begin(), packed.end()};
}

std::optional<std::vector<std::uint8_t>> CustomPhysicsManager::Decompress(std::span<const std::uint8_t> data) {
    const auto plain = platform::decompress(asText(data), platform::Compression::RawDeflate, largestPayload);
    if (!plain)
        return std::nullopt;
    return std::vector<std::uint8_t>(plain->begin(), plain->end());
}

} // namespace game
