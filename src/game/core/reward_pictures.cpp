/*
 * Looks up a reward's pictures by kind and id, asking the season's finder first and the events'
 * finder only if the season gives nothing.
 */
#include "game/core/reward_pictures.h"

namespace game {
namespace {

RewardPictures findReward(RewardKind kind, int id) {
    if (const std::optional<RewardPictures> season = RewardFinders::season(kind, id))
        return *season;
    // An id that neither finder knows gives a default `RewardPictures`, so callers need no
    // optional.
    return RewardFinders::events(kind, id).value_or(RewardPictures{});
}

} // namespace

RewardPictures findStrikerSkin(int id) {
    return findReward(RewardKind::StrikerSkin, id);
}

RewardPictures findPuckSkin(int id) {
    return findReward(RewardKind::PuckSkin, id);
}

RewardPictures findRewardFrame(int id) {
    return findReward(RewardKind::Frame, id);
}

} // namespace game
