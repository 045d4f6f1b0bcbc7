#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

/// A font family, as a label takes it.
using Font = std::string;

/// How a label's size and weight depart from those that its scene file gives it.
struct LabelStyle {
    int sizePercent = 100;
    /// In place of `sizePercent` for a label with best fit.
    int maxSizePercent = 100;
    bool bold = false;
};

/// Everything that differs by language, apart from the sheet's texts.
struct LanguageInfo {
    /// The sheet's column and the stored choice.
    std::string_view name;
    std::string_view font;
    /// Offsets the growth of ordinary labels as far as the font's letters are large already.
    float fontScale;

    LabelStyle ordinary;
    LabelStyle shopTitle;
    LabelStyle strikerAttribute;

    /// The language panel shows its title and its button in the language chosen there, before it is in use.
    bool boldPanelTitle;
};

/// In the order of the language panel, English first.
std::span<const LanguageInfo> allLanguages();
/// Null for an unknown name.
const LanguageInfo* findLanguage(std::string_view name);
const LanguageInfo& languageOrEnglish(std::string_view name);

} // namespace game
