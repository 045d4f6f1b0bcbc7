/*
 * Checks that labels follow the selected language in text, font, size and weight. A label gets its
 * words either by a key, through SelectedLanguageChange, or from a function that makes them,
 * through setLocalisedString; a component can also ask to be called again when the language
 * changes. The tests switch the global language while labels are shown or hidden, then read the
 * label itself. Sizes are expected as a base size, plus growth by language and tag, times the
 * language's font scale.
 */
#include "engine/ui/label.h"
#include "game/core/util.h"
#include "game/localisation/localise.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/selected_language_change.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"
#include "support/game_test.h"

namespace game {
namespace {

class KeyedLabel : public support::GameTest {
protected:
    /// Hidden, with a size of 33.
    Label& makeLabel(std::string key, std::string_view tag = "") {
        // The node is hidden before its components are added, so tag, size and key are in place
        // when the caller first shows it.
        Node& node = Node::create("Label");
        node.setActive(false);
        node.tag = tag;
        Label& label = node.add<Label>();
        label.setFontSize(33);
        node.add<SelectedLanguageChange>().textEnum = std::move(key);
        return label;
    }
};

TEST_F(KeyedLabel, GrowsByLanguageAndTag) {
    // Sizes are given before the font scale. From the base of 33, a Bengali label without a tag
    // grows by 4 to 37, and as a ShopTitle by 19 to 52; Tamil grows by 19 as a StrikerAttribute
    // and not at all as a ShopTitle.
    const struct {
        std::string_view language, tag;
        float size;
        bool bold;
    } cases[] = {
        {"English", "StrikerAttribute", 33, false},
        {"Bengali", "StrikerAttribute", 39, false},
        {"Tamil", "StrikerAttribute", 52, true},
        {"Tamil", "ShopTitle", 33, true},
        {"Bengali", "ShopTitle", 52, false},
        {"Marathi", "ShopTitle", 52, true},
        {"Hindi", "ShopTitle", 37, true},
        {"Bengali", "", 37, false},
        {"Kannada", "", 37, true},
    };
    launchEmpty();
    for (const auto& [language, tag, size, bold] : cases) {
        Localise::selectLanguage(language);
        Label& label = makeLabel("Sound", tag);
        label.node().setActive(true);
        EXPECT_FLOAT_EQ(label.fontSize(), size * Localise::current().fontScale) << language << ' ' << tag;
        EXPECT_EQ(label.isBold(), bold) << language << ' ' << tag;
    }
}

// A label that is shown while the language changes looks at once as it would if it were shown afresh: a size left from
// the last language makes a caption wrap that fits on one line in this one.
TEST_F(KeyedLabel, ChangesItsTextFontSizeAndWeightAtOnce) {
    launchEmpty();
    Label& label = makeLabel("Confirm");
    label.node().setActive(true);
    // A second label with a tag shows that one change of language gives each label its own growth:
    // 4 for the first, 19 for this one.
    Label& besideIt = makeLabel("Sound", "StrikerAttribute");
    besideIt.node().setActive(true);

    Localise::selectLanguage("Hindi");
    EXPECT_EQ(label.text(), "पुष्टि करें");
    EXPECT_EQ(label.font(), Localise::hindiFont);
    EXPECT_FLOAT_EQ(label.fontSize(), 37 * Localise::current().fontScale);
    EXPECT_TRUE(label.isBold());
    EXPECT_FLOAT_EQ(besideIt.fontSize(), 52 * Localise::current().fontScale) << "its tag's growth";

    Localise::selectLanguage("Malayalam");
    // Growth is counted from the label's own 33 and not from the 37 that Hindi left, otherwise
    // sizes would creep up with each change.
    EXPECT_FLOAT_EQ(label.fontSize(), 33 * Localise::current().fontScale) << "Hindi's growth is gone";
    EXPECT_TRUE(label.isBold());

    Localise::selectLanguage("Bengali");
    // Malayalam made the label bold, so a language without bold has to take the weight back and
    // not merely leave it alone.
    EXPECT_FALSE(label.isBold());

    Localise::selectLanguage("English");
    EXPECT_EQ(label.text(), "Confirm");
    EXPECT_EQ(label.font(), Localise::EnglishFont);
    EXPECT_EQ(label.fontSize(), 33);
    EXPECT_FALSE(label.isBold());
    EXPECT_EQ(besideIt.fontSize(), 33);
}

using MadeText = support::GameTest;

// What code made of the sheet follows the language at once, and on being shown again after a change while it was
// hidden, until other code gives the label a text of its own.
TEST_F(MadeText, FollowsTheLanguageUntilTheLabelIsGivenAnotherText) {
    launchEmpty();
    Node& node = Node::create("Label");
    Label& label = node.add<Label>();
    // Passed as a function and not as a finished text, so the sentence can be composed again in
    // whichever language is selected.
    const auto userId = [] { return composedText(StringConstants::Format_User_Id, 42); };
    setLocalisedString(label, userId);
    Localise::selectLanguage("Hindi");
    EXPECT_EQ(label.text(), "यूज़र आईडी: 42");
    EXPECT_EQ(label.font(), Localise::hindiFont);

    // The change happens while the label is hidden, so the Tamil text has to be made when it is
    // shown again.
    node.setActive(false);
    Localise::selectLanguage("Tamil");
    node.setActive(true);
    EXPECT_EQ(label.text(), "பயனர் ஐடி: 42");
    EXPECT_EQ(label.font(), Localise::tamilFont);

    // A text set directly ends the tie to the function. Were it still in force, the change to
    // English would put "UserID: 42" here.
    label.setText("42");
    Localise::selectLanguage("English");
    EXPECT_EQ(label.text(), "42");
}

// Counts how often a change of language makes the component fill itself.
class Filling : public Component {
public:
    int fills = 0;

private:
    void onCreate() override { refillOnLanguageChange(*this, &Filling::fill); }
    void fill() { ++fills; }
};

TEST_F(MadeText, IsMadeAgainByItsComponentOnlyWhileThatIsShown) {
    launchEmpty();
    Node& node = Node::create("Screen");
    const Filling& filling = node.add<Filling>();
    Localise::selectLanguage("Hindi");
    // Creating the component registers the refill without running it, so the one fill comes from
    // the change to Hindi.
    EXPECT_EQ(filling.fills, 1);
    // The component stays registered while its node is hidden, but the change to Tamil must not
    // reach fill().
    node.setActive(false);
    Localise::selectLanguage("Tamil");
    EXPECT_EQ(filling.fills, 1);
}

using TimeText = support::GameTest;

TEST_F(TimeText, WritesItsUnitsInThePlayersLanguage) {
    const struct {
        std::string_view language;
        std::string_view withDays, withSeconds;
    } cases[] = {
        {"English", "1d:2h:3m", "01h:02m:03s"},
        {"Hindi", "1दि:2घं:3मि", "01घं:02मि:03से"},
        {"Tamil", "1நா:2ம:3நி", "01ம:02நி:03வி"},
    };
    launchEmpty();
    for (const auto& [language, withDays, withSeconds] : cases) {
        Localise::selectLanguage(language);
        // 93,780 seconds are 1 day, 2 hours and 3 minutes. The short form writes them without
        // leading zeros, while the other form pads its parts to two digits.
        EXPECT_EQ(Util::GetShortTimeString(93'780), withDays) << language;
        EXPECT_EQ(Util::GetTimeStringfromSeconds(3723), withSeconds) << language;
    }
}

} // namespace
} // namespace game
