/*
 * Checks the sentences that the game builds around numbers, in each language it offers.
 * composedTexts() makes one list of samples in the selected language, and two tests go through it:
 * one looks in each translation for its numbers, for leftover glyphs and for English words, the
 * other compares the English wording exactly. The language is global state that the texts are made
 * from, so it has to be selected before the list is built. A last test pins the separators in a
 * few languages.
 */
#include "game/localisation/localise.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"
#include "game/progression/leaderboard/league_texts.h"
#include "game/social/social_manager.h"
#include "support/game_test.h"

#include <cctype>

namespace game {
namespace {

using Text = StringConstants;
using ComposedTexts = support::GameTest;

/// The texts that the game composes around numbers, as a player in the selected language reads them.
struct Composed {
    // Names the sample in failure messages and is its key in the table of English wordings, so the
    // two must be spelled alike.
    std::string_view what;
    std::string text;
    // The parts that must appear unchanged in every language, in the digits and with the leading
    // zeros given here.
    std::vector<std::string_view> numbers;
};

// Returns finished texts, not formats: a list made before a change of language keeps the old
// words, so callers build a new one after selecting.
std::vector<Composed> composedTexts() {
    // The time samples have distinct parts, so a swapped unit shows. 3725 seconds are 1 hour, 2
    // minutes and 5 seconds; 93,784,000 ms are 1 day and 2 hours, with 3 minutes and 4 seconds
    // dropped; 3,723,000 ms are 1 hour and 2 minutes, with 3 seconds dropped.
    return {
        {"ladder range", composedText(Text::Format_XP_Range, 11, 15), {"11", "15"}},
        {"ladder's last range", composedText(Text::Format_XP_Above, 51), {"51"}},
        {"ladder prize", composedText(Text::Format_Best_Prize, 1000, Text::COINS), {"1000"}},
        {"rank", rankOutOf(3, 20), {"3", "20"}},
        {"previous rank", previousRankText(3, 20), {"3", "20"}},
        {"XP gain", composedText(Text::Format_XP_Gain, 20), {"20"}},
        {"level", composedText(Text::Format_Level, 12), {"12"}},
        {"item unlock", composedText(Text::Format_Unlocks_At_XP, 7), {"7"}},
        {"guest", shownPlayerName("Guest"), {}},
        {"seat on one device", composedText(Text::Format_Seat_Name, 2), {"2"}},
        {"computer", shownPlayerName("Computer"), {}},
        {"computer's seat", shownPlayerName("Computer3"), {"3"}},
        {"delete code", composedText(Text::Account_Code_Line, "\"482913\""), {"\"482913\""}},
        {"challenge timer", composedText(Text::Format_Time_In, "02:00"), {"02:00"}},
        {"user id", composedText(Text::Format_User_Id, 101), {"101"}},
        {"blocked user id", composedText(Text::Format_User_Id_Notice, 101), {"101"}},
        {"coins bought", composedText(Text::Shop_Thanks_Coins, 500), {"500"}},
        {"gems bought", composedText(Text::Shop_Thanks_Gems, 40), {"40"}},
        {"gift wait", SocialManager::GetFormattedTime(3725), {"01", "02", "05"}},
        {"league timer", GetTimeStringfromMilliseconnds(93'784'000), {"01", "02"}},
        {"league title", GetTimeStringfromMilliseconndsForTitle(3'723'000), {"01", "02"}},
    };
}

/// Runs of Latin letters: an English word left in a translated text.
std::vector<std::string> latinWords(std::string_view text) {
    // Starts with one empty word so that back() is valid from the first character. A character
    // that is no letter closes the word before it: "XP 11 to 15" gives "XP" and "to".
    std::vector<std::string> words(1);
    for (const char c : text) {
        // The cast is needed because a byte of UTF-8 text can be negative as a char, and isalpha
        // is undefined for such values.
        if (std::isalpha(static_cast<unsigned char>(c)))
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    }
    // A new word is opened only after one with letters, so at most the last is empty; without
    // this, a text with no Latin letter would seem to hold one word.
    std::erase(words, "");
    return words;
}

TEST_F(ComposedTexts, PutTheirNumbersInTheWordsOfEachLanguage) {
    // Legacy Indic fonts drew a slash with "@", "À" or "-" and a colon with "%"; our fonts show them as they are.
    const std::string_view legacyGlyphs[] = {"@", "\u00c0", "%", "3-20"};
    launchEmpty();
    for (const LanguageInfo& language : allLanguages()) {
        Localise::selectLanguage(language.name);
        for (const auto& [what, text, numbers] : composedTexts()) {
            const std::string where = fmt::format("{} in {}: {}", what, language.name, text);
            for (const std::string_view number : numbers)
                EXPECT_NE(text.find(number), std::string::npos) << where;
            // The hyphen is looked for as part of the whole rank, "3-20", so a hyphen elsewhere in
            // a translation does no harm.
            for (const std::string_view glyph : legacyGlyphs)
                EXPECT_EQ(text.find(glyph), std::string::npos) << where;
            EXPECT_FALSE(text.empty()) << where;
            if (language.name != "English")
                EXPECT_THAT(latinWords(text), testing::IsEmpty()) << where;
        }
    }
}

TEST_F(ComposedTexts, KeepTheirWordingInEnglish) {
    launchEmpty();
    Localise::selectLanguage("English");
    const std::map<std::string_view, std::string> expected = {
        {"ladder range", "XP 11 to 15"},
        {"ladder's last range", "Above 51 XP"},
        {"ladder prize", "Rewards up to 1000 COINS"},
        {"rank", "3/20"},
        {"previous rank", "Your rank was : 3/20"},
        {"XP gain", "+20 XP"},
        {"level", "LEVEL 12"},
        {"item unlock", "Unlocks at XP 7"},
        {"guest", "Guest"},
        {"seat on one device", "Player2"},
        {"computer", "Computer"},
        {"computer's seat", "Computer3"},
        {"delete code", "Delete your account by inputting code \"482913\""},
        {"challenge timer", "In 02:00"},
        {"user id", "UserID: 101"},
        {"blocked user id", "User ID 101"},
        {"coins bought", "Thanks for purchasing 500 Coins"},
        {"gems bought", "Thanks for purchasing 40 Diamonds"},
        {"gift wait", "01 HR 02 MIN 05 SEC"},
        {"league timer", "01d:02h"},
        {"league title", "01h:02m"},
    };
    // at() throws for a name that the table lacks, so a sample added to composedTexts() needs its
    // English wording here as well.
    for (const auto& [what, text, numbers] : composedTexts())
        EXPECT_EQ(text, expected.at(what)) << what;
    // Names that merely resemble the game's own, by a longer ending, two digits or a small first
    // letter, come back as they are.
    for (const std::string_view name : {"Meera", "Computers", "Computer12", "guest"})
        EXPECT_EQ(shownPlayerName(name), name);
}

TEST_F(ComposedTexts, UseTheSeparatorsThatEveryFontDraws) {
    launchEmpty();
    Localise::selectLanguage("Hindi");
    // The words are taken from the sheet, so this line pins the colon and the slash and not the
    // translation.
    EXPECT_EQ(previousRankText(3, 20), Text::YOUR_RANK_WAS + " : 3/20");
    EXPECT_EQ(composedText(Text::Format_XP_Gain, 20), "+20 अनुभव");
    Localise::selectLanguage("Marathi");
    EXPECT_EQ(rankOutOf(3, 20), "3/20");
    Localise::selectLanguage("Tamil");
    EXPECT_EQ(rankOutOf(3, 20), "3/20");
    EXPECT_EQ(composedText(Text::Format_XP_Range, 1, 5), "நிலை 1 முதல் 5 வரை");
}

} // namespace
} // namespace game
