// The fixed facts about each backend operation.
#pragma once

#include "game/backend/http_state.h"

#include <string>

namespace game {

/// Relative to the base address; empty for an operation that has no script on the game backend.
std::string scriptPathOf(HTTP_STATE operation);
/// The body travels ciphered, and the reply compressed.
bool isCiphered(HTTP_STATE operation);
bool isDroppedWhileUnregistered(HTTP_STATE operation);
/// A reply without a "Result" counts as a success.
bool mayOmitResult(HTTP_STATE operation);

} // namespace game
