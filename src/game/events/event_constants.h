#pragma once

namespace game {

/// How the current match relates to a timed event.
struct EventConstants {
    static inline bool IS_EVENT_MODE_ON = false;
    static inline bool IS_EVENT_MULTIPLAYER_MODE = false;
    static inline bool IS_EVENT_MULTIPLAYER_MODE_WON = false;
    static inline bool IS_EVENT_HOME_KEY_PRESSED = false;

    static void ResetBooleans() {
        IS_EVENT_MODE_ON = false;
        IS_EVENT_MULTIPLAYER_MODE = false;
        IS_EVENT_MULTIPLAYER_MODE_WON = false;
        IS_EVENT_HOME_KEY_PRESSED = false;
    }
};

} // namespace game
