/*
 * Builds one tappable cell per choice and marks the chosen one. A fill with a function keeps that
 * function, so that a change of language can fetch the names again, rebuild the cells and restore
 * the mark. A tap just emits the value; the listener decides whether to call mark.
 */
#include "game/menus/pick_list.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/selected_language_change.h"
#include "game/localisation/string_constants.h"

namespace game {

SCENE_COMPONENT(PickList);

namespace {

void showName(Label& caption, const std::string& name, std::string_view language) {
    // Plain languages get size 26 without bold. The others are bold at 29, or at 41 for a Marathi
    // shop title.
    const bool isPlain =
        language == "English" || language == "Malayalam" || language == "Tamil" || language == "Bengali";
    const bool isLarge = language == "Marathi" && caption.node().tag == SelectedLanguageChange::ShopTitle;
    StringConstants::setString(caption, name, isPlain ? 26 : isLarge ? 41 : 29);
    caption.setBold(!isPlain);
}

} // namespace

void PickList::describe(Fields& fields) {
    SCENE_FIELDS(cell, onPick);
}

void PickList::onCreate() {
    refillOnLanguageChange(*this, &PickList::nameAgain);
}

void PickList::nameAgain() {
    if (!named_)
        return;
    fill(named_());
    // The rebuilt cells are fresh copies of the template, so the mark has to be set again.
    mark(marked_);
}

void PickList::fill(std::vector<Choice> (*named)()) {
    named_ = named;
    fill(named());
}

void PickList::fill(const std::vector<Choice>& newChoices) {
    // Equal choices in the same language keep their cells, and with them the present mark.
    if (newChoices == choices && language == StringConstants::getLanguageSelected())
        return;
    language = StringConstants::getLanguageSelected();
    for (const Ref<Node>& old : cells)
        old->destroyNow();
    cells.clear();
    choices = newChoices;

    for (const Choice& choice : choices) {
        Node& made = cell->instantiate(&node());
        made.name = cell->name + std::to_string(choice.value);
        made.find("Picture")->get<Image>()->picture = choice.picture;
        // A template without this child simply shows no names, whereas "Picture" is required.
        if (const Node* caption = made.find("Name"))
            showName(*caption->get<Label>(), choice.name, language);
        // The value is captured by copy, because the loop's reference does not outlast the fill.
        made.get<Button>()->onClick.connect(*this, [this, value = choice.value] { onPick.emit(value); });
        cells.push_back(made);
    }
}

Picture PickList::mark(int value) {
    marked_ = value;
    Picture marked;
    // Cells and choices share their indices. If two choices have the same value, both are marked
    // and the later picture is returned.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i]->find("Mark")->setActive(choices[i].value == value);
        if (choices[i].value == value)
            marked = choices[i].picture;
    }
    return marked;
}

} // namespace game
