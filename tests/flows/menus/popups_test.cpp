/*
 * Opens the menu's popups through taps and direct calls and checks what they leave on the screen,
 * in the player's profile, in the economy and in the stored preferences. Help views are checked at
 * several window sizes, the other tests at the fixture's own. Many tests first store a counter or
 * a flag and then load the menu again, because the menu acts on such values as it starts. The last
 * test does without popups and reads back the sounds that were played.
 */
#include "engine/scene/scenes.h"
#include "flows/menus/menu_test.h"
#include "game/core/coin_adder.h"
#include "game/core/coin_anim_controller.h"
#include "game/core/menu_facets/reward_panels.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/core/player_profile_manager.h"
#include "game/core/preference_keys.h"
#include "game/core/scene_names.h"
#include "game/physics/custom_physics_manager.h"
#include "game/progression/reward_engine.h"

#include "engine/ui/screen_map.h"
#include "game/core/economy_rates.h"
#include "game/core/menu_facets/item_panels.h"
#include "game/core/screen_hand_over.h"

#include <algorithm>

namespace game {
namespace {

using Popups = MenuTest;

class HelpHands : public MenuTest, public testing::WithParamInterface<host::PixelSize> {};

// The list of views comes from the running menu, so a new view whose name starts with Help is
// covered without a change here.
TEST_P(HelpHands, LieWholeOnTheScreen) {
    launch({.size = GetParam(), .offline = true});
    const engine::Rect window{{0, 0}, engine::Vec2(GetParam())};
    for (const std::string& view : app::menuViews(*this)) {
        if (!view.starts_with("Help"))
            continue;
        app::openMenuView(*this, view);
        // The map is built after the view has opened, and anew for each view. It has to outlive
        // the iterator below, which points into its entries.
        const engine::ScreenMap map;
        const auto hand = std::ranges::find_if(map.entries(), [](const engine::ScreenMap::Entry& entry) {
            // On the tap area where the help takes a tap, else on the focus itself.
            if (entry.node->name != "Hand")
                return false;
            // Other nodes may be called Hand too, so the parent decides which one belongs to the
            // help.
            const std::string& holder = entry.node->parent()->name;
            return holder == "Focus" || holder == "Spotlit";
        });
        ASSERT_NE(hand, map.entries().end()) << view;
        // Both rectangles have upright sides, so two opposite corners inside the window mean that
        // the whole hand is inside.
        EXPECT_TRUE(window.contains(hand->bounds.min) && window.contains(hand->bounds.max)) << view;
    }
}

// The widths stand to the heights as 3 to 4, 9 to 16 and 3 to 7.
INSTANTIATE_TEST_SUITE_P(Shapes, HelpHands,
                         testing::Values(host::PixelSize{720, 960}, host::PixelSize{540, 960},
                                         host::PixelSize{450, 1050}));

TEST_F(Popups, ConfirmingAListWithoutATapKeepsTheCurrentChoice) {
    launchAtHome();
    player().setPlayerFlagValue(4);
    player().setPlayerFrameValue(0); // The first is drawn at random.
    player().setPlayerFrameValue(3);

    tapThrough({"OpenProfile", "Edit", "ChooseCountry", "ConfirmCountry", "ChooseFrame", "ConfirmFrame"});
    // A choice that was tapped but closed must not linger: the list is opened again and confirmed
    // without a tap, and the flag has to be 4 still, not 7. The next line does the same for the
    // frame.
    tapThrough({"ChooseCountry", "Country7", "Close", "ChooseCountry", "ConfirmCountry"});
    tapThrough({"ChooseFrame", "Frame1", "Close", "ChooseFrame", "ConfirmFrame"});
    EXPECT_EQ(player().playerFlagValue, 4);
    EXPECT_EQ(player().playerFrameValue, 3);

    tapThrough({"ChooseCountry", "Country7", "ConfirmCountry", "ChooseFrame", "Frame1", "ConfirmFrame"});
    EXPECT_EQ(player().playerFlagValue, 7);
    EXPECT_EQ(player().playerFrameValue, 1);
}

TEST_F(Popups, TheEditorKeepsOnlyWhatIsConfirmedAndNoShortName) {
    launchAtHome();
    player().setPlayerName("Asha");
    const int picture = player().playerImageValue;
    // Back leaves the editor without confirming, so the tapped picture is dropped.
    tapThrough({"OpenProfile", "Edit", "Avatar9", "Back"});
    EXPECT_EQ(player().playerImageValue, picture);

    tapThrough({"Edit", "Avatar9", "NameInput"});
    // Four backspaces remove the four letters of "Asha".
    backspace(4);
    // Each of the three code points takes three bytes in UTF-8, hence nine. With the two spaces it
    // would be five characters, so the name has to be measured without them to count as too short.
    type(" रवि ");
    tapThrough({"ConfirmProfile"});
    EXPECT_EQ(player().PlayerName(), "Asha") << "three characters, though nine bytes";
    // Only the name is refused. The picture confirmed together with it is kept.
    EXPECT_EQ(player().playerImageValue, 9);
}

// A reward view that comes up with the menu holds Rate Us back until the player has closed it.
TEST_F(Popups, RateUsWaitsUntilARewardViewThatCameWithTheMenuHasClosed) {
    // The view's name serves the failure messages alone, while open brings the view up in the
    // freshly loaded menu.
    struct Case {
        const char* view;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"daily reward", [] { MenuRewardPanels::instance->Open_DailyRewards(); }},
        {"free coins",
         [] {
             storeNumber(menu_keys::freeCoinTimerRuns, 0);
             preferences().setString(RewardEngine::IS_REWARD_COLLECT, "true");
             ScreenHandOver::current().isOnlyOneTimeRewardShow = false;
             MenuRewardPanels::instance->FirstTimeRewardShow();
         }},
        {"surprise gift", [] { MenuRewardPanels::instance->openGiftsPopup(); }},
        {"invitation reward",
         [] {
             // The list is shared by the whole program, so the entry is in it just for the call
             // that reads it and is taken out again before the next case.
             PlayerProfileManager::giftsRecieved.push_back(
                 {.giftId = PlayerProfileManager::GiftsRecievedData::inviteReturnGift, .giftAutoId = 1});
             MenuRewardPanels::instance->handleAppInviteRewards();
             PlayerProfileManager::giftsRecieved.pop_back();
         }},
        {"new league position",
         [] {
             app::joinLeague(false, 0);
             MenuSeasonPanels::instance->Active_DeActiveNewPositionPopup(true);
         }},
    };
    launchAtHome();
    for (const Case& each : cases) {
        // Each case needs Rate Us to be due again: the mark that it was shown goes, and the count
        // is put at 6, which is enough where 5 is not.
        preferences().deleteKey(menu_keys::rateUsShown);
        storeNumber(preference_keys::matchesSinceRateUs, 6);
        // The menu's start asks for Rate Us, which looks a frame later: the view comes in between.
        engine::loadScene(scenes::mainMenu);
        runFrames(1);
        each.open();
        wait(1);
        // This asks isShown and not canTap, because canTap would also be false for a Rate Us that
        // lies hidden beneath the reward view.
        EXPECT_FALSE(findNode("RateUs")->isShown()) << "not even under the " << each.view;
        back();
        EXPECT_TRUE(waitUntil([&] { return canTap("FiveStars"); }, 3)) << each.view;
        // Closes Rate Us itself, so that the next case starts from a free home screen.
        back();
    }
}

TEST_F(Popups, RateUsAsksAgainOnlyAfterItWasClosed) {
    // Stores the count before the menu is entered, then tells whether Rate Us has come up within
    // half a second.
    const auto comeHomeAfter = [this](int matches) {
        storeNumber(preference_keys::matchesSinceRateUs, matches);
        app::enterMenu(*this);
        wait(0.5f);
        return canTap("FiveStars");
    };
    launchAtHome();
    EXPECT_FALSE(comeHomeAfter(5));
    ASSERT_TRUE(comeHomeAfter(6));
    back();
    // Closing it sets the count back to 0, so it takes another six matches until the next time.
    EXPECT_EQ(preferences().getInt(preference_keys::matchesSinceRateUs), 0);

    ASSERT_TRUE(comeHomeAfter(6));
    tapThrough({"FewStars", "FeedbackInput"});
    // Empty feedback cannot be sent; the button becomes usable once something is typed.
    EXPECT_FALSE(canTap("SendFeedback"));
    type("More boards");
    tapThrough({"SendFeedback", "ThanksOk"});
    EXPECT_EQ(player().feedbackMessageString, "More boards");
    // Sending feedback settles the matter for good: the same count of 6 that brought the popup up
    // twice no longer does.
    EXPECT_FALSE(comeHomeAfter(6));
}

TEST_F(Popups, ConvertedCoinsFlyToTheCounterOfAReloadedMenu) {
    launchAtHome();
    // Loading the menu once more is the point of the test, as the coins must fly in the new menu
    // and not look for nodes of the one that is gone.
    app::enterMenu(*this);
    economy().setMasterCoins(0);
    economy().setMasterDiamonds(5);
    MenuItemPanels::instance->handleConversionAsPopup(true, 50, 5, MenuItemPanels::ConversionType::strikerUnlock);
    tapThrough({"Convert"});
    EXPECT_EQ(economy().masterCoins(), 50);
    EXPECT_EQ(economy().masterDiamonds(), 0);

    // Looks up the CoinAdder at each call and counts those of its icons that are shown, so hidden
    // ones do not matter.
    const auto flying = [] {
        const auto icons = CoinAdder::Instance()->node().getAllInChildren<CoinAnimController>();
        return std::count_if(icons.begin(), icons.end(), [](const auto& icon) { return icon->node().isShown(); });
    };
    wait(0.5f);
    EXPECT_EQ(flying(), 20);
    wait(2);
    EXPECT_EQ(flying(), 0);

    // The first conversion used up all 5 gems. This one asks for the same price with 0 left, so
    // the balance has to stay at 50 coins.
    MenuItemPanels::instance->handleConversionAsPopup(true, 50, 5, MenuItemPanels::ConversionType::strikerUnlock);
    tapThrough({"Convert"});
    EXPECT_EQ(economy().masterCoins(), 50) << "no coins without the gems";
}

TEST_F(Popups, OwedLevelUpGemsArePaidOnce) {
    launchAtHome();
    const std::int64_t gems = economy().masterDiamonds();
    storeNumber(menu_keys::levelUpGemsOwed, 1);
    app::enterMenu(*this);
    // The first entry pays what is owed and must clear the note of it. The second would pay again
    // if the note were still there, and the sum would be one reward too high.
    app::enterMenu(*this);
    EXPECT_EQ(economy().masterDiamonds(), gems + EconomyRates::levelUpGemReward);
}

using Sounds = MenuTest;

TEST_F(Sounds, CuesObeyTheSwitchAndTheSimulation) {
    // Frames are run and the sounds taken once beforehand, so that leftovers of earlier steps are
    // thrown away and the result holds the three cues alone.
    const auto heard = [this] {
        runFrames();
        takeSounds();
        audio().Play_ButtonClick();
        audio().Play_TurnSwitch();
        audio().Play_Levelup();
        runFrames();
        return takeSounds();
    };
    launchAtHome();
    EXPECT_THAT(heard(), testing::ElementsAre("ui/click", "game/turn_switch", "ui/level_up"));
    CustomPhysicsManager::simulatedState = CustomPhysicsManager::SIMULATION_PLAY_STATE;
    // While the physics is being simulated the click and the turn cue keep silent, but the
    // level-up cue is heard all the same.
    EXPECT_THAT(heard(), testing::ElementsAre("ui/level_up"));
    // The state is static and would outlast this check. It is put back so that the silence below
    // can come from the switch alone.
    CustomPhysicsManager::simulatedState = CustomPhysicsManager::WORKING_PLAY_STATE;
    storeNumber("soundOn", 0);
    EXPECT_THAT(heard(), testing::IsEmpty());
}

} // namespace
} // namespace game
