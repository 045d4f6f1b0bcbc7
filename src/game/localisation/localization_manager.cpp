/*
 * Owns the one sheet and the current language that the lookups share, and reads the sheet at the
 * first need.
 */
#include "game/localisation/localization_manager.h"

#include "platform/assets.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {

void LocalizationManager::setLanguage(std::string_view language) {
    _language = language;
    LocalizationChanged.emit();
}

void LocalizationManager::Read(std::string_view path) {
    if (!localised.empty())
        return;
    for (const auto& file : platform::assets().list(path)) {
        if (file.ends_with(".csv"))
            localised.add(platform::assets().read(file));
    }
}

const LocalizationSheet& LocalizationManager::sheet() {
    Read(sheetFolder);
    return localised;
}

const std::string& LocalizationManager::Localize(std::string_view localizationKey) {
    // Checked apart from the key, because the sheet's `find` gives null for a missing language and
    // a missing key alike.
    if (!sheet().column(_language))
        throw std::out_of_range(fmt::format("<color=red>Language not found:  </color>{}", _language));
    if (const std::string* text = sheet().find(_language, localizationKey))
        return *text;
    throw std::out_of_range(fmt::format("<color=red>Translation not found: </color>{}", localizationKey));
}

const std::string* LocalizationManager::find(std::string_view localizationKey) {
    // An empty cell counts as a text and is returned as such. A missing key or language is what
    // leads on to English.
    const std::string* text = sheet().find(_language, localizationKey);
    return text ? text : sheet().find(defaultLanguage, localizationKey);
}

} // namespace game
