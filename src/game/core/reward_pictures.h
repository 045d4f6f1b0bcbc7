#pragma once

#include "game/prelude.h"

// Finds the pictures of a cosmetic reward by its id: among the season's stages first, then among the events' rewards.

namespace game {

/// Both are empty when no reward has the id.
struct RewardPictures {
    Picture icon;
    Picture texture;
};

RewardPictures findStrikerSkin(int id);
RewardPictures findPuckSkin(int id);
RewardPictures findRewardFrame(int id);

} // namespace game
