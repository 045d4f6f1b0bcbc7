#pragma once

#include "engine/input.h"
#include "host/desktop/window.h"

namespace host {

/// What an event of the mouse, the keyboard or a finger (which SDL presents as the mouse) means to the engine.
std::optional<engine::InputEvent> toInputEvent(const SDL_Event& event, const Window& window);

} // namespace host
