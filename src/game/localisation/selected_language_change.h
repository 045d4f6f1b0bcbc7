#pragma once

#include "game/prelude.h"

#include <string>
#include <string_view>

namespace game {

/// Keeps a label's text, font and size in step with the language. Scene files attach it with text="@Key".
class SelectedLanguageChange : public Component {
public:
    static constexpr std::string_view english = "English";
    static constexpr std::string_view Hindi = "Hindi";
    static constexpr std::string_view Marathi = "Marathi";
    static constexpr std::string_view Gujarati = "Gujarati";
    static constexpr std::string_view Tamil = "Tamil";
    static constexpr std::string_view Malayalam = "Malayalam";
    static constexpr std::string_view Kannada = "Kannada";
    static constexpr std::string_view Bangla = "Bengali";

    // Tags of labels that grow more than others outside English.
    static constexpr std::string_view ShopTitle = "ShopTitle";
    static constexpr std::string_view StrikerAttribute = "StrikerAttribute";

    /// What a label with this key shows now; empty for an unknown key.
    static std::string GetOriginalString(std::string_view textString);
};

} // namespace game
