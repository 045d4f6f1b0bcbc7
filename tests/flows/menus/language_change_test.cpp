#include "app/connections.h"
#include "app/driver/menu_tour.h"
#include "engine/node.h"
#include "engine/ui/label.h"
#include "game/localisation/localise.h"
#include "platform/preferences.h"
#include "services/backend/backend.h"
#include "services/local_services.h"
#include "support/game_test.h"

#include <fmt/ranges.h>

namespace game {
namespace {

/// Whether it holds a letter of Devanagari, U+0900 to U+097F, which UTF-8 writes as E0 A4 or E0 A5 and two more bytes.
bool isPartlyDevanagari(std::string_view text) {
    return text.find("\xE0\xA4") != std::string_view::npos || text.find("\xE0\xA5") != std::string_view::npos;
}

/// The size and weight of each shown label, by its place in the tree.
std::map<std::string, std::vector<std::string>> labelLooks() {
    std::map<std::string, std::vector<std::string>> looks;
    for (engine::Node* root : engine::rootNodes())
        for (const Ref<engine::Label>& label : root->getAllInChildren<engine::Label>())
            if (label->node().isShown())
                looks[label->node().path()].push_back(
                    fmt::format("{}{}", label->fontSize(), label->isBold() ? " bold" : ""));
    for (auto& [path, each] : looks)
        std::ranges::sort(each);
    return looks;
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

// Once a league that the player was in has ended, the leaderboard shows his rank in it, which code composes.
TEST_F(TextsFollowTheLanguage, OnTheLeaderboardsPreviousLeague) {
    launch({});
    app::openMenuView(*this, "Leaderboard"); // registers the player, who joins a league
    connections().localServices()->backend().endLeagues();
    std::vector<std::string> shownInHindi;
    const std::vector<std::string> hindi = hindiLeftIn("Leaderboard", &shownInHindi);
    EXPECT_TRUE(hindi.empty()) << fmt::format("{}", fmt::join(hindi, " | "));
    EXPECT_THAT(shownInHindi, testing::Contains(testing::StartsWith("आपकी रैंक थी"))) << "the previous league shows";
}

// Each label takes the size and weight of a language at once, as it would if its view were opened in it: a size left
// from the last language makes a caption wrap that fits on one line in this one.
TEST_F(TextsFollowTheLanguage, SoDoTheSizesAndWeightsOfTheLabelsInEveryView) {
    launch({.offline = true});
    for (const std::string& view : app::menuViews(*this)) {
        Localise::selectLanguage("Hindi");
        app::openMenuView(*this, view);
        Localise::selectLanguage("Bengali");
        runFrames(1);
        const auto switched = labelLooks();
        app::openMenuView(*this, view);
        std::vector<std::string> unlike;
        for (const auto& [path, looks] : labelLooks())
            if (const auto kept = switched.find(path);
                kept != switched.end() && kept->second.size() == looks.size() && kept->second != looks)
                unlike.push_back(fmt::format("{} is {} in place of {}", path, fmt::join(kept->second, ", "),
                                             fmt::join(looks, ", ")));
        EXPECT_TRUE(unlike.empty()) << view << ": " << fmt::format("{}", fmt::join(unlike, " | "));
    }
}

// From Hindi to Malayalam the settings' captions shrink back to one line each, as they are when opened in Malayalam.
TEST_F(TextsFollowTheLanguage, TheSettingsCaptionsFitOnOneLineOnceTheLanguageHasChanged) {
    launch({.offline = true});
    const auto linesOf = [](std::string_view control) {
        return engine::findNode(control)->getInChildren<engine::Label>()->lineInks().size();
    };
    Localise::selectLanguage("Hindi");
    app::openMenuView(*this, "Settings");
    Localise::selectLanguage("Malayalam");
    runFrames(1);
    for (const char* control : {"Settings/DeleteAccount", "Settings/FacebookLogin", "Settings/GoogleLogin"})
        EXPECT_EQ(linesOf(control), 1U) << control;
}

} // namespace
} // namespace game
