/*
 * Checks the settings, language and statistics screens of a player with a known record. open()
 * launches with a prepared profile and taps the control that leads to the screen; the tests then
 * compare what is shown with the preferences and the profile.
 */
#include "game/ads_analytics/analytics_data.h"
#include "game/core/app_links.h"
#include "game/core/save_load.h"
#include "host/headless/headless_host.h"
#include "platform/preferences.h"
#include "support/game_test.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace game {
namespace {

using platform::preferences;

class PlayerScreens : public support::GameTest {
protected:
    void open(std::string_view control) {
        launch({.prepare = [] {
            preferences().setInt("FirstLogin", 1);
            Game& profile = SaveLoad::savedGames;
            // The tag is part of the name and has to appear as plain text in the statistics.
            profile.playerName = "<b>Asha";
            profile.itemHelpShown = true;
            profile.xpsLevel = 3;
            profile.xps = 45;
            profile.setIsFtueComplete(true);
            // Nine matches with the first seven won: 7 / 9 is 77.8 percent, shown as 77% because
            // the fraction is dropped.
            for (int match = 0; match < 9; ++match) {
                AnalyticsData::IncrementMatchesPlayed(true, false);
                AnalyticsData::IncrementResultValues(true, match < 7);
            }
        }});
        waitForControl(control);
        tap(control);
        wait(0.5f);
    }
};

TEST_F(PlayerScreens, EachSettingsSwitchFlipsItsPreferenceAndItsLook) {
    open("SettingsTab");
    for (const auto& [name, key] :
         {std::pair{"Music", "musicOn"}, {"Sound", "soundOn"}, {"Vibration", "VibarationOn"}}) {
        // The switches start on, so the first tap stores 0 and the second 1. The default of -1
        // makes a key that was never written fail.
        for (const int expected : {0, 1}) {
            tap(name);
            EXPECT_EQ(preferences().getInt(key, -1), expected) << name;
            EXPECT_EQ(findNode(fmt::format("Settings/{}/On", name))->isShown(), expected == 1) << name;
        }
    }
}

TEST_F(PlayerScreens, TheSettingsNameTheLanguageAndOpenTheirLinks) {
    open("SettingsTab");
    tap("RateUs");
    tap("Privacy");
    // Both links must be opened, in the order of the taps.
    EXPECT_THAT(host().openedUrls(), testing::ElementsAre(AppLinks::appUrl(), AppLinks::privacyPolicy()));

    tap("Language");
    wait(0.5f);
    tap("Hindi");
    // Tapping a language changes the texts at once, but only "Use" keeps it. Going back must leave
    // no stored choice.
    EXPECT_TRUE(shows("भाषाएँ"));
    EXPECT_FALSE(canTap("Hindi"));
    tap("Back");
    waitForControl("Music");
    EXPECT_FALSE(preferences().hasKey("lang")) << "a language that was only tried";

    tap("Language");
    wait(0.5f);
    tap("Tamil");
    tap("Use");
    waitForControl("Music");
    EXPECT_TRUE(shows("தமிழ்"));
}

TEST_F(PlayerScreens, TheStatisticsShowThePlayersRecord) {
    open("OpenProfile");
    // 45/120 are the prepared points out of those that level 3 needs.
    for (const char* text : {"<b>Asha", "45/120", "Fame", "White", "77%"})
        EXPECT_TRUE(shows(text)) << text;
}

} // namespace
} // namespace game
