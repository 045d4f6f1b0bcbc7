#pragma once

#include <glm/vec3.hpp>

#include <functional>

namespace game::rules {

inline constexpr float restingPieceHeight = 0.0763f;

/// Where a piece returns to the board: the centre, or else the first free spot on growing rings around it.
glm::vec3 findFreeSpot(float pieceRadius, const std::function<bool(const glm::vec3&)>& isFree);

} // namespace game::rules
