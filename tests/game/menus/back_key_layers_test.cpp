// The order in which the back key meets the menu's layers.
#include "app/driver/menu_tour.h"
#include "engine/node.h"
#include "game/core/menu_facets/profile_panels.h"
#include "support/game_test.h"

namespace game {
namespace {

using BackKeyLayers = support::GameTest;

// A node that does not exist counts as not up, so a layer may be hidden or removed when it closes.
bool isUp(std::string_view name) {
    const engine::Node* node = engine::findNode(name);
    return node && node->isShown();
}

TEST_F(BackKeyLayers, TheAccountsDeletionIsACoverThatMeetsThePressBeforeTheMenusOwnPopups) {
    launch({.offline = true});
    app::enterMenu(*this);
    MenuProfilePanels::instance->handleProfileAsPopup(true);
    MenuProfilePanels::instance->Delete_profile_Button();
    wait(1);
    // Both layers have to be up before the first press, or the checks for a closed layer would
    // hold with nothing closed.
    ASSERT_TRUE(isUp("Profile"));
    ASSERT_TRUE(isUp("AccountScreen"));

    back();
    wait(0.5f);
    EXPECT_FALSE(isUp("AccountScreen")) << "the cover takes the first press";
    EXPECT_TRUE(isUp("Profile")) << "the popup under it waits for the next";
    back();
    wait(0.5f);
    EXPECT_FALSE(isUp("Profile"));
}

} // namespace
} // namespace game
