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

/// A line for each shown label that lacks a glyph, leaves its box, is too small to read or has our own text cut short,
/// and each control off the screen that no scroll view can bring in.
std::vector<std::string> layoutFaults();

/// A line for each two reachable controls whose rectangles overlap, so that a tap meant for the one may reach the
/// other. Layering that is meant is left out: a control inside another, one over a scroll view that it belongs to or
/// beside, and anything over a backdrop that fills the screen to catch the taps around a popup.
std::vector<std::string> overlappingControls();

} // namespace engine
