#include "engine/scene/scenes.h"
#include "game/core/event_constants.h"
#include "game/events/events_ui.h"

// The testers' buttons that force an event match's outcome. A build shows them only with TARNWICK_DEBUG_CONTROLS.

namespace game {

void EventsUIManager::addDebugControls() {
#ifdef TARNWICK_DEBUG_CONTROLS
    if (!EventConstants::IS_EVENT_MODE_ON)
        return;
    // A single-player event ends in this manager's views, the online one in the match's own result.
    if (!EventConstants::IS_EVENT_MULTIPLAYER_MODE && InGameHudCanvas)
        engine::loadNode("match/event_debug_hud", &*InGameHudCanvas);
    else if (engine::Node* sheet = eventPauseView->node().find("Fit/Sheet"))
        engine::loadNode("match/event_debug_pause", sheet);
#endif
}

} // namespace game
