#pragma once

#include "host/common/bitmap.h"
#include "host/common/sdl.h"
#include "platform/draw_list.h"

#include <span>
#include <vector>

namespace host {

/// The whole pixels nearest to `rect`.
SDL_Rect toPixels(const platform::Rect& rect);

std::span<const platform::DrawVertex> verticesOf(const platform::DrawList& list, const platform::DrawCommand& command);

/// The pixels that the command `index` of `list` can touch, within its clip. Empty for a layer's marks.
SDL_Rect coveredPixels(const platform::DrawList& list, std::size_t index);

/// All that the layer begun by the command `begin` can touch.
SDL_Rect layerBounds(const platform::DrawList& list, std::size_t begin);

/// Rectangles, within a view of `viewSize`, outside which `before` and `after` paint the same pixels. They do not
/// overlap, and there are at most `mostAreas`. Empty when the lists look alike.
std::vector<SDL_Rect> changedAreas(const platform::DrawList& before, const platform::DrawList& after,
                                   PixelSize viewSize);

inline constexpr std::size_t mostAreas = 4;

/// How many commands at the back of `after` paint as those of `before`, ending outside any layer.
std::size_t unchangedBack(const platform::DrawList& before, const platform::DrawList& after);

/// Whether the first `count` commands of both lists, and their backgrounds, paint alike.
bool sameBack(const platform::DrawList& a, const platform::DrawList& b, std::size_t count);

} // namespace host
