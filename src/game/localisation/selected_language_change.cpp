/*
 * Shows the current language's text on a scene label, with the font, size and weight that suit it.
 * A factory handed to the scene loader turns a text key into a component, and the key later goes
 * through GetOriginalString to the string table. While enabled, the component listens to the
 * language event and redraws the label on each change. onCreate has to come first, as it fetches
 * the label and the size that later scaling starts from.
 */
#include "game/localisation/selected_language_change.h"

#include "engine/scene/fields.h"
#include "engine/scene_texts.h"
#include "engine/ui/label.h"
#include "game/localisation/localise.h"
#include "game/localisation/string_constants.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using Texts = StringConstants;

/// Keys that give a label no text.
constexpr std::string_view blankKeys[] = {
    "Unkonwn", "Time", "Chakra_Pucks", "from_friend_list",
    // The second lines of joined texts.
    "Greater_than_current", "retrive_Existing_data", "Blocked_msg_1", "Welcome_msg_1",
    // Countries are shown through getCountryNameLocalised.
    "India", "Pakistan", "Bangladesh", "Sri_lanka", "Nepal", "Maldives", "Malaysia", "Thailand", "Indonesia", "Japan",
    "Korea", "USA", "Europe", "Others"};

bool isBlankKey(std::string_view key) {
    return std::ranges::find(blankKeys, key) != std::end(blankKeys);
}

// Only the two special tags select their own style; any other tag, or none, gets the ordinary one.
const LabelStyle& styleFor(const LanguageInfo& language, std::string_view tag) {
    if (tag == SelectedLanguageChange::StrikerAttribute)
        return language.strikerAttribute;
    return tag == SelectedLanguageChange::ShopTitle ? language.shopTitle : language.ordinary;
}

// A blank key still gets a component, which then shows an empty text. Null is left for keys that
// neither the blank list nor the string table knows.
std::shared_ptr<Component> makeForSceneText(const std::string& key) {
    if (!isBlankKey(key) && !Texts::hasText(key))
        return nullptr;
    auto component = std::make_shared<SelectedLanguageChange>();
    component->textEnum = key;
    return component;
}

// The call is what matters here: it registers the factory during static initialisation, and the
// bool only gives it a place to run.
[[maybe_unused]] const bool providesSceneTexts = provideSceneTexts(makeForSceneText);

} // namespace

SCENE_COMPONENT(SelectedLanguageChange);

// Joined and renamed keys are handled before the plain lookup, which would find only the first
// line of "Blocked_msg". The blank check also precedes the lookup, so a listed key stays empty
// even when it has a text.
std::string SelectedLanguageChange::GetOriginalString(std::string_view textString) {
    if (textString == "User_Exist_Messege")
        return Texts::User_Exist_Messege + " " + Texts::Greater_than_current + "\n" + Texts::retrive_Existing_data;
    if (textString == "Blocked_msg")
        return Texts::Blocked_msg + "\n" + Texts::Blocked_msg_1;
    if (textString == "Welcome_msg")
        return Texts::Welcome_msg + "\n" + Texts::Welcome_msg_1;
    if (textString == "Rank")
        return Texts::RANK;
    if (textString == "Player")
        return Texts::PLAYER;
    if (textString == "GOLD_PASS_1")
        return Texts::GOLD_PASS;
    if (isBlankKey(textString) || !Texts::hasText(textString))
        return {};
    return Texts::text(textString);
}

std::string SelectedLanguageChange::GetOriginalString(sampleEnum key) {
    // Built from the same include as sampleEnum and closed by the same two members, so that an
    // enumerator's value is the index of its name. A change to the order or the members of one
    // must be made in the other.
    static constexpr std::string_view names[] = {
#define KEYED_UI_TEXT(member, sheetKey) #member,
#include "game/localisation/text_table.inc"
        "from_friend_list", "Unkonwn"};
    return GetOriginalString(names[static_cast<std::size_t>(key)]);
}

void SelectedLanguageChange::describe(Fields& fields) {
    SCENE_FIELDS(textEnum, originalSize);
}

void SelectedLanguageChange::onCreate() {
    changeText = node().get<Label>();
    // Taken before changeLanguage first scales the label; a size that is already set is kept.
    if (originalSize == 0)
        originalSize = changeText->fontSize();
}

void SelectedLanguageChange::onEnable() {
    Texts::languageEvent.connect(*this, &SelectedLanguageChange::changeLanguage);
    // Changes raised while the component was disabled did not reach it, so it catches up at once.
    changeLanguage();
}

void SelectedLanguageChange::onDisable() {
    Texts::languageEvent.disconnect(*this);
}

/// Size and weight follow at once with the text and the font: a label left at the last language's size may no longer
/// fit its box in this one.
void SelectedLanguageChange::changeLanguage() {
    changeText->setText(GetOriginalString(textEnum));
    changeText->setFont(Texts::getFont());
    applySizeAndWeight();
}

void SelectedLanguageChange::applySizeAndWeight() {
    const LanguageInfo& language = Localise::current();
    const LabelStyle& style = styleFor(language, node().tag);
    const int percent = changeText->hasBestFit() ? style.maxSizePercent : style.sizePercent;
    // The start is always originalSize, so repeated changes do not add up. A size of 30 at 115
    // percent gives 34.5, cut to 34, and a fontScale of 1.1 then makes it 37.4.
    changeText->setFontSize(std::trunc(originalSize * static_cast<float>(percent) / 100) * language.fontScale);
    changeText->forceBold(style.bold);
}

} // namespace game
