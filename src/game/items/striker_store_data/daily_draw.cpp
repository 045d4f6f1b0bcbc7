#include "game/items/striker_store_data/daily_draw.h"

#include "game/backend/server_copy.h"
#include "game/core/player_profile_manager.h"
#include "game/core/server_clock.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "platform/preferences.h"
#include "platform/text.h"

#include <algorithm>

namespace game::daily_draw {
namespace {

using platform::Json;

/// The device's time of the last turn, in ms.
constexpr const char* lastTurnKey = "miliForAssignOneTime";
/// The last draw, for as long as a restore may give its turn back: {"turnBefore": the time of the turn before it,
/// "user": the profile that it was drawn for, "stored": whether the server has stored all that it drew, and
/// "replaced": present once a restore that is asked for would replace it}.
constexpr const char* lastDrawKey = "oneTimeDrawMade";
constexpr const char* replacedKey = "replaced";

/// What a draw changes goes up with these.
constexpr HTTP_STATE uploads[] = {HTTP_STATE::STRIKER_STORE_DATA_API, HTTP_STATE::PUCK_STORE_DATA_API,
                                  HTTP_STATE::Board_STORE_DATA_API};

bool isAnyOwed() {
    return std::ranges::any_of(uploads, ServerCopy::isOwed);
}

int ownId() {
    return PlayerProfileManager::instance->playerUser_Id;
}

Json lastDraw() {
    return Json::parse(platform::preferences().getString(lastDrawKey));
}

void keep(const Json& draw) {
    platform::preferences().setString(lastDrawKey, draw.dump());
    platform::preferences().save();
}

} // namespace

std::optional<std::int64_t> takeTurn() {
    auto& preferences = platform::preferences();
    const std::int64_t now = ServerClock::deviceMillis();
    const std::int64_t last = platform::parseLong(preferences.getString(lastTurnKey)).value_or(0);
    const bool isDue =
        last != 0 && (last <= now - platform::millisecondsPerDay || last >= now + platform::millisecondsPerDay);
    if (last != 0 && !isDue)
        return std::nullopt;
    preferences.setString(lastTurnKey, std::to_string(now));
    preferences.save();
    return isDue ? std::optional(last) : std::nullopt;
}

void drawn(std::int64_t turnBefore) {
    keep(Json::object({{"turnBefore", turnBefore}, {"user", ownId()}, {"stored", false}}));
}

void beforeUpload() {
    // An upload stops being owed once the server has stored it, or when a restore drops it, which marks the draw as
    // replaced first: so none owed since the draw, unmarked, means that all of it is on the server. A later change is
    // owed afresh.
    Json draw = lastDraw();
    if (!draw.isObject() || draw["stored"].asBool())
        return;
    // The restore did not come, and the device's copy, draw and all, goes up with this upload, owed from now on.
    if (draw.has(replacedKey)) {
        draw.erase(replacedKey);
        return keep(draw);
    }
    if (isAnyOwed())
        return;
    draw.set("stored", true);
    keep(draw);
}

void beforeRestoring() {
    Json draw = lastDraw();
    if (!draw.isObject() || draw.has(replacedKey))
        return;
    // The copy that comes in stands on what this device stored for this profile.
    if (draw["user"].asInt() == ownId() && (draw["stored"].asBool() || !isAnyOwed()))
        return;
    // Kept across a kill: the restore drops what is owed of the draw, so only this says that it is not on the server.
    draw.set(replacedKey, true);
    keep(draw);
}

bool givesTurnBack() {
    const Json draw = lastDraw();
    if (!draw.isObject() || !draw.has(replacedKey))
        return false;
    auto& preferences = platform::preferences();
    preferences.setString(lastTurnKey, std::to_string(draw["turnBefore"].asLong()));
    preferences.deleteKey(lastDrawKey);
    preferences.save();
    return true;
}

} // namespace game::daily_draw
