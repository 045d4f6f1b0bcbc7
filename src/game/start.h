#pragma once

namespace game {

/// Loads the first scene. A program calls it once, when the engine and the platform's services exist.
void start();

} // namespace game
