#pragma once

#include "game/match/rules/seats.h"
#include "game/prelude.h"

#include <optional>
#include <string>

namespace game {

/// How the player on one panel is presented.
struct SeatIdentity {
    /// In the running match, whatever its mode.
    static SeatIdentity of(rules::Panel panel);

    std::string name;
    Picture picture;
    Picture frame; ///< none for a seat that has no profile
    bool hasGoldName = false;
    std::optional<int> flag;   ///< online only
    Color tint = Color::white; ///< tells apart people who share a device
};

/// Any frame of the catalogue, for a seat that has none.
int drawFrameIndex();

/// One panel of the match's display.
struct SeatWidgets {
    Label& name;
    Label& goldName;
    Image& picture;
    Image& frame;
    Image& mask;

    void show(const SeatIdentity& identity) const;
};

} // namespace game
