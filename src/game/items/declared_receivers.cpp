// What the items declare for the subsystems above them to set.
#include "game/core/registration_points.h"
#include "game/items/item_choices.h"
#include "game/items/item_reports.h"
#include "game/items/reward_clock.h"

namespace game {
namespace {

TARNWICK_REGISTRATION_POINTS itemPoints{
    TARNWICK_RECEIVER(ItemReports::onUnlocked),
    TARNWICK_RECEIVER(ItemReports::onUpgraded),
    TARNWICK_RECEIVER(RewardClock::source),
    TARNWICK_RECEIVER(ItemChoices::challengeBoardUnlocked),
};

} // namespace
} // namespace game
