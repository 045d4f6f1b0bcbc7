#pragma once

#include "game/prelude.h"

#include <string>
#include <vector>

namespace game {

struct StrikerSkin {
    int id = 0;
    Picture strikerIcon;
    Picture strikerTexture;
    std::string strikerName;
    /// The slot of the event that gave it; -1 for the season's.
    int eventId = -1;
};

struct PuckSkin {
    int id = 0;
    /// One piece.
    Picture puckIcon;
    Picture puckTexture;
    /// The whole set.
    Picture pucksMultiIcon;
    std::string puckName;
    /// The slot of the event that gave it; -1 for the season's.
    int eventId = -1;
};

struct BoardSkin {
    int id = 0;
    Picture boardIcon;
    Picture boardTexture;
    std::string boardName;
};

struct FrameSkin {
    int id = 0;
    Picture frameIcon;
    std::string frameName;
};

struct AvatarSkin {
    int id = 0;
    Picture avatarIcon;
};

/// The cosmetic rewards of the season or of the events. The look-ups answer for every item that their source can give,
/// won or not; for an unknown id they give no picture, and the names "Fame" and "Marble".
class WonSkins {
public:
    virtual ~WonSkins() = default;

    std::vector<StrikerSkin> strikerSkinList;
    std::vector<PuckSkin> puckSkinList;
    std::vector<FrameSkin> frameSkinList;
    std::vector<AvatarSkin> avatarSkinList;

    virtual Picture getStrikerSkinIcon(int /*id*/) const { return {}; }
    virtual Picture getPuckSkinIcon(int /*id*/) const { return {}; }
    virtual Picture getPuckSingleSkinIcon(int /*id*/) const { return {}; }
    virtual Picture getFrameIcon(int /*id*/) const { return {}; }
    virtual Picture getAvatarIcon(int /*id*/) const { return {}; }
    virtual std::string getStrikerName(int /*id*/) const { return "Fame"; }
    virtual std::string getSeasonPuckName(int /*id*/) const { return "Marble"; }
};

/// Where the items and the profile find the skins won, for the looks of the items in use, the skin buttons and the
/// pictures and frames worn. The season and the events keep theirs, and register them before the first scene loads; a
/// source that none registered has won nothing.
struct WonSkinSources {
    static inline const WonSkins* (*season)() = nullptr;
    static inline const WonSkins* (*events)() = nullptr;
    /// The season's boards, which are items of their own: entry i is board 100 + i.
    static inline const std::vector<BoardSkin>* (*seasonBoards)() = nullptr;
};

const WonSkins& seasonSkins();
const WonSkins& eventSkins();
const std::vector<BoardSkin>& seasonBoards();

} // namespace game
