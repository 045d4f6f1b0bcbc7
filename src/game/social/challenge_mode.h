#pragma once

#include "game/core/match_types.h"

namespace game {

struct SocialData;

/// Challenges a friend to a game of the chosen type: the choice is recorded for him, so that both devices play it.
class ChallengeMode {
public:
    static void challenge(const SocialData& opponent, PlayType type);
};

} // namespace game
