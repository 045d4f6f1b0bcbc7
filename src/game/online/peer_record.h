// The wrapping of the binary records that pass between devices: raw DEFLATE.
#pragma once

#include "game/core/zyndar_network_reader.h"
#include "game/core/zyndar_network_writer.h"

#include <functional>

namespace game {

std::vector<std::uint8_t> deflateRecord(const ZyndarNetworkWriter& writer);

/// Inflates a peer's record and lets `read` take its fields. False if the bytes are damaged, inflate beyond reason or
/// end too soon, or if `read` says so.
bool readPeerRecord(std::span<const std::uint8_t> compressed, const std::function<bool(ZyndarNetworkReader&)>& read);

/// Finite, and no farther from the board than a parked striker.
bool isPlausiblePosition(glm::vec3 position);

} // namespace game
