/*
 * Holds the interface texts of the current language and finds them by name. The members start with
 * the built-in English during static initialisation, and reloadText later overwrites them through
 * the same table that serves lookups. It refills the members first, then the composed texts built
 * from them, and raises languageEvent last, so that listeners read finished texts.
 */
#include "game/localisation/string_constants.h"

#include "engine/ui/label.h"
#include "game/localisation/localise.h"
#include "game/localisation/localization_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace game {

/// The English file as it was at build time.
std::string_view builtInEnglishSheet();

namespace {

// One row for each keyed member: its name in the code, its key in the sheet and the address of the
// string itself, through which a refill writes.
struct TextRow {
    std::string_view name;
    std::string_view key;
    std::string* text;
};

constexpr TextRow textTable[] = {
#define KEYED_UI_TEXT(member, key) {#member, key, &StringConstants::member},
#include "game/localisation/text_table.inc"
};

/// Runs before main(), where nothing could catch an error. Reading the real sheet reports the same one later.
LocalizationSheet readBuiltInSheet() {
    LocalizationSheet sheet;
    try {
        sheet.add(builtInEnglishSheet());
    } catch (const std::runtime_error&) {
    }
    return sheet;
}

// The sheet is a local static, so it is read once, on the first member's initialisation, and is
// ready whatever the order. A key that it lacks gives an empty string.
std::string englishDefault(std::string_view key) {
    static const LocalizationSheet sheet = readBuiltInSheet();
    const std::string* text = sheet.find(LocalizationManager::defaultLanguage, key);
    return text ? *text : std::string();
}

// Member names win over sheet keys, so a name that is both gives the member's text. Null means
// that neither knows it.
const std::string* findText(std::string_view name) {
    const auto* row = std::ranges::find(textTable, name, &TextRow::name);
    return row != std::end(textTable) ? row->text : LocalizationManager::find(name);
}

} // namespace

#define KEYED_UI_TEXT(member, key) std::string StringConstants::member = englishDefault(key);
#include "game/localisation/text_table.inc"

void StringConstants::reloadText() {
    for (const TextRow& row : textTable)
        *row.text = LocalizationManager::Localize(row.key);
    for (void (*refill)() : composedTextRefills)
        refill();
    languageEvent.emit();
}

std::string StringConstants::text(std::string_view name) {
    if (const std::string* found = findText(name))
        return *found;
    throw std::out_of_range(fmt::format("There is no text \"{}\"", name));
}

bool StringConstants::hasText(std::string_view name) {
    return findText(name) != nullptr;
}

void StringConstants::setString(Label& text, std::string_view textToSet, int fontSize) {
    text.setText(std::string(textToSet));
    text.setFont(getFont());
    // Only keepSize leaves the label's size alone; every other number is applied as given.
    if (fontSize != keepSize)
        text.setFontSize(static_cast<float>(fontSize));
    // Weight follows the ordinary style here, whatever the label's tag.
    text.forceBold(Localise::current().ordinary.bold);
}

void StringConstants::setString(const Ref<Label>& text, std::string_view textToSet, int fontSize) {
    setString(*text, textToSet, fontSize);
}

Font StringConstants::getFont() {
    return Localise::getFont();
}

Font StringConstants::getEnglishFont() {
    return Font(Localise::EnglishFont);
}

const std::string& StringConstants::getLanguageSelected() {
    return LocalizationManager::Language();
}

} // namespace game
