// What a device keeps of its own season when its player adopts another profile: nothing. The season's progress, skins,
// frame, picture, board and perks were won on this device by the profile that it gave up.
#include "game/backend/game_data_reset.h"

#include "game/backend/http_request.h"
#include "game/backend/replies/restore.h"
#include "game/core/player_profile_manager.h"
#include "game/core/registration_points.h"
#include "game/core/save_load.h"
#include "game/core/server_settings.h"
#include "platform/preferences.h"

#include <array>
#include <vector>

namespace game {
namespace {

// The static lives inside the function so that it is built on first use: a subsystem that
// registers while statics are still being initialized finds it ready. The array has one slot for
// each `ResetStep`, `seasonData` being the last at index 4; `at` throws for a sixth step until the
// size grows with the enum.
std::vector<void (*)()>& resetsIn(ResetStep step) {
    static std::array<std::vector<void (*)()>, 5> resets;
    return resets.at(std::size_t(step));
}

bool isReset(ResetStep step) {
    return !resetsIn(step).empty();
}

TARNWICK_REGISTRATION_POINTS resetPoints{
    TARNWICK_KEY(resetInStep, ResetStep::seasonProgress, isReset),
    TARNWICK_KEY(resetInStep, ResetStep::wornLooks, isReset),
    TARNWICK_KEY(resetInStep, ResetStep::seasonBoard, isReset),
    TARNWICK_KEY(resetInStep, ResetStep::redraw, isReset),
    TARNWICK_KEY(resetInStep, ResetStep::seasonData, isReset),
};

void run(ResetStep step) {
    for (void (*reset)() : resetsIn(step))
        reset();
}

platform::Preferences& prefs() {
    return platform::preferences();
}

// The two lobby values go back to their defaults first, because the preferences are then written
// from them; otherwise the season's values would be stored again. One `save` at the end covers all
// the preferences set here.
void endSeasonPerks() {
    ServerSettings::lobbyVideoRewards = ServerSettings::defaultVideoRewardsValue;
    ServerSettings::lobbyVideoGemsRewards = ServerSettings::defaultVideoGemsRewardsValue;
    prefs().setInt("isExtraRewardvalue", ServerSettings::lobbyVideoRewards);
    prefs().setInt("isExtraGemsRewardvalue", ServerSettings::lobbyVideoGemsRewards);
    prefs().setInt("isExtraRewardCollected", 0);
    prefs().setInt("extraRewardInPercentanage", 0);
    prefs().setString("startExtraRewardTime", "");
    prefs().setString("startNoAdsRewardTime", "");
    prefs().setInt("isNoAdsRewardvalue", 0);
    SaveLoad::savedGames.setIsRemoveAdsSeason(false);
    prefs().save();
}

void redraw() {
    run(ResetStep::redraw);
    if (PlayerProfileManager::instance) {
        PlayerProfileManager::instance->SetPlayerFrameImage();
        PlayerProfileManager::instance->SetPlayerImage();
    }
}

} // namespace

void resetInStep(ResetStep step, void (*reset)()) {
    resetsIn(step).push_back(reset);
}

// The calls below, not the enum, decide when a step runs, so a new `ResetStep` also needs its
// `run` here. A step for which nothing is registered does nothing.
void HttpRequest::resetGameData() {
    run(ResetStep::seasonProgress);
    run(ResetStep::wornLooks);
    dropWonLooks();
    run(ResetStep::seasonBoard);
    endSeasonPerks();
    redraw();
    run(ResetStep::seasonData);
}

} // namespace game
