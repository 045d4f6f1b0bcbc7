// The binary records that pass between devices, and what makes a peer's unacceptable.
#pragma once

#include "game/core/zyndar_network_reader.h"
#include "game/core/zyndar_network_writer.h"

#include <functional>

namespace game {

/// Takes a record's fields, and answers whether they make sense.
using RecordReader = std::function<bool(ZyndarNetworkReader&)>;

/// Raw DEFLATE.
std::vector<std::uint8_t> deflateRecord(const ZyndarNetworkWriter& writer);

/// False if the bytes end too soon, or if `read` says so.
bool readRecord(std::span<const std::uint8_t> bytes, const RecordReader& read);
/// Also false if the stream is damaged or inflates beyond reason.
bool readDeflatedRecord(std::span<const std::uint8_t> compressed, const RecordReader& read);

// Neither holds for NaN.
bool isPlausiblePosition(glm::vec3 position);
bool isPlausibleTurnTime(float seconds);

} // namespace game
