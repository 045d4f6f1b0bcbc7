// The event matches' views, in every language, spread over three window shapes.
#include "app/driver/commands.h"
#include "app/driver/match_play.h"
#include "engine/inspector.h"
#include "engine/node.h"
#include "game/core/player_profile_manager.h"
#include "game/events/event_manager.h"
#include "game/events/events_ui.h"
#include "game/localisation/languages.h"
#include "game/localisation/localise.h"
#include "support/game_test.h"

#include <fmt/core.h>

#include <array>

namespace game {
namespace {

struct Look {
    LanguageInfo language;
    host::PixelSize size;
};

class EventViews : public support::GameTest, public testing::WithParamInterface<Look> {
protected:
    void check(std::string_view view) {
        wait(1);
        EXPECT_THAT(engine::layoutFaults(), testing::IsEmpty()) << view;
        EXPECT_THAT(engine::overlappingControls(), testing::IsEmpty()) << view;
    }
};

TEST_P(EventViews, FitTheirBoxes) {
    launch({.size = GetParam().size, .offline = true});
    waitForScene("MainMenu");
    Localise::selectLanguage(GetParam().language.name);
    for (const char* slot : {"event 2", "event 0"}) {
        ASSERT_TRUE(app::runCommand(*this, slot)["ok"].asBool());
        ASSERT_TRUE(waitUntil(app::canShoot));
        check("display");
        EventsUIManager& views = *EventsUIManager::Instance;
        views.OpenPauseView();
        check("pause");
        views.ClosePauseView();
        views.openEventHalfFailedPopUp();
        wait(2);
        check("continue");
        views.closeEventHalfFailedPopUp();
        views.openEventCompleteView(true);
        check("won");
        views.openEventCompleteView(false);
        check("failed");
    }
}

/// Online, against whoever the search finds. The voice buttons' hints come in a few seconds after the start, beside
/// the cards that carry the players' names; in a match for coins, the stake lies between them.
TEST_P(EventViews, OfTheOnlineEventFitTheirBoxes) {
    launch({.size = GetParam().size});
    waitForScene("MainMenu");
    PlayerProfileManager::instance->setPlayerName(std::string(16, 'W'));
    Localise::selectLanguage(GetParam().language.name);
    ASSERT_TRUE(app::runCommand(*this, "event 1")["ok"].asBool());
    ASSERT_TRUE(waitUntil(app::canShoot, 60));
    check("online_display");
    const Node* hint = engine::findNode("Hud/TwoSeats/TapToTalk");
    ASSERT_TRUE(hint && waitUntil([&] { return hint->isShown(); }));
    show("Hud/TwoSeats/Stake");
    check("tap_to_talk");
    // The opponent may speak first while the hint still shows. Past the hint's own time, so that it stays.
    ASSERT_TRUE(waitUntil([&] { return !hint->isShown(); }));
    show("Hud/TwoSeats/TapToTalk");
    show("Hud/TwoSeats/TapToMute");
    check("both_hints");
    hide("Hud/TwoSeats/TapToTalk");
    hide("Hud/TwoSeats/TapToMute");
    show("Hud/TwoSeats/Declined");
    check("declined");
}

std::vector<Look> looks() {
    constexpr std::array shapes{host::PixelSize{720, 960}, host::PixelSize{540, 960}, host::PixelSize{540, 1260}};
    std::vector<Look> all;
    for (const LanguageInfo& language : allLanguages())
        all.push_back({language, shapes[all.size() % shapes.size()]});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Match, EventViews, testing::ValuesIn(looks()),
                         [](const auto& test) { return std::string(test.param.language.name); });

} // namespace
} // namespace game
