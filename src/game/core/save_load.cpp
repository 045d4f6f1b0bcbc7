/*
 * Turns the shared `savedGames` into JSON, packs it with `ZipData` and keeps it under one
 * preference key; loading takes the same steps backwards. Text that fails on the way is copied
 * under a key of its own, because the next `Save` overwrites the main one. Loading also takes two
 * server switches from the preferences.
 */
#include "game/core/save_load.h"

#include "game/ads_analytics/ab_test_manager.h"
#include "game/backend/http_request_handler.h"
#include "game/core/server_settings.h"
#include "platform/data_folder.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/preferences.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr const char* profileKey = "Profile";

// A missing key leaves the flag at its present value; a stored number other than 1 turns it off.
void loadSwitch(std::string_view key, bool& flag) {
    if (platform::preferences().hasKey(key))
        flag = platform::preferences().getInt(key) == 1;
}

/// The player must hear of a lost profile even when the game's own log is off.
void reportLoss(const std::string& text) {
    platform::log(platform::LogLevel::Error, text);
}

/// Keeps the text under "Profile.unreadable.1", ".2" and so on, once. Each load that finds it says so.
void setAside(const std::string& text) {
    auto& preferences = platform::preferences();
    for (int number = 1;; ++number) {
        const std::string key = fmt::format("{}.unreadable.{}", profileKey, number);
        // The text itself is the default, so a free key answers with it just as a key that already
        // holds it does. Only a key with different text is passed over: if ".1" holds another
        // damaged profile and ".2" is free, the text goes to ".2". The same damage loaded twice
        // therefore takes up one key.
        if (preferences.getString(key, text) != text)
            continue;
        preferences.setString(key, text);
        preferences.save();
        reportLoss(fmt::format("the saved profile is damaged, and what could not be read of it starts afresh; it is "
                               "kept in the preference {}",
                               key));
        return;
    }
}

} // namespace

void SaveLoad::Save() {
    // After the player's data is deleted, a late save would otherwise write the profile back from
    // memory.
    if (!isDataSavingAllowed)
        return;
    try {
        platform::preferences().setString(profileKey, HttpRequestHandler::ZipData(savedGames.getJson().dump()));
        platform::preferences().save();
    } catch (const platform::StorageError& error) {
        reportLoss(fmt::format("the profile was not saved: {}", error.what()));
    }
}

void SaveLoad::Load() {
    LoadFromPlayerPrefs();
    // Comes after the load because it tests the loaded id; -1 leaves the test group as it is.
    if (savedGames.user_Id != -1 && ABTestManager::manager)
        ABTestManager::manager->aBTestGroup.disable(ABTestGroup::analyticsTest);
}

void SaveLoad::LoadFromPlayerPrefs() {
    loadSwitch("facebook_login_Enable_from_Server", ServerSettings::facebook_login_Enable_from_Server);
    loadSwitch("VIVOX_new", ServerSettings::isVoiceOpen);

    const std::string stored = platform::preferences().getString(profileKey);
    // Nothing stored is not damage, so `savedGames` stays as it is and nothing is set aside.
    if (stored.empty())
        return;
    const auto document = platform::Json::parse(HttpRequestHandler::UnzipData(stored).value_or(""));
    // `setJson` runs only on an object, and its refusal counts as damage too. The packed text is
    // kept exactly as it was stored, not its unpacked form.
    if (!document.isObject() || !savedGames.setJson(document))
        setAside(stored);
}

void SaveLoad::Delete() {
    platform::dataFolder().remove("Tarnwick.gd");
}

} // namespace game
