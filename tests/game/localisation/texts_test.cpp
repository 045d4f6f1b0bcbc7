/*
 * Compares the translation sheet, the StringConstants members filled from it and the functions
 * that look texts up. The parameterised tests run once per entry of allLanguages: they refill the
 * members, match the language's column against the English one, and check its script and glyphs.
 * The other tests switch languages, look texts up by key, or scan the source tree. The selected
 * language and the members are static state that the tests share, so the fixture selects English
 * again after each test.
 */
#include "engine/errors.h"
#include "game/core/server_settings.h"
#include "game/localisation/localise.h"
#include "game/localisation/localization_manager.h"
#include "game/localisation/selected_language_change.h"
#include "game/localisation/string_constants.h"
#include "platform/assets.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"
#include "platform/text.h"

#include <gmock/gmock.h>
#include <pango/pangocairo.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace game {

// GoogleTest prints a parameter through this, and PrintToStringParamName below makes the test's
// name from it, so a language's name may hold only letters, digits and underscores.
void PrintTo(const LanguageInfo& language, std::ostream* out) {
    *out << language.name;
}

namespace {

using testing::IsEmpty;

// Refers to the static string itself, so that a loop over the table sees the text that the latest
// refill left there.
struct Member {
    std::string_view key;
    const std::string& text;
};

const Member members[] = {
#define KEYED_UI_TEXT(member, key) {key, StringConstants::member},
#include "game/localisation/text_table.inc"
};

/// Each script has a block of 128 code points, which starts here.
const std::map<std::string_view, char32_t> scriptBlocks = {
    {"Hindi", 0x900}, {"Marathi", 0x900}, {"Bengali", 0x980}, {"Gujarati", 0xa80},
    {"Tamil", 0xb80}, {"Telugu", 0xc00},  {"Kannada", 0xc80}, {"Malayalam", 0xd00},
};

/// Texts that a language may write in Latin letters, or with no letters at all.
const std::set<std::string_view> latinKeys = {"XP", "_1_vs_1", "_2_vs_2", "Format_Rank", "Format_Caption"};

/// The blocks of the Indic letters in a text.
std::set<char32_t> scriptsOf(std::string_view text) {
    constexpr char32_t danda = 0x964; // The full stop that several scripts borrow from Devanagari.
    std::set<char32_t> blocks;
    // The byte E0 leads the three-byte UTF-8 sequences below U+1000 and cannot occur inside a
    // character. Its own payload bits are zero, so the two bytes after it give the whole code
    // point: E0 A4 B9 becomes 0x24 << 6 | 0x39 = 0x939, and clearing the low seven bits leaves the
    // block 0x900.
    for (std::size_t at = text.find('\xe0'); at != text.npos; at = text.find('\xe0', at + 1)) {
        const char32_t letter = (text.at(at + 1) & 0x3f) << 6 | (text.at(at + 2) & 0x3f);
        if (letter != danda)
            blocks.insert(letter & ~0x7fu);
    }
    return blocks;
}

/// The runs of "X" that are no part of a Latin word.
std::multiset<std::string> placeholdersOf(std::string text) {
    // With punctuation and digits turned into spaces, the XX in "(XX)" stands alone, while the X
    // in "MAX" stays inside its word and is not counted. The multiset ignores order but keeps
    // repeats, so a translation may move a placeholder but not drop one of two.
    std::ranges::replace_if(text, [](unsigned char c) { return !std::isalpha(c); }, ' ');
    std::multiset<std::string> placeholders;
    for (const auto& word : platform::split(text, ' ')) {
        if (word == "X" || word == "XX")
            placeholders.insert(word);
    }
    return placeholders;
}

// Lays the text out with Pango and asks how many characters found no glyph. Noto Sans follows the
// language's font in the family list, so a character that either of them has does not count as
// missing.
int missingGlyphs(std::string_view text, std::string_view font) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* description =
        pango_font_description_from_string(fmt::format("{},Noto Sans 12", font).c_str());
    pango_layout_set_font_description(layout, description);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    const int missing = pango_layout_get_unknown_glyphs_count(layout);
    pango_font_description_free(description);
    g_object_unref(layout);
    g_object_unref(context);
    return missing;
}

