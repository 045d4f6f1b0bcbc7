#pragma once

#include "platform/draw_list.h"

namespace engine {

/// Replaces the list's contents with what the cameras and canvases show.
void drawFrame(platform::DrawList& list);

} // namespace engine
