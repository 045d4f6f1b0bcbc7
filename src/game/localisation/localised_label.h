#pragma once

#include "game/localisation/string_constants.h"
#include "game/prelude.h"

#include <functional>
#include <string>

namespace game {

/// A text that code makes from the sheet (a format filled in, a name looked up), which is made again at every change of
/// the language while its label is shown, as a scene file's `@Key` texts are. The words come from the sheet when the
/// text is made, so `make` captures the values that it fills in, and not the words.
using MakeText = std::function<std::string()>;

/// Shows the text as `Label::setText` does, in the label's own font.
void showLocalised(Label& label, MakeText make);
void showLocalised(const Ref<Label>& label, MakeText make);
/// The same in the language's font, which follows the language too.
void showLocalisedInFont(const Ref<Label>& label, MakeText make);
/// Shows it as `StringConstants::setString` does, in the language's font and weight, which follow the language too.
void setLocalisedString(Label& label, MakeText make);
void setLocalisedString(const Ref<Label>& label, MakeText make);

/// A name that a player gave, without markup, as `shownPlayerName` shows it: the default names follow the language.
void showPlayerName(Label& label, std::string name);
void showPlayerName(const Ref<Label>& label, std::string name);

/// Runs a component's own `fill` of its texts again at every change of the language while the component is shown. Call
/// it once, as the component is created.
template <class Owner>
void refillOnLanguageChange(Owner& owner, void (Owner::*fill)()) {
    StringConstants::languageEvent.connect(owner, [&owner, fill] {
        if (owner.isActiveAndEnabled())
            (owner.*fill)();
    });
}

/// What keeps the label's text in step, also when the language changed while it was hidden. It lets go once code sets
/// the label's text some other way, or once a copy is made of it.
class LocalisedLabel : public Component {
public:
    /// What of the label follows the language besides its text.
    enum class Look { ownFont, languageFont, languageFontAndWeight };

    void show(MakeText make, Look look);

private:
    void onEnable() override;
    void onDisable() override;
    void followLanguage();
    void remake();

    MakeText make_;
    Look look_ = Look::ownFont;
    /// What it showed last: a label that shows anything else has been given a text by other code.
    std::string shown_;
    /// The language that `shown_` is in.
    std::string language_;
};

} // namespace game
