#pragma once

#include "game/localisation/languages.h"

#include <string_view>

namespace game {

/// Restores, switches and stores the language.
class Localise {
public:
    static inline const Font EnglishFont{};

    /// Restores the stored language and fills every text.
    static void CustomAwake();
    /// Switches, stores and refills. An unknown name keeps the current language.
    static void selectLanguage(std::string_view lang);

    static const LanguageInfo& current();
    static Font getFont() { return Font(current().font); }
};

} // namespace game
