#include "app/connections.h"
#include "app/driver/menu_tour.h"
#include "engine/node.h"
#include "engine/ui/label.h"
#include "flows/menus/screen_shapes.h"
#include "game/localisation/languages.h"
#include "game/localisation/localise.h"
#include "platform/preferences.h"
#include "platform/text_shaper.h"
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

/// Each shown text of the settings that is not on one line at nine tenths of its size or more, with its lines and the
/// share of its size that it has. The two logins stand side by side: shrunk by more than a tenth, one of them looks
/// smaller than its twin.
std::vector<std::string> settingsTextsOffOneLine() {
    constexpr float leastShare = 0.9f;
    std::vector<std::string> off;
    for (const Ref<engine::Label>& label : engine::findNode("Settings")->getAllInChildren<engine::Label>()) {
        if (!label->node().isShown() || label->text().empty())
            continue;
        const auto unshrunk = platform::textShaper().shape(
            {.text = label->plainText(), .font = label->font(), .size = label->fontSize(), .bold = label->isBold()});
        const std::size_t lines = label->lineInks().size();
        const float share = label->shaped().size.y / float(std::max<std::size_t>(lines, 1)) / unshrunk->size.y;
        if (lines != 1 || share < leastShare)
            off.push_back(fmt::format("{} \"{}\": lines {}, size {:.2f} of its own", label->node().path(),
                                      label->plainText(), lines, share));
    }
    return off;
}

class TheSettingsCaptions : public support::GameTest, public testing::WithParamInterface<Shape> {};

// Each caption and button of the settings reads on one line, at about its own size, in every language: opened in it,
// and switched to it while the settings are open (from Hindi, and Hindi from Malayalam), logged in or not.
TEST_P(TheSettingsCaptions, FitOnOneLineOpenedInTheLanguageAndOnceItHasChanged) {
    launch({.size = GetParam().size, .offline = true});
    for (const LanguageInfo& language : allLanguages())
        for (const bool switched : {false, true}) {
            const std::string_view before = language.name == "Hindi" ? "Malayalam" : "Hindi";
            Localise::selectLanguage(switched ? before : language.name);
            app::openMenuView(*this, "Settings");
            if (switched) {
                Localise::selectLanguage(language.name);
                runFrames(1);
            }
            const std::string opened = switched ? fmt::format("switched from {}", before) : "opened in it";
            EXPECT_THAT(settingsTextsOffOneLine(), testing::IsEmpty()) << language.name << ", " << opened;
            // As a player logged in with both sees them.
            for (const char* login : {"Facebook", "Google"}) {
                hide(fmt::format("Settings/{}Login", login));
                show(fmt::format("Settings/{}Logout", login));
            }
            runFrames(1);
            EXPECT_THAT(settingsTextsOffOneLine(), testing::IsEmpty())
                << language.name << ", " << opened << ", logged in";
        }
}

INSTANTIATE_TEST_SUITE_P(Menu, TheSettingsCaptions, testing::ValuesIn(screenShapes),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace game
