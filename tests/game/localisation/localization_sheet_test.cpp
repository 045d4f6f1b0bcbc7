/*
 * Feeds small sheets of comma-separated text to a LocalizationSheet and looks up what a language
 * then holds for a key. The cases cover how a cell is unquoted, trimmed and freed of its markers,
 * how a later sheet adds to a language's column, and what remains after a refused row.
 */
#include "game/localisation/localization_sheet.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace game {
namespace {

std::string textOf(const LocalizationSheet& sheet, std::string_view language, std::string_view key) {
    const std::string* text = sheet.find(language, key);
    return text ? *text : "<missing>";
}

TEST(LocalizationSheet, ReadsQuotesMarkersAndBlanks) {
    const struct {
        std::string rows;
        std::string text;
    } cases[] = {
        {"k,\"one, two\"", "one, two"},
        {"k,\"one\ntwo\"", "one\ntwo"},
        {"k,\"one[Newline]two\"", "one\ntwo"},
        {"k,one[Newline]other,two", "one"},
        {"k,one[comma] two[newline] ", "one, two\n"},
        {"k,\"say \"\"hi\"\" now\"", "say hi now"},
        {"\n\n k ,\t one \r\n", "one"},
        {"k,one,ignored", "one"},
        {"k,", ""},
        {"K,one", "<missing>"},
    };
    for (const auto& [rows, text] : cases) {
        LocalizationSheet sheet;
        // The header's own spaces and carriage return must be trimmed too, or the lookup of
        // English would fail.
        sheet.add("Key, English \r\n" + rows);
        EXPECT_EQ(textOf(sheet, "English", "k"), text) << rows;
    }
}

TEST(LocalizationSheet, CollectsALanguageFromSeveralFiles) {
    LocalizationSheet sheet;
    sheet.add("Key,English,Hindi\nyes,Yes,हाँ");
    sheet.add("Key,Hindi\nno,नहीं");
    EXPECT_EQ(textOf(sheet, "Hindi", "yes"), "हाँ");
    EXPECT_EQ(textOf(sheet, "Hindi", "no"), "नहीं");
    EXPECT_EQ(textOf(sheet, "English", "no"), "<missing>");
}

TEST(LocalizationSheet, StopsAtAShortRowOrARepeatedKey) {
    for (const std::string row : {"short", " ", "first,again"}) {
        LocalizationSheet sheet;
        // The bad row stands between two good ones: the row before it stays, the row after it is
        // never added. A lone space is a short row, though empty lines are skipped above.
        EXPECT_THROW(sheet.add("Key,English\nfirst,1\n" + row + "\nlast,2"), std::runtime_error) << row;
        EXPECT_EQ(textOf(sheet, "English", "first"), "1");
        EXPECT_EQ(textOf(sheet, "English", "last"), "<missing>");
    }
}

} // namespace
} // namespace game
