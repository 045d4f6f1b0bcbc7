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
/// other, for each picture or text drawn over part of a reachable control, for each text drawn over the glyphs of
/// another, and for each picture or control drawn over what a player wrote (a tip over a player's name). A text is
/// judged by the ink of each of its lines; a masked picture is left out of that, since its box holds room where it
/// draws nothing. Layering that is meant is left out: what a control holds, a control over a scroll view that it
/// belongs to or beside, anything over a backdrop that fills the screen to catch the taps around a popup, and what a
/// layer that blocks the pointer (a popup, a spotlight, a toast) carries over what lies below it.
std::vector<std::string> overlappingControls();

} // namespace engine
