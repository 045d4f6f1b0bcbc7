#pragma once

#include <string>
#include <vector>

#include "engine/math.h"

// The screen as a player meets it, for the driver and for tests.
namespace engine {

struct ReachableControl {
    std::string name;
    std::string text; ///< Its visible labels, joined by blanks.
    Vec2 position{0}; ///< Where a tap really reaches it, in pixels from the top left.
};

/// In drawing order, without markup. Texts that are scrolled away or lie under something that blocks are left out.
std::vector<std::string> visibleTexts();
std::vector<ReachableControl> reachableControls();

/// A line for each shown label that lacks a glyph, leaves its box or is too small to read, and each control off the
/// screen that no scroll view can bring in.
std::vector<std::string> layoutFaults();

} // namespace engine
