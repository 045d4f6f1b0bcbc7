#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

#include <string_view>

namespace game {

/// Restores, switches and stores the language, and knows each language's font.
class Localise : public Singleton<Localise> {
public:
    /// Restores the stored language and fills every text.
    static void CustomAwake();
    /// Switches, stores and refills. An unknown name keeps the current language.
    static void selectLanguage(std::string_view lang);

    static Font getFont();
};

} // namespace game
