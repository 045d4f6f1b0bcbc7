#pragma once

#include "game/localisation/localization_sheet.h"
#include "game/prelude.h"

#include <string>
#include <string_view>

namespace game {

/// The sheet in memory and the current language.
class LocalizationManager {
public:
    static constexpr std::string_view sheetFolder = "Localization";
    static constexpr std::string_view defaultLanguage = "English";

    /// Raised whenever the language is set, before the texts are refilled. Screens follow
    /// StringConstants::languageEvent instead.
    static inline Signal<> LocalizationChanged;

    static const std::string& Language() { return _language; }
    static void setLanguage(std::string_view language);

    /// Reads every file of an asset folder, unless a sheet has been read already. Throws if one is malformed.
    static void Read(std::string_view path);
    /// Reads it first if need be.
    static const LocalizationSheet& sheet();

    /// The key's text in the current language. Throws std::out_of_range if the sheet lacks the language or the key.
    static const std::string& Localize(std::string_view localizationKey);
    /// The same, but it falls back on English, and then on null.
    static const std::string* find(std::string_view localizationKey);

private:
    static inline LocalizationSheet localised;
    static inline std::string _language{defaultLanguage};
};

} // namespace game
