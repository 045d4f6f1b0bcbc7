/*
 * Holds one constant table of the languages and answers lookups from it, so the pointers and
 * references that it hands out stay valid for the whole run.
 */
#include "game/localisation/languages.h"

#include "game/localisation/localise.h"

#include <algorithm>

namespace game {
namespace {

constexpr LabelStyle plain{100, 100, false};
constexpr LabelStyle bold{100, 100, true};
constexpr LabelStyle large{115, 115, true};
constexpr LabelStyle huge{160, 160, true};

constexpr LabelStyle bengali{115, 115, false};
// The two percentages differ here: by them alone a size of 50 goes to 70, but to 80 on a label
// with best fit.
constexpr LabelStyle bengaliTitle{140, 160, false};
constexpr LabelStyle bengaliAttribute{120, 120, false};

// English has to stay first, because `languageOrEnglish` falls back on row 0. The values match the
// fields of `LanguageInfo` by position.
constexpr LanguageInfo languages[] = {
    {"English", Localise::EnglishFont, 1.0f, plain, plain, plain, false},
    {"Hindi", Localise::hindiFont, 0.95f, large, large, huge, false},
    {"Marathi", Localise::marathiFont, 0.95f, large, huge, huge, true},
    {"Gujarati", Localise::gujaratiFont, 0.95f, large, large, huge, true},
    {"Tamil", Localise::tamilFont, 0.92f, bold, bold, huge, true},
    {"Telugu", Localise::teluguFont, 0.9f, large, large, huge, true},
    {"Malayalam", Localise::malayalamFont, 0.95f, bold, bold, huge, true},
    {"Kannada", Localise::kannadFont, 0.87f, large, large, huge, true},
    {"Bengali", Localise::bengaliFont, 0.87f, bengali, bengaliTitle, bengaliAttribute, true},
};

} // namespace

std::span<const LanguageInfo> allLanguages() {
    return languages;
}

const LanguageInfo* findLanguage(std::string_view name) {
    // The comparison is exact: "Hindi" is found, "hindi" is not.
    const auto* found = std::ranges::find(languages, name, &LanguageInfo::name);
    return found != std::end(languages) ? found : nullptr;
}

const LanguageInfo& languageOrEnglish(std::string_view name) {
    const LanguageInfo* found = findLanguage(name);
    return found ? *found : languages[0];
}

} // namespace game
