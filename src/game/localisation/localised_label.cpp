/*
 * Gives a label a companion component that holds the function making its text, and runs that
 * function again when the language changes. The free functions find or add the companion and hand
 * it the function together with a look, and `show` makes the text at once. From then on
 * `followLanguage` remakes the text or lets go of it, judging by whether the label still shows
 * what was made last.
 */
#include "game/localisation/localised_label.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"

namespace game {
namespace {

// A label's keeper is reused, so a new `make` replaces the old one instead of competing with it.
LocalisedLabel& keeperOf(Label& label) {
    if (const Ref<LocalisedLabel> keeper = label.node().get<LocalisedLabel>())
        return *keeper;
    return label.node().add<LocalisedLabel>();
}

} // namespace

SCENE_COMPONENT(LocalisedLabel);

void showLocalised(Label& label, MakeText make) {
    keeperOf(label).show(std::move(make), LocalisedLabel::Look::ownFont);
}

void showLocalised(const Ref<Label>& label, MakeText make) {
    showLocalised(*label, std::move(make));
}

void showLocalisedInFont(const Ref<Label>& label, MakeText make) {
    keeperOf(*label).show(std::move(make), LocalisedLabel::Look::languageFont);
}

void setLocalisedString(Label& label, MakeText make) {
    keeperOf(label).show(std::move(make), LocalisedLabel::Look::languageFontAndWeight);
}

void setLocalisedString(const Ref<Label>& label, MakeText make) {
    setLocalisedString(*label, std::move(make));
}

void showPlayerName(Label& label, std::string name) {
    // Comes before the text is set, so that tags typed into a name appear as plain letters.
    label.setMarkup(false);
    showLocalised(label, [name = std::move(name)] { return shownPlayerName(name); });
}

void showPlayerName(const Ref<Label>& label, std::string name) {
    showPlayerName(*label, std::move(name));
}

void LocalisedLabel::show(MakeText make, Look look) {
    make_ = std::move(make);
    look_ = look;
    remake();
}

void LocalisedLabel::onEnable() {
    StringConstants::languageEvent.connect(*this, &LocalisedLabel::followLanguage);
    // The signal is missed while disconnected, so a change made in the meantime is caught up with
    // here.
    if (language_ != StringConstants::getLanguageSelected())
        followLanguage();
}

void LocalisedLabel::onDisable() {
    StringConstants::languageEvent.disconnect(*this);
}

void LocalisedLabel::followLanguage() {
    // Letting go lasts: once `make_` is cleared, a text that happens to match again does not
    // revive it, but a new `show` does.
    if (const Ref<Label> label = node().get<Label>(); make_ && label && label->text() == shown_)
        remake();
    else
        make_ = nullptr;
}

void LocalisedLabel::remake() {
    const Ref<Label> label = node().get<Label>();
    shown_ = make_();
    language_ = StringConstants::getLanguageSelected();
    // `setString` takes over the text too, so the steps below are skipped.
    if (look_ == Look::languageFontAndWeight)
        return StringConstants::setString(*label, shown_);
    label->setText(shown_);
    if (look_ == Look::languageFont)
        label->setFont(StringConstants::getFont());
}

} // namespace game
