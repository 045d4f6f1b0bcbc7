#include "game/core/reward_pictures.h"

#include "game/events/event_handler.h"
#include "game/progression/season_handler.h"

namespace game {
namespace {

RewardPictures findReward(SeasonRewardType seasonType, EventRewardType eventType, int id) {
    for (const SeasonStage& stage : SeasonHandler::instance->seasonStages) {
        for (const SeasonReward* reward : {&stage.free, &stage.video})
            if (reward->type == seasonType && reward->id == id)
                return {reward->icon, reward->texture};
    }
    if (!EventHandler::Instance)
        return {};
    for (const Event& event : EventHandler::Instance->getEvents())
        for (const EventRewardData& reward : event.eventRewardList)
            if (reward.RewardType == eventType && reward.Id == id)
                return {reward.IconSprite1, reward.texture};
    return {};
}

} // namespace

RewardPictures findStrikerSkin(int id) {
    return findReward(SeasonRewardType::StrikerSkin, EventRewardType::SeasonalStriker, id);
}

RewardPictures findPuckSkin(int id) {
    return findReward(SeasonRewardType::PuckSkin, EventRewardType::SeasonalPuck, id);
}

RewardPictures findRewardFrame(int id) {
    return findReward(SeasonRewardType::PhotoFrame, EventRewardType::SeasonalFrame, id);
}

} // namespace game
