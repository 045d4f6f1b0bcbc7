/*
 * Forwards a vibration to the device if the cached hardware answer and the player's stored setting
 * both allow it; until hasVibratorStatic has run, the cached answer is no.
 */
#include "game/core/vibration.h"

#include "game/core/preference_keys.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace game {

void Vibration::hasVibratorStatic() {
    HasVibratorStatic = platform::device().hasVibrator();
}

void Vibration::VibrateCustom(std::int64_t milliseconds) {
    if (HasVibratorStatic && platform::preferences().getInt(preference_keys::vibrationOn) != 0)
        platform::device().vibrate(static_cast<int>(milliseconds));
}

} // namespace game
