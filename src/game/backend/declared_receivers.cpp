// What the backend's client declares for the match to set.
#include "game/backend/text_check.h"
#include "game/core/registration_points.h"

namespace game {
namespace {

TARNWICK_REGISTRATION_POINTS backendPoints{
    TARNWICK_DOOR(TypedTextCheck::instance, match),
};

} // namespace
} // namespace game
