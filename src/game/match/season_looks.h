// What the match shows of the season pass: its boards on the table, and its skins on a player's profile. The season
// registers each of these; until it does, the match knows no season and shows every item in its own look.
#pragma once

#include "game/core/won_skins.h"

#include <vector>

namespace game {

struct SeasonLooks {
    /// The running season's number; a skin kept from another season shows the item's own look.
    static inline int (*seasonIndex)() = [] { return -1; };
    /// The season's skins, or nothing.
    static inline const WonSkins* (*skins)() = []() -> const WonSkins* { return nullptr; };
    /// The season's boards, from `firstSeasonBoardId` on.
    static inline const std::vector<BoardSkin>& (*boards)() = []() -> const std::vector<BoardSkin>& {
        static const std::vector<BoardSkin> none;
        return none;
    };
};

} // namespace game
