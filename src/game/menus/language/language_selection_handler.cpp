/*
 * Previews a language in the panel before it is applied. Opening the panel, or a language change,
 * resets the pending choice to the language in use; a tap replaces it, and both paths end in
 * updateUi, which redraws ticks, texts and buttons from it. Only Use hands the choice on to the
 * game.
 */
#include "game/menus/language/language_selection_handler.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/audio_manager.h"
#include "game/core/menu_facets/navigation.h"
#include "game/localisation/localise.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/localization_manager.h"

namespace game {
namespace {

/// In the language that the panel has chosen, which need not be the one in use.
void show(Label& label, std::string_view key, const LanguageInfo& language) {
    const std::string* text = LocalizationManager::sheet().find(language.name, key);
    // A key that the chosen language lacks falls back to the game's ordinary lookup.
    label.setText(text ? *text : LocalizationManager::Localize(key));
    label.setFont(Font(language.font));
}

} // namespace

SCENE_COMPONENT(LanguageSelectionHandler);

void LanguageSelectionHandler::describe(Fields& fields) {
    SCENE_FIELDS(languageText, useText, mainButton, ticks);
    SCENE_HANDLER(selectLanguage);
    SCENE_HANDLER(Use);
    SCENE_HANDLER(close);
}

void LanguageSelectionHandler::onCreate() {
    refillOnLanguageChange(*this, &LanguageSelectionHandler::showLanguageInUse);
}

void LanguageSelectionHandler::onEnable() {
    showLanguageInUse();
}

void LanguageSelectionHandler::showLanguageInUse() {
    // This overwrites a choice that was tapped but not yet used.
    language = LocalizationManager::Language();
    updateUi();
}

void LanguageSelectionHandler::selectLanguage(std::string choice) {
    AudioManager::_obj->Play_ButtonClick();
    language = std::move(choice);
    updateUi();
}

void LanguageSelectionHandler::Use() {
    Localise::selectLanguage(language);
    // Closing also plays the click, so Use does not play one itself.
    close();
}

void LanguageSelectionHandler::close() {
    AudioManager::_obj->Play_ButtonClick();
    MenuNavigation::instance->Close_LanguagePanel();
}

void LanguageSelectionHandler::updateUi() {
    const LanguageInfo& chosen = languageOrEnglish(language);
    // The row comes from the address of the entry, so chosen must refer to an element of
    // allLanguages() itself. A copy would make the subtraction meaningless.
    const auto row = static_cast<std::size_t>(&chosen - allLanguages().data());
    for (std::size_t index = 0; index < ticks.size(); ++index)
        ticks[index]->setActive(index == row);
    show(*useText, "USE", chosen);
    show(*languageText, "Languages", chosen);
    languageText->forceBold(chosen.boldPanelTitle);
    Active_DeActiveButton(row);
}

// The chosen row's button is turned off, since tapping it again would change nothing.
void LanguageSelectionHandler::Active_DeActiveButton(std::size_t no) {
    for (std::size_t index = 0; index < mainButton.size(); ++index)
        mainButton[index]->setInteractable(index != no);
}

} // namespace game
