// Every state of the match's display, in every language, spread over three window shapes.
#include "flows/match/match_test.h"

#include "app/driver/menu_tour.h"
#include "engine/inspector.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/core/economy_manager.h"
#include "game/core/match_seats.h"
#include "game/core/player_profile_manager.h"
#include "game/core/scene_names.h"
#include "game/physics/challenge_shot.h"
#include "game/progression/leagues/new_position_handler.h"
#include "game/social/facebook_login_script.h"
#include "platform/facebook.h"
#include "platform/preferences.h"
#include "platform/sharing.h"
#include "services/recorded_sharing.h"

namespace game {
namespace {

struct Look {
    const char* language;
    host::PixelSize size;
};

// Google Test finds this function by its argument's type. PrintToStringParamName turns the output
// into the test's suffix, so the language has to be unique and made of letters, digits or
// underscores.
void PrintTo(const Look& look, std::ostream* out) {
    *out << look.language;
}

class MatchViews : public MatchTest, public testing::WithParamInterface<Look> {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        // The preferences are written in the launch's prepare step, so that the language is in
        // place before the menu is awaited.
        launch({.size = GetParam().size, .offline = true, .prepare = [] {
                    platform::preferences().setString("lang", GetParam().language);
                    platform::preferences().setInt("Booster_Introduce", 1);
                }});
        waitForScene("MainMenu");
        SaveLoad::savedGames.setIsFtueComplete(true);
    }

    // Waits first, so that moving panels come to rest, then looks for layout faults and
    // overlapping controls. Both are expectations and not assertions, so one bad view does not end
    // the tour. The counter puts the pictures in the order in which the views were seen.
    void check(std::string_view view, float after = 0.8f) {
        wait(after);
        EXPECT_THAT(layoutFaults(), testing::IsEmpty()) << view;
        EXPECT_THAT(overlappingControls(), testing::IsEmpty()) << view;
        keepPicture(fmt::format("{}_{:02}_{}", GetParam().language, ++count, view));
    }

    // Switches the nodes on directly instead of playing up to the event that shows them. They are
    // switched off afterwards, whatever they were before, so that they do not cover the next view.
    void checkAlone(const std::vector<Ref<Node>>& nodes, std::string_view view) {
        for (const Ref<Node>& node : nodes)
            node->setActive(true);
        check(view);
        for (const Ref<Node>& node : nodes)
            node->setActive(false);
    }

    void checkOpening(MatchMode mode, PlayType type) {
        // startMatch is used without start's wait for a shot, because the opening is looked at
        // while it is still running.
        app::startMatch(*this, mode, type, Difficulty::EAZY_DIFFICULTY_MODE);
        check("opening", 1.5f);
        ASSERT_TRUE(waitUntil(app::canShoot));
        // The score is written straight into its field, so it appears only after updateScoreUi.
        match().firstTeamScore = type == PlayType::FREESTYLE_TYPE ? 150 : 8;
        match().updateScoreUi();
        match().setLeftRedPieceImageEnabled(true);
        check("goal");
        check("play", 3);
    }

    // Follows the ending as it unfolds, at about 1, 4.2 and 6.2 seconds after the result. The
    // waits add up, so changing one shifts the views after it.
    void checkResult(bool won) {
        won ? match().userWonTheGame(true) : match().userLostTheGame(false);
        check("banner", 1);
        check("payout", 3.2f);
        check("result", 2);
    }

    /// Offline, so the league is as a reply would leave it.
    void checkLeague() {
        tap("League");
        check("league_offline");
        // Two replies are played in turn: one without promotion from a previous rank of 2, then a
        // promotion from 0, whose view gets 3 seconds to settle instead of 0.8.
        for (const auto& [promoted, previousRank] : {std::pair{false, 2}, std::pair{true, 0}}) {
            app::joinLeague(promoted, previousRank);
            NewPositionInGameHandler::instance->AssignData(false);
            check(promoted ? "league_promoted" : "league_result", promoted ? 3 : 0.8f);
        }
        tap("Close");
    }

