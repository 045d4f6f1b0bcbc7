/*
 * Walks the menus as a player does and checks which screen each tap or back press leads to. The
 * tests compare `MenuNavigation`'s current state with the expected one, and use `canTap` for what
 * that state does not tell, such as a popup or a list lying over a screen. Situations that would
 * take long to reach, such as a finished match, a newer server version or a given number of coins,
 * are set directly in shared objects before the taps that depend on them.
 */
#include "engine/scene/scenes.h"
#include "flows/menus/menu_test.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/backend/cavantor_constants.h"
#include "game/core/arenas.h"
#include "game/core/match_choices.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/menu_facets/match_choice.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/offers.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/core/player_profile_manager.h"
#include "game/core/scene_names.h"
#include "game/core/screen_hand_over.h"
#include "game/items/shop_data_manager.h"
#include "game/match/match_stakes.h"
#include "game/menus/scroll_sanp.h"
#include "game/online/vivox_voice_manager.h"
#include "host/headless/headless_host.h"
#include "platform/json.h"

namespace game {
namespace {

using Navigation = MenuTest;

// Each way lists its taps and the screen expected after each back press. There can be fewer backs
// than taps: `PlayComputer` then `Carrom` is left by a single one. The ways run in one launch, so
// each has to end at home for the next to begin.
TEST_F(Navigation, TheBackKeyRetracesEachWay) {
    struct Way {
        std::vector<std::string_view> taps;
        std::vector<GameState> afterEachBack;
    };
    const Way ways[] = {
        {{"PlayComputer", "Carrom"}, {mainMenuPanel}},
        {{"PlayOnline", "Pool", "Rules"}, {lobbySelectionPanel, modeselectionPanel, mainMenuPanel}},
        {{"PlayOnline", "Pool", "PlayArena0"}, {lobbySelectionPanel, modeselectionPanel, mainMenuPanel}},
        {{"PlayFriends", "SameDevice"}, {playWithFriendsPanel, mainMenuPanel}},
        {{"PlayFriends", "CreateRoom", "Pool"}, {playWithFriendsPanel, mainMenuPanel}},
        {{"PlayFriends", "JoinRoom"}, {playWithFriendsPanel, mainMenuPanel}},
        {{"PlayFriends", "Inbox"}, {playWithFriendsPanel, mainMenuPanel}},
        {{"PlayFriends", "MyFriends", "SearchTab"}, {playWithFriendsPanel, playWithFriendsPanel, mainMenuPanel}},
        {{"SettingsTab", "Language"}, {SettingPanel, mainMenuPanel}},
        {{"ItemsTab", "SettingsTab", "Country"}, {SettingPanel, mainMenuPanel}},
        {{"OpenProfile", "Edit", "ChooseFrame"}, {mainMenuPanel, mainMenuPanel, mainMenuPanel}},
    };
    launchAtHome({});
    PlayerProfileManager::instance->playerUser_Id = 7; // registered: the social screen of one without an id says so
    for (const Way& way : ways) {
        SCOPED_TRACE(way.taps.back());
        for (const std::string_view name : way.taps)
            tapThrough({name});
        for (const GameState expected : way.afterEachBack) {
            // Before each back press home must still be covered; otherwise a way that is already
            // home could pass on a state that merely reads right.
            EXPECT_FALSE(canTap("PlayOnline"));
            back();
            EXPECT_EQ(screen(), expected);
        }
        ASSERT_TRUE(canTap("PlayOnline") && canTap("ItemsTab") && canTap("ShopTab"));
    }

    // At home the back key asks whether to quit, and a second press takes the question away again.
    back();
    EXPECT_TRUE(canTap("Quit"));
    back();
    EXPECT_FALSE(canTap("Quit"));
}

TEST_F(Navigation, EveryOfflineModeAndPlayTypeStartsFromTheMenu) {
    struct Mode {
        MatchMode mode;
        std::vector<std::string_view> taps;
    };
    const Mode modes[] = {
        {MatchMode::TWO_PLAYER_WITH_AI, {"PlayComputer", "OneOnOne"}},
        {MatchMode::FOUR_PLAYER_WITH_AI, {"PlayComputer", "TwoOnTwo"}},
        {MatchMode::TWO_PLAYER_WITH_SAME_DEVICE, {"PlayFriends", "SameDevice", "OneOnOne"}},
        {MatchMode::FOUR_PLAYER_WITH_SAME_DEVICE, {"PlayFriends", "SameDevice", "TwoOnTwo"}},
    };
    const std::pair<PlayType, std::string_view> types[] = {
        {PlayType::POOL_TYPE, "Pool"}, {PlayType::CARROM_TYPE, "Carrom"}, {PlayType::FREESTYLE_TYPE, "FreeStyle"}};

    launch({.offline = true});
    for (const Mode& mode : modes) {
        for (const auto& [type, card] : types) {
            app::enterMenu(*this);
            // Set afresh on each pass, by the card that the mode's taps end on, so that the choice
            // left by the pass before does not decide where this one starts.
            MatchChoices::current().setVsMode(mode.taps.back() == "OneOnOne" ? 1 : 0);
            for (const std::string_view name : mode.taps)
                tapThrough({name});
            tap(card);
            // Against the computer the card only chooses the board and `Play` starts the match; on
            // the same device the card starts it.
            if (isAgainstComputer(mode.mode))
                tapThrough({"Play"});
            waitForScene(scenes::match);
            wait(1);
            EXPECT_EQ(MatchKind::current().gameMode, mode.mode);
            EXPECT_EQ(MatchKind::current().getPlayType(), type);
        }
    }
}

TEST_F(Navigation, AMatchLeftByItsBackButtonReturnsToWhereItBegan) {
    launchAtHome();
    for (const auto& [mode, expected] : {std::pair{MatchMode::FOUR_PLAYER_WITH_AI, offlineBoardSelectionPanel},
                                         {MatchMode::FOUR_PLAYER_WITH_ONLINE, lobbySelectionPanel},
                                         {MatchMode::TWO_PLAYER_WITH_SAME_DEVICE, playWithFriendsPanel}}) {
        // No match is played: the mode and the flag are what the menu reads when it is entered,
        // and they alone decide the screen it opens on.
        MatchSeats::current().setGameMode(mode);
        ScreenHandOver::current().isBackGamePlay = true;
        app::enterMenu(*this);
        EXPECT_EQ(screen(), expected);
        EXPECT_EQ(MatchKind::current().gameMode, mode);
    }
}

TEST_F(Navigation, AnArenaNeedsItsFeeAndACurrentVersion) {
    launchAtHome();
    const int fee = Arenas::current().arena(1).entryFees;
    tapThrough({"PlayOnline", "Pool", "NextArena"});
    wait(1);
    EXPECT_EQ(ScrollSanp::currentstate, 1);

    // One coin short opens the shop over the lobby, and the exact fee is enough to go on to
    // matchmaking, so the limit is inclusive.
    economy().setMasterCoins(fee - 1);
    tap("PlayArena1");
    EXPECT_TRUE(ShopDataManager::AsPopup);
    back();

    economy().setMasterCoins(fee);
    tap("PlayArena1");
    EXPECT_EQ(screen(), matchMakingPanel);
    EXPECT_EQ(MatchStakes::current().selectedPrizeValue, Arenas::current().arena(1).prizeValue);
    back();

    // Comes last, since from here on an arena no longer opens: the tap leaves the lobby in place
    // and offers the update.
    CavantorConstants::setVersionOnServer(platform::Json::object({{"VersionOnServer", 99}}));
    tapThrough({"PlayArena0"});
    EXPECT_EQ(screen(), lobbySelectionPanel);
    EXPECT_TRUE(canTap("Update"));
}

TEST_F(Navigation, TheCarouselOpensOnAnAffordableArenaAndSnaps) {
    launchAtHome();
    economy().setMasterCoins(std::int64_t(Arenas::current().arena(3).entryFees) *
                             Arenas::current().ratioOfLobbySelection);
    // The coins count only from the seventh online match on: with 6 played the carousel starts at
    // arena 0 whatever the player owns. With 7, coins of exactly the ratio times arena 3's fee
    // open it at arena 2.
    AnalyticsData::totalMatchesOnline = 6;
    EXPECT_EQ(ScrollSanp::currentStateAsPerCoins(), 0);
    AnalyticsData::totalMatchesOnline = 7;
    tapThrough({"PlayOnline", "Pool"});
    EXPECT_EQ(ScrollSanp::currentstate, 2);

    // Five swipes lead from arena 2 to arena 7 if each moves one on; the rest push against the
    // end, where the carousel must stay and offer no next arena.
    for (int swipe = 0; swipe < 8; ++swipe)
        drag({420, 400}, {120, 400});
    wait(3);
    EXPECT_EQ(ScrollSanp::currentstate, 7);
    EXPECT_NEAR(positionOf("PlayArena7").x, defaultSize.x / 2, 1);
    EXPECT_FALSE(canTap("NextArena"));
}

TEST_F(Navigation, AVersionThatIsOutdatedInTheLobbyCanStillLeaveIt) {
    launchAtHome();
    MenuMatchChoice::instance->Button_PlayOnline();
    MenuMatchChoice::instance->Button_1vs1_GameSelect(0);
    // Set only once the lobby is open, so the version becomes outdated under the player. The two
    // presses then lead back over the mode screen to home.
    CavantorConstants::setVersionOnServer(platform::Json::object({{"VersionOnServer", 99}}));
    back();
    back();
    EXPECT_TRUE(canTap("PlayOnline"));
}

TEST_F(Navigation, AWelcomeThatFailsLateLeavesThePlayerWhereHeIs) {
    launchAtHome();
    tapThrough({"SettingsTab"});
    queueRequest(HTTP_STATE::WELCOME_API);
    // Long enough for the request to fail while the settings are open; the failure must not move
    // the player to another screen.
    wait(7);
    EXPECT_EQ(screen(), SettingPanel);
}

TEST_F(Navigation, TheSettingsLetGoOnceALogoutRestartedTheGameUnderTheDeleteScreen) {
    launchAtHome({});
    tapThrough({"SettingsTab", "GoogleLogin"});
    tapThrough({"SettingsTab", "GoogleLogout", "ConfirmLogOut"});
    // Once the loading of the logout's sending is gone, before the restart that the logout asks for.
    waitForControl("DeleteAccount");
    // Tapped at once, not through `tapThrough`, whose further wait of 0.3 seconds would use up
    // some of the short time before the restart.
    tap("DeleteAccount");
    waitForScene(scenes::splash);
    app::enterMenu(*this);
    // The settings must open and close as usual after the restart, with nothing of the delete
    // screen or the logout still holding them.
    tapThrough({"SettingsTab"});
    back();
    EXPECT_EQ(screen(), mainMenuPanel);
}

TEST_F(Navigation, TheBackKeyAtHomeFirstClosesACountryListLeftOpenOverIt) {
    launchAtHome();
    tapThrough({"SettingsTab", "Country"});
    ASSERT_TRUE(shows("Select Country"));
    // Called directly, so that the state is already home while the list is still up. The back key
    // must then go by what lies on top, not by the state alone.
    MenuNavigation::instance->Button_HomeButton(); // the screen changes under the open list
    ASSERT_TRUE(shows("Select Country"));
    back();
    EXPECT_FALSE(shows("Select Country"));
    EXPECT_FALSE(canTap("Quit")) << "the quit question waits for the next press";
    EXPECT_EQ(screen(), mainMenuPanel);
}

TEST_F(Navigation, AnyBackPressInTheMenuEndsTheAgreementToTalkInTheNextMatch) {
    launchAtHome();
    tapThrough({"SettingsTab"});
    // Set after the taps and just before the press, so that only the back key can have cleared it.
    // The press does its usual work as well and leaves the settings.
    VivoxVoiceManager::same_Match_Continue = true;
    back();
    EXPECT_EQ(screen(), mainMenuPanel);
    EXPECT_FALSE(VivoxVoiceManager::same_Match_Continue);
}

TEST_F(Navigation, TheBackKeyClosesTheLadderOverTheNewPositionFirstThenThePosition) {
    launchAtHome();
    MenuSeasonPanels::instance->Active_DeActiveNewPositionPopup(true);
    tap("ViewAllLeagues");
    // Asks the nodes themselves, because the state reads as the main menu with the popups closed
    // and would not tell which of the two is up.
    const auto up = [](std::string_view popup) { return findNode(popup)->isShown(); };
    ASSERT_TRUE(up("AllLeagues"));
    back();
    EXPECT_FALSE(up("AllLeagues"));
    ASSERT_TRUE(up("NewPosition"));
    back();
    EXPECT_FALSE(up("NewPosition"));
    EXPECT_EQ(screen(), mainMenuPanel);
    EXPECT_FALSE(canTap("Quit")) << "each press closes one layer";
}

TEST_F(Navigation, ARoomCodeNeedsSixCharactersAndIsRemembered) {
    launchAtHome();
    tapThrough({"PlayFriends", "JoinRoom", "CodeInput"});
    // Six characters are typed, but the space does not count, so joining stays barred. The
    // backspace removes that space and not the 5, which is why the code remembered below is
    // 123456.
    type("12345 ");
    EXPECT_FALSE(canTap("Join"));
    backspace();
    type("6");
    tapThrough({"Join"});
    EXPECT_TRUE(canTap("CancelJoin"));
    back();
    EXPECT_EQ(screen(), playWithFriendsPanel);
    EXPECT_FALSE(MenuMatchChoice::instance->isJoinRoom);

    tapThrough({"JoinRoom"});
    EXPECT_TRUE(shows("123456"));
    tap("ClearCode");
    // The fallback differs from the expected value, so a key that was never written would fail
    // here: clearing has to store the empty code.
    EXPECT_EQ(preferences().getString("joinRoomInputField", "unset"), "");
}

TEST_F(Navigation, TheModeScreenHasTheCameraSwitchOfTheMatchesByNetwork) {
    struct Way {
        std::vector<std::string_view> taps;
        bool hasSwitch;
    };
    const Way ways[] = {
        {{"PlayOnline"}, true},
        {{"PlayFriends", "CreateRoom"}, true},
        {{"PlayComputer"}, false},
        {{"PlayFriends", "SameDevice"}, false},
    };
    launchAtHome({});
    for (const Way& way : ways) {
        SCOPED_TRACE(way.taps.back());
        for (const std::string_view name : way.taps)
            tapThrough({name});
        EXPECT_EQ(canTap("OnlineCamera"), way.hasSwitch);
        // The ways differ in depth, so it goes back until home is in reach, and three presses at
        // most keep a stuck screen from looping for ever.
        for (int backs = 0; backs < 3 && !canTap("PlayOnline"); ++backs)
            back();
    }

    // A friend's room takes the switch as it was left.
    tapThrough({"PlayFriends", "CreateRoom"});
    // Read before the tap and compared afterwards, so the test holds whichever way the switch
    // stands at launch.
    const bool before = MatchChoices::current().IsCameraMovement;
    tapThrough({"OnlineCamera", "Pool"});
    EXPECT_NE(MatchChoices::current().IsCameraMovement, before);
}

TEST_F(Navigation, TheLobbyInvitesFriendsAndAShareInTheWindowGoesToTheClipboard) {
    launchAtHome({});
    // India has to come last: its pass ends on the share without going home, and the checks after
    // the loop read the text that this tap copied.
    for (const auto& [country, sharesTheGame] : {std::pair{"Nepal", false}, {"India", true}}) {
        SCOPED_TRACE(country);
        ScreenHandOver::Country = country;
        MenuOffers::instance->HandleMadeINdiaBUtton();
        tapThrough({"PlayOnline", "Pool", "InviteFriends"});
        EXPECT_TRUE(shows("Invite Friends"));
        EXPECT_EQ(canTap("ShareGame"), sharesTheGame);
        if (sharesTheGame)
            tapThrough({"ShareGame"});
        else
            for (int backs = 0; backs < 4 && !canTap("PlayOnline"); ++backs)
                back();
    }
    EXPECT_THAT(host().device().copiedText(), testing::HasSubstr("Check this out beautiful carrom game."));
    wait(0.5f);
    EXPECT_TRUE(shows("Copied to the clipboard")) << testing::PrintToString(texts());
    // The message must also go away by itself, with no tap to close it.
    wait(5);
    EXPECT_FALSE(shows("Copied to the clipboard"));
}

TEST_F(Navigation, TheTestersControlsAreAbsentButLoad) {
    launchAtHome();
    EXPECT_FALSE(canTap("OpenDebug"));
    // Loaded by hand under the menu's own node, since the menu does not bring these controls
    // itself. One tap on `ReduceCoin` then takes the 500 coins down to 0.
    loadNode("menu/debug_controls", &MenuNavigation::instance->node());
    economy().setMasterCoins(500);
    tapThrough({"OpenDebug", "ReduceCoin"});
    EXPECT_EQ(economy().masterCoins(), 0);
}

} // namespace
} // namespace game