class Texts : public testing::Test {
protected:
    void TearDown() override {
        // A test that provokes an error on purpose has to clear the record before it ends, or it
        // fails here.
        EXPECT_THAT(recordedErrors(), IsEmpty());
        Localise::selectLanguage("English");
    }

    // The assets and preferences come before the objects that provide them, so they are built
    // first and destroyed last.
    platform::Assets assets{TARNWICK_SOURCE_DIR "/assets"};
    platform::Preferences preferences;
    platform::Provide<platform::Assets> providedAssets{assets};
    platform::Provide<platform::Preferences> providedPreferences{preferences};
};

class EachLanguage : public Texts, public testing::WithParamInterface<LanguageInfo> {
protected:
    const LocalizationSheet::Column& column(std::string_view language) {
        // Throwing names the absent language in the failure and spares the callers a null check.
        const auto* found = LocalizationManager::sheet().column(language);
        return found ? *found : throw std::out_of_range("The sheet has no " + std::string(language));
    }
};

TEST_P(EachLanguage, RefillsEveryMember) {
    const auto& own = column(GetParam().name);

    Localise::selectLanguage(GetParam().name);

    for (const auto& [key, text] : members) {
        const auto row = own.find(key);
        // Has to stop the test, because the next line dereferences the iterator.
        ASSERT_NE(row, own.end()) << key;
        EXPECT_EQ(text, row->second) << key;
        EXPECT_NE(text, "") << key;
    }
}

TEST_P(EachLanguage, HasEveryEnglishRowWithItsPlaceholders) {
    const auto& english = column("English");
    const auto& own = column(GetParam().name);

    for (const auto& [key, text] : english) {
        if (const auto row = own.find(key); row != own.end())
            EXPECT_EQ(placeholdersOf(row->second), placeholdersOf(text)) << key;
        else
            ADD_FAILURE() << "not translated: " << key;
    }
    // The loop above finds rows that lack a translation; this one finds rows that English no
    // longer has or that carry a misspelt key.
    for (const auto& [key, text] : own)
        EXPECT_TRUE(english.contains(key)) << "not in English: " << key;
}

TEST_P(EachLanguage, IsInItsOwnScript) {
    // Stays empty for English, where a single Indic letter then fails. Elsewhere the sets must be
    // equal, so a text left in Latin letters fails, as does one that mixes in a second script. A
    // new language needs an entry in scriptBlocks, since at() throws without one.
    std::set<char32_t> expected;
    if (GetParam().name != "English")
        expected = {scriptBlocks.at(GetParam().name)};

    for (const auto& [key, text] : column(GetParam().name)) {
        if (!latinKeys.contains(key))
            EXPECT_EQ(scriptsOf(text), expected) << key;
    }
}

TEST_P(EachLanguage, HasAGlyphForEveryLetter) {
    const LanguageInfo& language = GetParam();
    // Shows that the counter can report a missing glyph at all; if it could not, the loop below
    // would pass with a useless font.
    ASSERT_GT(missingGlyphs("\U00050000", language.font), 0) << "an unassigned code point must count as missing";

    for (const auto& [key, text] : column(language.name))
        EXPECT_EQ(missingGlyphs(text, language.font), 0) << key;
}

INSTANTIATE_TEST_SUITE_P(, EachLanguage, testing::ValuesIn(allLanguages().begin(), allLanguages().end()),
                         testing::PrintToStringParamName());

TEST_F(Texts, AreEnglishBeforeTheFirstRefill) {
    EXPECT_EQ(StringConstants::Play_it_Love_it, "Play it, Love it!");
}

TEST_F(Texts, FollowTheStoredLanguageAndIgnoreAnUnknownChoice) {
    Localise::selectLanguage("Tamil");
    Localise::selectLanguage("Klingon");
    EXPECT_EQ(preferences.getString("lang"), "Tamil");

    // Moves the manager off Tamil without going through Localise, so that the Tamil expected below
    // has to come from the stored preference.
    LocalizationManager::setLanguage("English");
    Localise::CustomAwake();
    EXPECT_EQ(StringConstants::getLanguageSelected(), "Tamil");
    EXPECT_EQ(StringConstants::getFont(), "Noto Sans Tamil");
}

