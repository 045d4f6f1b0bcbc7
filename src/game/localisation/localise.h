#pragma once

#include "game/localisation/languages.h"

#include <string_view>

namespace game {

/// Restores, switches and stores the language.
class Localise {
public:
    static constexpr std::string_view EnglishFont = ""; ///< The default family.
    static constexpr std::string_view hindiFont = "Noto Sans Devanagari";
    static constexpr std::string_view marathiFont = "Noto Sans Devanagari";
    static constexpr std::string_view gujaratiFont = "Noto Sans Gujarati";
    static constexpr std::string_view tamilFont = "Noto Sans Tamil";
    static constexpr std::string_view teluguFont = "Noto Sans Telugu";
    static constexpr std::string_view malayalamFont = "Noto Sans Malayalam";
    static constexpr std::string_view kannadFont = "Noto Sans Kannada";
    static constexpr std::string_view bengaliFont = "Noto Sans Bengali";

    /// Restores the stored language and fills every text.
    static void CustomAwake();
    /// Switches, stores and refills. An unknown name keeps the current language.
    static void selectLanguage(std::string_view lang);

    static const LanguageInfo& current();
    static Font getFont() { return Font(current().font); }
};

} // namespace game
