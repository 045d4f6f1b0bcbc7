/*
 * Drives the season from the one clock that keepFirst accepts: its creation resets the season, its
 * start loads the saved state, and its frames step it.
 */
#include "game/progression/season_clock.h"

#include "engine/scene/fields.h"
#include "game/core/dont_destroy_on_load_manager.h"
#include "game/progression/season_handler.h"

namespace game {

SCENE_COMPONENT(SeasonClock);

namespace {
Instance<SeasonClock> running;
}

void SeasonClock::onCreate() {
    if (DontDestroyOnLoadManager::keepFirst(running, *this))
        SeasonHandler::restart();
}

void SeasonClock::onStart() {
    // Another clock fails this test.
    if (running == this)
        SeasonHandler::instance->start();
}

void SeasonClock::onFrame() {
    if (running == this)
        SeasonHandler::instance->step();
}

} // namespace game
