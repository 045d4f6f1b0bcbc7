/*
 * Packs records for a peer and reads those that arrive. Compressed bytes are inflated up to a
 * limit and then handed to the caller's reader; a failure at either stage comes back as false. Two
 * range checks judge single values.
 */
#include "game/core/peer_record.h"

#include "platform/compression.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include <stdexcept>

namespace game {
namespace {

/// A few shot records of the largest size.
constexpr std::size_t largestRecord = 512 * 1024;
constexpr float farthestPosition = 1000;

std::string_view asText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

std::vector<std::uint8_t> deflateRecord(const ZyndarNetworkWriter& writer) {
    const std::string packed = platform::compress(asText(writer.ToArray()), platform::Compression::RawDeflate);
    return {packed.begin(), packed.end()};
}

bool readRecord(std::span<const std::uint8_t> bytes, const RecordReader& read) {
    ZyndarNetworkReader reader(bytes);
    try {
        // An out_of_range from anywhere inside `read`, its own look-ups included, rejects the
        // record; other exceptions pass through.
        return read(reader);
    } catch (const std::out_of_range&) {
        return false;
    }
}

bool readDeflatedRecord(std::span<const std::uint8_t> compressed, const RecordReader& read) {
    const auto inflated = platform::decompress(asText(compressed), platform::Compression::RawDeflate, largestRecord);
    // The reader works on `inflated` itself, which ends with this call, so `read` must keep no
    // view into it.
    return inflated && readRecord({reinterpret_cast<const std::uint8_t*>(inflated->data()), inflated->size()}, read);
}

bool isPlausiblePosition(glm::vec3 position) {
    // Judges each axis alone: (1000, -1000, 0) passes, (1001, 0, 0) does not.
    return glm::all(glm::lessThanEqual(glm::abs(position), glm::vec3(farthestPosition)));
}

bool isPlausibleTurnTime(float seconds) {
    return std::abs(seconds) <= 600;
}

} // namespace game
