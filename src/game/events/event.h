#pragma once

#include "game/events/event_type.h"
#include "game/prelude.h"

#include <vector>

namespace game {

enum class EventRewardType {
    None = -1,
    Coin,
    Gems,
    AIM_Booster,
    SeasonalPuck,
    SeasonalStriker,
    SeasonalFrame,
    SeasonalAvatar,
};

/// One step of an event's reward track.
struct EventRewardData {
    int Id = 0;
    EventRewardType RewardType = EventRewardType::None;
    Picture IconSprite1;
    Picture texture;
};

// TODO(events): one timed event with its tickets, tokens and schedule. It holds no tickets.
class Event {
public:
    EventType eventType = EventType::NORMAL;
    Picture LogoSprite;
    Picture TokenSprite;
    std::vector<EventRewardData> eventRewardList;

    void SubEventTicket(int /*count*/) {}
    void addPurchased(int /*count*/) {}
};

} // namespace game
