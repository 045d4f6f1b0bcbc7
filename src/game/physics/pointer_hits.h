#pragma once

#include "game/prelude.h"

#include <optional>

namespace game {

/// The world point at which the pointer's ray meets a collider of `layer`.
std::optional<Vec3> pointerHit(const Camera& camera, int layer);

/// Whether the pointer's ray passes within `tolerance` of a collider on or below `target`.
bool isPointerOn(const Camera& camera, const Node& target, float tolerance);

} // namespace game
