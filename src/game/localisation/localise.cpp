/*
 * Keeps the current language, the stored preference and the shown texts in step. At startup the
 * preference sets the language, and a later choice sets the language first and the preference from
 * it. Both ways end with the refill, which has to come after the language is set.
 */
#include "game/localisation/localise.h"

#include "engine/errors.h"
#include "game/localisation/localization_manager.h"
#include "game/localisation/string_constants.h"
#include "platform/log.h"
#include "platform/preferences.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr std::string_view languagePreference = "lang";

void refillTexts() {
    guarded("text refill", StringConstants::reloadText);
}

} // namespace

void Localise::CustomAwake() {
    // The stored name is not checked here. `current` answers with English for one that the table
    // lacks.
    LocalizationManager::setLanguage(
        platform::preferences().getString(languagePreference, LocalizationManager::defaultLanguage));
    LocalizationManager::Read(LocalizationManager::sheetFolder);
    refillTexts();
}

void Localise::selectLanguage(std::string_view lang) {
    if (findLanguage(lang))
        LocalizationManager::setLanguage(lang);
    platform::log(platform::LogLevel::Info,
                  fmt::format("Selected  Language ------ {}", LocalizationManager::Language()));
    // Stores the language now in use and not `lang`, so an unknown name is not written.
    platform::preferences().setString(languagePreference, LocalizationManager::Language());
    platform::preferences().save();
    refillTexts();
}

const LanguageInfo& Localise::current() {
    return languageOrEnglish(LocalizationManager::Language());
}

} // namespace game
