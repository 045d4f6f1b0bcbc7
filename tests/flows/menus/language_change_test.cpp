#include "app/driver/menu_tour.h"
#include "game/localisation/localise.h"
#include "platform/preferences.h"
#include "support/game_test.h"

#include <fmt/ranges.h>

namespace game {
namespace {

/// Whether it holds a letter of Devanagari, U+0900 to U+097F, which UTF-8 writes as E0 A4 or E0 A5 and two more bytes.
bool isPartlyDevanagari(std::string_view text) {
    return text.find("\xE0\xA4") != std::string_view::npos || text.find("\xE0\xA5") != std::string_view::npos;
}

class TextsFollowTheLanguage : public support::GameTest {
protected:
    /// Opens the view in Hindi and switches to Tamil: what it shows in Devanagari that it does not show when opened in
    /// Tamil (a language's own name is in its own script everywhere). `shownInHindi` is what it showed before.
    std::vector<std::string> hindiLeftIn(const std::string& view, std::vector<std::string>* shownInHindi = nullptr) {
        Localise::selectLanguage("Hindi");
        app::openMenuView(*this, view);
        if (shownInHindi)
            *shownInHindi = texts();
        Localise::selectLanguage("Tamil");
        runFrames(1);
        std::vector<std::string> hindi;
        std::ranges::copy_if(texts(), std::back_inserter(hindi), isPartlyDevanagari);
        app::openMenuView(*this, view);
        std::erase_if(hindi, [shown = texts()](const std::string& text) {
            return std::ranges::find(shown, text) != shown.end();
        });
        return hindi;
    }
};

// A view that is open while the language changes shows what it shows when opened in that language: a text that code
// made as the view opened is made again, as a scene file's own texts are.
TEST_F(TextsFollowTheLanguage, InEveryViewThatIsOpenWhenTheLanguageChanges) {
    launch({.offline = true});
    for (const std::string& view : app::menuViews(*this)) {
        const std::vector<std::string> hindi = hindiLeftIn(view);
        EXPECT_TRUE(hindi.empty()) << view << " still shows " << fmt::format("{}", fmt::join(hindi, " | "));
    }
}

// Once the season screen has been seen, the home screen's season card shows the time left, which a timer formats.
TEST_F(TextsFollowTheLanguage, OnTheSeasonCardsTimeLeft) {
    launch({.offline = true, .prepare = [] { platform::preferences().setInt("first_time_open_season", 1); }});
    std::vector<std::string> shownInHindi;
    const std::vector<std::string> hindi = hindiLeftIn("HomeWithSeason", &shownInHindi);
    EXPECT_TRUE(hindi.empty()) << fmt::format("{}", fmt::join(hindi, " | "));
    EXPECT_THAT(shownInHindi, testing::Contains(testing::HasSubstr("दि:"))) << "the card shows the days left";
}

} // namespace
} // namespace game
