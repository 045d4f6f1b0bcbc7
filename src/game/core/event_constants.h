#pragma once

#include <cstdint>

namespace game {

/// How the current match relates to a timed event, and the numbers that the event screens share. The flags outlive
/// the scene change between the menu and the match, and are never stored.
struct EventConstants {
    static inline bool IS_EVENT_MODE_ON = false;
    static inline bool IS_EVENT_MULTIPLAYER_MODE = false;
    static inline bool IS_EVENT_MULTIPLAYER_MODE_WON = false;
    static inline bool IS_EVENT_HOME_KEY_PRESSED = false;

    static constexpr float SO_CLOSE_PERCENT_REQUIRED = 80.0f;
    static constexpr int REQUIRED_GEMS_TO_CONTINUE_GAME = 25;
    static constexpr int REQUIRED_GEMS_TO_PLAY_MULTIPLAYER = 25;
    static constexpr std::int64_t ROCKET_EVENT_ADs_REFRESH_TIME = 86'400'000;
    static constexpr int ROCKET_EVENT_ADs_MAX_COUNT = 10;
    /// Seconds for one ticket to refill.
    static constexpr double TICKET_MAX_TIME = 2400.0;
    static constexpr int EVENT_MULTIPLAYER_WIN_TOKEN = 5;
    static constexpr int EVENT_MULTIPLAYER_LOOSE_TOKEN = 2;
    /// Seconds between two showings of the events popup.
    static constexpr double EVENT_POPUP_SHOW_TIME = 86400.0;
    static constexpr const char* AD_WATCH_PREF_KEY = "AD_WATCH_TIME";

    static void ResetBooleans() {
        IS_EVENT_MODE_ON = false;
        IS_EVENT_MULTIPLAYER_MODE = false;
        IS_EVENT_MULTIPLAYER_MODE_WON = false;
        IS_EVENT_HOME_KEY_PRESSED = false;
    }
};

} // namespace game
