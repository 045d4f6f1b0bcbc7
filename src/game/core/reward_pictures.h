#pragma once

#include "game/prelude.h"

#include <optional>

// Finds the pictures of a cosmetic reward by its id: among the season's stages first, then among the events' rewards.

namespace game {

/// Both are empty when no reward has the id.
struct RewardPictures {
    Picture icon;
    Picture texture;
};

enum class RewardKind { StrikerSkin, PuckSkin, Frame };

/// The season and the events register where their rewards are found; until they do, they give none. A finder answers
/// nothing for an id that its source does not give.
struct RewardFinders {
    using Finder = std::optional<RewardPictures> (*)(RewardKind kind, int id);
    static inline Finder season = [](RewardKind, int) -> std::optional<RewardPictures> { return std::nullopt; };
    static inline Finder events = [](RewardKind, int) -> std::optional<RewardPictures> { return std::nullopt; };
};

RewardPictures findStrikerSkin(int id);
RewardPictures findPuckSkin(int id);
RewardPictures findRewardFrame(int id);

} // namespace game
