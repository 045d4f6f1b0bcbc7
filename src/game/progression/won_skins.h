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
};

struct PuckSkin {
    int id = 0;
    /// One piece.
    Picture puckIcon;
    Picture puckTexture;
    /// The whole set.
    Picture pucksMultiIcon;
    std::string puckName;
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

// TODO(progression): look the ids up among the rewards. Every look-up answers as for an unknown id.
/// The cosmetic rewards of the season or of the events.
class WonSkins {
public:
    std::vector<StrikerSkin> strikerSkinList;
    std::vector<PuckSkin> puckSkinList;
    std::vector<FrameSkin> frameSkinList;
    std::vector<AvatarSkin> avatarSkinList;

    Picture getStrikerSkinIcon(int /*id*/) const { return {}; }
    Picture getPuckSkinIcon(int /*id*/) const { return {}; }
    Picture getPuckSingleSkinIcon(int /*id*/) const { return {}; }
    Picture getFrameIcon(int /*id*/) const { return {}; }
    Picture getAvatarIcon(int /*id*/) const { return {}; }
    std::string getStrikerName(int /*id*/) const { return "Fame"; }
    std::string getSeasonPuckName(int /*id*/) const { return "Marble"; }
};

} // namespace game
