#pragma once

#include "game/prelude.h"

#include <string>
#include <vector>

namespace game {

/// The language panel. A tap only previews a language; `Use` makes it the game's.
class LanguageSelectionHandler : public Component {
public:
    void selectLanguage(std::string choice);
    void Use();
    void close();
    const std::string& GetLanguage() const { return language; }

    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void onEnable() override;
    /// Starts from the language in use, also when it changes while the panel is open.
    void showLanguageInUse();
    void updateUi();
    /// Leaves every language's button tappable but that one.
    void Active_DeActiveButton(std::size_t no);

    Ref<Label> languageText;
    Ref<Label> useText;
    // Both in the order of allLanguages().
    std::vector<Ref<Button>> mainButton;
    std::vector<Ref<Node>> ticks;

    /// The pending choice.
    std::string language;
};

} // namespace game