    int count = 0;
};

TEST_P(MatchViews, FitTheirBoxes) {
    // The widest name that the profile editor takes.
    PlayerProfileManager::instance->setPlayerName(std::string(16, 'W'));
    // The four matches of this test pair different modes with the board types, and all run in one
    // launch. Each checkOpening starts a new match after the previous one's result.
    checkOpening(MatchMode::TWO_PLAYER_WITH_AI, PlayType::CARROM_TYPE);
    tap("Booster");
    checkAlone({match().faulUI}, "foul");
    checkAlone({match().permission_PopUpPanel}, "microphone");
    checkAlone({match().quitPopUpPanel_UserComfirm}, "cut_off");
    tap("Quit");
    check("quit");
    tap("KeepPlaying");
    match().blackMessageStripObject->setActive(true);
    for (const Ref<Node>& line : match().blackStripMessages) {
        if (line)
            line->setActive(true);
    }
    // With all the messages switched on at once they share one strip and may cover each other, so
    // only the layout is checked here, without the test for overlaps that check includes.
    wait(1);
    EXPECT_THAT(layoutFaults(), testing::IsEmpty());
    match().blackMessageStripObject->setActive(false);
    checkResult(true);
    checkAlone({match().rematchPopupPlayer1vs1, match().rematchPopupOpponent1vs1, match().doubleRewardCoin}, "offer");
    checkLeague();

    checkOpening(MatchMode::FOUR_PLAYER_WITH_AI, PlayType::POOL_TYPE);
    checkResult(false);
    match().cantPlayNow();
    checkAlone({match().insufficientCoinPopup}, "no_rematch");

    checkOpening(MatchMode::TWO_PLAYER_WITH_SAME_DEVICE, PlayType::FREESTYLE_TYPE);
    app::shoot(*this, {.power = 0.05f});
    // The weak shot hands the turn to the player on the other side, and the long wait lets the
    // turn change before the view is judged.
    check("across", 8);
    checkResult(false);

    checkOpening(MatchMode::FOUR_PLAYER_WITH_SAME_DEVICE, PlayType::FREESTYLE_TYPE);
    // The experience is set before the win, so that the result finds a new level reached and
    // brings up the panel checked below.
    EconomyManager::instance->setMasterXp(3000);
    checkResult(true);
    check("level_up", 2);
    EXPECT_TRUE(match().levelUpPanel->isShown());
    checkAlone({match().bragLoginPopup}, "brag_login");
    tap("BragLevel");
    check("brag_notice");
    EXPECT_TRUE(match().facebookLoginMsgPopup->isShown()) << "a brag without a login says why";

    tap("BragLoginNoticeOk");
    // The reply handler does nothing, because the next line watches the game's own login state
    // instead.
    platform::facebook().logInWithReadPermissions({}, [](platform::Facebook::LoginResult) {});
    ASSERT_TRUE(waitUntil([] { return FacebookLoginScript::IsFbLogin(); }));
    tap("BragLevel");
    // The recorded shares show what the brag would have posted. The cast is to a reference, so it
    // throws if another sharing service is in place.
    const auto& shares = dynamic_cast<services::RecordedSharing&>(platform::facility<platform::Sharing>()).shares();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_THAT(shares.front().text, testing::HasSubstr(fmt::format("reached level {} in Tarnwick",
                                                                    EconomyManager::instance->MasterXpLevel)));
    EXPECT_THAT(shares.front().text, testing::HasSubstr("/2GvL?InvitedBy="));
}

TEST_P(MatchViews, OfAChallengeFitTheirBoxes) {
    constexpr int timedLevel = 4;
    // The index has to be set before startMatch, as it chooses the level to be played.
    ChallengeShot::current().currentChallangeIndex = timedLevel;
    app::startMatch(*this, MatchMode::TWO_PLAYER_WITH_AI, PlayType::CHALLANGES_TYPE, Difficulty::EAZY_DIFFICULTY_MODE);
    check("challenge_opening", 1.5f);
    ASSERT_TRUE(waitUntil(app::canShoot));
    // The combo's text and image are set by hand, so no run of pots is needed to see them.
    match().comboText->setText(" 3");
    checkAlone({match().comboText->node(), match().amazingImage}, "challenge_combo");
    checkAlone({match().revivePanel}, "revive");
    match().userWonTheGame(false);
    check("challenge_count", 2);
    check("challenge_won", 4);

    // A match ends only one way, so the failed screen needs a new one, played here on the next
    // level.
    ChallengeShot::current().currentChallangeIndex = timedLevel + 1;
    app::startMatch(*this, MatchMode::TWO_PLAYER_WITH_AI, PlayType::CHALLANGES_TYPE, Difficulty::EAZY_DIFFICULTY_MODE);
    ASSERT_TRUE(waitUntil(app::canShoot));
    match().userLostTheGame(true);
    check("challenge_failed", 3);
    EXPECT_TRUE(match().challengeFailed->isShown());
}

TEST_P(MatchViews, OfTheTutorialFitTheirBoxes) {
    // Takes back what SetUp did, since this test needs a player who has not finished the tutorial.
    // The scene is then loaded directly in its own mode, and BeginTutorial is awaited instead of a
    // shot.
    SaveLoad::savedGames.setIsFtueComplete(false);
    MatchSeats::current().setGameMode(MatchMode::FTUEMODE);
    loadScene(scenes::match);
    waitForControl("BeginTutorial");
    check("tutorial");
    tap("BeginTutorial");
    check("watch");
    check("slide", 5);
    tap("Skip");
    check("skip");
    // Declining to skip returns to the lessons, which the loop below relies on.
    tap("KeepLearning");
    // The two lessons take flicks that differ only in their first value, 0 and 0.1. FirstMatch is
    // awaited after both.
    for (const app::Flick& flick : {app::Flick{0, 66, 0.7f}, app::Flick{0.1f, 66, 0.7f}}) {
        ASSERT_TRUE(waitUntil(app::canShoot));
        check("lesson");
        app::shoot(*this, flick);
    }
    waitForControl("FirstMatch");
    check("learnt");
}

// Each of the three shapes, 9:16, 3:4 and 3:7, is used by three of the nine languages, which keeps
// the run to nine launches for each test instead of 27.
INSTANTIATE_TEST_SUITE_P(Languages, MatchViews,
                         testing::Values(Look{"English", {540, 960}}, Look{"Hindi", {720, 960}},
                                         Look{"Tamil", {450, 1050}}, Look{"Marathi", {540, 960}},
                                         Look{"Gujarati", {450, 1050}}, Look{"Telugu", {720, 960}},
                                         Look{"Malayalam", {540, 960}}, Look{"Kannada", {450, 1050}},
                                         Look{"Bengali", {720, 960}}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace game
