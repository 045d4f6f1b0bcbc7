#pragma once

#include <string>

namespace game {

/// The stored keys of the social lists and flags. The setters save at once.
class CustomPrefs {
public:
    static constexpr const char* SEARCH_FRIENDS = "SEARCH_FRIENDS";
    static constexpr const char* RANDOM_CHALLENGE_POPUP = "RANDOM_CHALLENGE_POPUP";
    static constexpr const char* FR_CHALLENGE = "FR_CHALLENGE";
    static constexpr const char* FR_GIFTS = "FR_GIFTS";
    static constexpr const char* REWARD_FR_ACCEPT = "REWARD_FR_ACCEPT";
    static constexpr const char* LIST_CHANGED = "LIST_CHANGED";
    static constexpr const char* SOCIAl_UI_ENABLED = "SOCIAl_UI_ENABLED";
    static constexpr const char* TEMPORORY_FIRENDS_SCORE_LIST = "list_temp_friends";
    static constexpr const char* FINAL_FIRENDS_SCORE_LIST = "list_final_friends";

    static std::string get(const char* key);
    static void set(const char* key, const std::string& value);
    static bool getSocialUIActivity();
    static void setSocialUIActivity(bool on);

    /// Forgets the stored lists of the account (not its match results, nor whether the social screens show).
    static void clearSocialPlayerPrefs();
};

} // namespace game