TEST_F(Texts, StayEnglishIfTheStoredLanguageIsUnknown) {
    preferences.setString("lang", "Klingon");
    Localise::CustomAwake();

    EXPECT_THAT(recordedErrors(), testing::ElementsAre(testing::HasSubstr("Language not found")));
    clearRecordedErrors();
    EXPECT_EQ(StringConstants::Retry, "Retry");
    EXPECT_EQ(StringConstants::text("Striker_Time"), "Time");
    EXPECT_EQ(StringConstants::getFont(), StringConstants::getEnglishFont());
}

TEST_F(Texts, GiveTheLoginNoticeInThePlayersLanguageUntilTheServerSendsOne) {
    Localise::selectLanguage("Hindi");
    EXPECT_EQ(ServerSettings::loginNotice(), *LocalizationManager::sheet().find("Hindi", "Facebook_Login_Disabled"));

    ServerSettings::facebook_MSG = "Sent by the server";
    EXPECT_EQ(ServerSettings::loginNotice(), "Sent by the server");
    ServerSettings::facebook_MSG.clear();
}

TEST_F(Texts, AreFoundByLabelKey) {
    // The generic parameter lets the same helper pass an enumerator or a string key on to
    // GetOriginalString.
    const auto label = [](auto key) { return SelectedLanguageChange::GetOriginalString(key); };
    EXPECT_EQ(label(sampleEnum::FREE_COINS), StringConstants::FREE_COINS);
    EXPECT_EQ(label("FREE COINS"), StringConstants::FREE_COINS);
    EXPECT_EQ(label(sampleEnum::Welcome_msg), StringConstants::Welcome_msg + "\n" + StringConstants::Welcome_msg_1);
    // A label without a text gives an empty string, whereas StringConstants::text throws for a key
    // it does not know.
    EXPECT_EQ(label(sampleEnum::Time), "");
    EXPECT_EQ(label(sampleEnum::Unkonwn), "");
    EXPECT_EQ(label("No_Such_Key"), "");
    EXPECT_THROW(StringConstants::text("No_Such_Key"), std::out_of_range);
}

TEST_F(Texts, TranslateCatalogueNamesAsTheyAreNow) {
    // Values that no sheet supplies show that the lookups read the members at the time of the call
    // and not a copy made earlier.
    StringConstants::Ganesha = "striker";
    StringConstants::Classic_FRAMES_NAME = "frame";
    StringConstants::MASTER_OF_MASTER = "league";

    EXPECT_EQ(StringConstants::getLocalisedName("Ganesh"), "striker");
    // The match is case-sensitive, and a name without a translation comes back unchanged. Classic
    // is translated as a frame's name but not by getLocalisedName.
    EXPECT_EQ(StringConstants::getLocalisedName("ganesh"), "ganesh");
    EXPECT_EQ(StringConstants::getFrameNameLocalised("Classic"), "frame");
    EXPECT_EQ(StringConstants::getLocalisedName("Classic"), "Classic");
    EXPECT_EQ(StringConstants::getLeagueName("Legends"), "league");
}

TEST(SourceCode, HoldsNoTextInAnIndianScript) {
    // A text that a player reads belongs in the sheet, where the tests above and its reviewers see it.
    constexpr char32_t firstIndicBlock = 0x900;
    // scriptsOf can also report blocks outside this range, such as 0xe00 for Thai, so the check is
    // narrowed to 0x900 up to and including 0xd00.
    constexpr char32_t pastIndicBlocks = 0xd80;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TARNWICK_SOURCE_DIR "/src")) {
        if (!entry.is_regular_file())
            continue;
        const std::set<char32_t> blocks = scriptsOf(platform::readFile(entry.path()).value_or(""));
        EXPECT_TRUE(std::ranges::none_of(blocks, [](char32_t block) {
            return block >= firstIndicBlock && block < pastIndicBlocks;
        })) << entry.path();
    }
}

} // namespace
} // namespace game
