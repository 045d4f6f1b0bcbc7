/*
 * Takes the aim booster's settings from the backend's configuration and keeps the window of
 * unlimited time. The running values live in AimBoosterState, and the window's start and length
 * are also written to preferences as text. A campaign new to the device clears that window and
 * raises the enable signal; a claimed bonus extends it and switches the booster on.
 */
#include "game/items/booster_handler.h"

#include "engine/scene/fields.h"
#include "game/backend/replies/configuration.h"
#include "game/core/dont_destroy_on_load_manager.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/server_settings.h"
#include "game/core/timer_helper.h"
#include "game/items/aim_booster_state.h"
#include "game/physics/change_striker_position.h"

namespace game {
namespace {

// The comma expression registers the reader during static initialisation. setConfig is static, so
// replies can be read before a BoosterHandler exists.
[[maybe_unused]] const bool readsItsSettings = (readSettings(SettingsStep::offers, &BoosterHandler::setConfig), true);

} // namespace

SCENE_COMPONENT(BoosterHandler);

using namespace menu_access;

void BoosterHandler::onCreate() {
    DontDestroyOnLoadManager::keepFirst(instance, *this);
}

void BoosterHandler::setIsBoosterEnable(bool enable) {
    IsBoosterEnable = enable;
    boosterEnableEvent.emit(enable);
}

void BoosterHandler::setConfig(const platform::Json& config) {
    // A value that the reply lacks, or that doesn't convert, leaves the present one in place.
    if (const auto length = config["booster_limit_Time"].toLong())
        AimBoosterState::booster_server_limit_Time = *length;
    if (const auto end = config["booster_end_time"].toLong())
        AimBoosterState::booster_end_time = *end;
    if (const auto price = config["default_booster"].toInt())
        ServerSettings::Deafult_Booster = AimBoosterState::AIM_BOOSTER_DIAMOD = *price;

    const auto campaign = config["booster_Infinite_index"].toInt();
    if (!campaign)
        return;
    AimBoosterState::booster_Infinite_index = *campaign;
    // Without a menu, or during matchmaking, just the index is taken over; the window and the
    // switch stay untouched.
    if (!MenuNavigation::instance.wasSet() || MenuNavigation::instance->currentState == GameState::matchMakingPanel)
        return;

    const int offered = preferences().getInt(booster_keys::offeredCampaign, noCampaign);
    // A device with no offer on record (-1) takes indexes from 1 up as new, so 0 offers nothing.
    // After campaign 3, both 4 and 2 are new, but 3 is not. The offered index isn't written here,
    // so a campaign stays new until that preference changes.
    const bool isNew = offered == noCampaign ? *campaign >= 1 : *campaign != offered;
    if (isNew)
        reset();
    setIsBoosterEnable(isNew);
}

// The addition goes to the length in memory, which then overwrites the stored one, so a caller
// must have the stored length loaded first.
void BoosterHandler::addUnlimitedTime(std::int64_t milliseconds) {
    AimBoosterState::booster_limit_Time += milliseconds;
    AimBoosterState::AIM_BOOSTER_START_TIME = TimerHelper::getTimeForSync();
    preferences().setString(booster_keys::windowLength, std::to_string(AimBoosterState::booster_limit_Time));
    preferences().setString(booster_keys::windowStart, std::to_string(AimBoosterState::AIM_BOOSTER_START_TIME));
    preferences().save();
    setUnlimited(true);
}

void BoosterHandler::setUnlimited(bool active) {
    AimBoosterState::AIM_BOOSTER_ACTIVATE = active;
    if (ChangeStrikerPosition::instance)
        ChangeStrikerPosition::instance->updateStiker_selection();
}

void BoosterHandler::reset() {
    AimBoosterState::AIM_BOOSTER_START_TIME = TimerHelper::unknownTime;
    preferences().setString(booster_keys::windowStart, "0");
    preferences().setString(booster_keys::windowLength, "0");
    storeNumber(booster_keys::offerShown, 0);
}

} // namespace game
