/*
 * Runs the season screen with a season switched on and checks its rewards, timer, animations and
 * notices, as well as what a claim changes elsewhere. The tests set points, stages or reward
 * states on the shared SeasonHandler, open the panel through MenuSeasonPanels and then tap rewards
 * or read nodes under "Season/". Rewards on the screen are numbered from 1 while seasonStages is
 * indexed from 0, so Free1 belongs to seasonStages[0]. Many checks depend on waits that fall
 * within or after an animation.
 */
#include "app/driver/commands.h"
#include "engine/animation/particle_system.h"
#include "engine/ui/label.h"
#include "flows/menus/menu_test.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/core/save_load.h"
#include "game/items/booster_handler.h"
#include "game/items/sale_booster_handler.h"
#include "game/localisation/localise.h"
#include "game/localisation/string_constants.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/reward_engine.h"
#include "game/progression/season_handler.h"
#include "game/progression/season_screens.h"
#include "game/progression/tasks/task_designer.h"
#include "host/headless/headless_host.h"

namespace game {
namespace {

class SeasonScreen : public MenuTest {
protected:
    static SeasonHandler& pass() { return *SeasonHandler::instance; }
    static bool isUpNode(std::string_view path) {
        const Node* node = engine::findNode(path);
        // A path that leads to no node gives false, just like a hidden node.
        return node && node->isShown();
    }

    void launchInSeason() {
        launchAtHome();
        economy().setMasterXpLevel(3);
        SeasonHandler::setSeasonEnable(true);
    }
};

TEST_F(SeasonScreen, TheNextRowWaitsUntilItsLockHasOpened) {
    launchInSeason();
    // These points cover the first two stages, so the second is earned as well and has only its
    // lock left to open.
    pass().AddSeasonPoint(pass().seasonStages[0].requiredPoints + pass().seasonStages[1].requiredPoints);
    MenuSeasonPanels::instance->Active_SeasonPanel();
    tapThrough({"Free1"});
    ASSERT_EQ(pass().seasonStages[1].free.state, RewardState::Animation);
    wait(0.5f);
    tap("Free2");
    EXPECT_EQ(pass().seasonStages[1].free.state, RewardState::Animation) << "a row that unlocks takes no tap";

    // Closed halfway, the opening starts again with the screen.
    back();
    MenuSeasonPanels::instance->Active_SeasonPanel();
    // The time counts from the reopening: after 0.8 seconds the lock is still opening, and after
    // 1.8 it must be done. The half second before the screen was closed earns nothing.
    wait(0.8f);
    EXPECT_EQ(pass().seasonStages[1].free.state, RewardState::Animation);
    wait(1);
    EXPECT_EQ(pass().seasonStages[1].free.state, RewardState::Avaliable);
    EXPECT_EQ(pass().seasonStages[1].video.state, RewardState::Avaliable);
    EXPECT_TRUE(canTap("Free2"));
}

TEST_F(SeasonScreen, TheTimeLeftCountsDownEachSecond) {
    launchInSeason();
    // Two hours and a few seconds from now.
    SeasonHandler::server_SeasonNoofDay = platform::clock().utcMilliseconds() - EpochBase + 7'203'500;
    SeasonHandler::isTimerRun = true;
    MenuSeasonPanels::instance->Active_SeasonPanel();
    std::vector<std::string> shown;
    for (int second = 0; second < 3; ++second) {
        wait(1);
        shown.push_back(pass().TimerValue());
        // The handler's text and the one on the screen have to agree at every step.
        EXPECT_TRUE(shows(shown.back())) << shown.back();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2h:0m:2s", "2h:0m:1s", "2h:0m:0s"}));
}

/// How far the achievements of a kind have come, all of them together.
int achieved(ACHIEVEMNT_ID kind) {
    // The kind may occur in several achievements, so the sum rises whichever of them makes
    // progress.
    int sum = 0;
    for (const Achievement& achievement : DataHandler::Instance->getAchievements())
        if (achievement.AchievementId == kind)
            sum += achievement.currentValue;
    return sum;
}

TEST_F(SeasonScreen, ClaimsAndStagesCountForTheirTasksAndAchievements) {
    launchInSeason();
    // The three tasks are replaced in place through a reference to the shared list, so the list
    // has to be filled first.
    ASSERT_TRUE(waitUntil([] { return TaskDesigner::Instance->TasksInited; }));
    std::vector<DailyTask>& set = TaskDesigner::Instance->dailyQuests.Tasks;
    // A target of 9 stays out of reach in this test, so no task is completed and the counts can be
    // read as they grow.
    set[0] = {.QuestId = QUEST_ID::CLAIM_X_FREE_REWARD, .MaxCount = 9};
    set[1] = {.QuestId = QUEST_ID::CLAIM_X_VIDEO_REWARDS_FROM_SEASON_PASS, .MaxCount = 9};
    set[2] = {.QuestId = QUEST_ID::UNLOCK_X_TIER_IN_SEASON_PASS, .MaxCount = 9};
    // The video rewards can be claimed only with the pass, so Video1 depends on this.
    SaveLoad::savedGames.setIsSeasonPassPurchased(true);
    const int videos = achieved(ACHIEVEMNT_ID::CLAIM_X_VIDEO_REWARDS_FROM_SEASON_PASS);
    const int lastStages = achieved(ACHIEVEMNT_ID::REACH_TIER_20_IN_X_SEASON_PASS);

    pass().AddSeasonPoint(pass().seasonStages[0].requiredPoints);
    MenuSeasonPanels::instance->Active_SeasonPanel();
    tapThrough({"Free1", "Video1"});
    EXPECT_EQ(set[0].CurrentCount, 1);
    EXPECT_EQ(set[1].CurrentCount, 1);
    EXPECT_EQ(set[2].CurrentCount, 1);
    EXPECT_GT(achieved(ACHIEVEMNT_ID::CLAIM_X_VIDEO_REWARDS_FROM_SEASON_PASS), videos);
    // The first stage must not count for the achievement about the last one.
    EXPECT_EQ(achieved(ACHIEVEMNT_ID::REACH_TIER_20_IN_X_SEASON_PASS), lastStages);

    // The last stage.
    pass().setMyCurrentStage(SeasonHandler::stageCount - 1);
    pass().AddSeasonPoint(pass().seasonStages.back().requiredPoints);
    pass().seasonStages.back().free.state = RewardState::Avaliable;
    // The method takes the index from 0, so stageCount - 1 is the last row.
    SeasonUIHandler::instance->CollectFreeReward(SeasonHandler::stageCount - 1);
    EXPECT_EQ(pass().MyCurrentStage(), SeasonHandler::stageCount);
    // Only the stage reached through points has been counted, from 1 to 2. The jump by
    // setMyCurrentStage adds nothing.
    EXPECT_EQ(set[2].CurrentCount, 2);
    EXPECT_GT(achieved(ACHIEVEMNT_ID::REACH_TIER_20_IN_X_SEASON_PASS), lastStages);
}

TEST_F(SeasonScreen, AClaimBurstsFromTheRewardThatItTook) {
    launchInSeason();
    SaveLoad::savedGames.setIsSeasonPassPurchased(true);
    pass().AddSeasonPoint(pass().seasonStages[0].requiredPoints);
    MenuSeasonPanels::instance->Active_SeasonPanel();
    const auto bursts = [](std::string_view reward) {
        return engine::findNode(fmt::format("Season/{}/Burst", reward))->get<engine::ParticleSystem>()->isPlaying();
    };
    tap("Free1");
    EXPECT_TRUE(bursts("Free1"));
    EXPECT_FALSE(bursts("Video1"));
    // Lets the first burst run out. Otherwise Free1 would still be playing when Video1 is checked.
    wait(2);
    tap("Video1");
    EXPECT_TRUE(bursts("Video1"));
    EXPECT_FALSE(bursts("Free1"));
    EXPECT_FALSE(bursts("Free2")) << "a reward that was not taken stays still";
}

TEST_F(SeasonScreen, ARewardOutOfTurnSwellsTheOneThatComesFirst) {
    launchInSeason();
    std::vector<SeasonStage>& stages = pass().seasonStages;
    // Sets up both tracks by index: Video2 is taken, Video3 to Video5 are ready, Free6 is ready
    // and Free7 is not yet.
    stages[1].video.state = RewardState::Collected;
    for (const std::size_t row : {2, 3, 4})
        stages[row].video.state = RewardState::Avaliable;
    stages[5].free.state = RewardState::Avaliable;
    stages[6].free.state = RewardState::Unlock;
    MenuSeasonPanels::instance->Active_SeasonPanel();
    const auto scaleOf = [](std::string_view reward) {
        return engine::findNode(fmt::format("Season/{}/Icon", reward))->localScale().x;
    };

    // Video3 and Video4 both come before Video5, but only the earliest, Video3, may swell.
    tap("Video5");
    EXPECT_FALSE(shows(StringConstants::REWARD_CLAIM_INFO)) << "it says so once its reward has swollen";
    wait(0.6f);
    EXPECT_GT(scaleOf("Video3"), 1.1f);
    EXPECT_FLOAT_EQ(scaleOf("Video4"), 1);
    EXPECT_TRUE(shows(StringConstants::REWARD_CLAIM_INFO));
    wait(1.5f);
    EXPECT_FLOAT_EQ(scaleOf("Video3"), 1);
    EXPECT_EQ(stages[4].video.state, RewardState::Avaliable) << "nothing was taken";

    // Index 6 is Free7. Free6 before it is still waiting, so that one swells and Free7 keeps its
    // state.
    SeasonUIHandler::instance->CollectFreeReward(6);
    wait(0.6f);
    EXPECT_GT(scaleOf("Free6"), 1.1f);
    wait(1.5f);
    EXPECT_FLOAT_EQ(scaleOf("Free6"), 1);
    EXPECT_EQ(stages[6].free.state, RewardState::Unlock);
}

TEST_F(SeasonScreen, PointsOfAWonMatchFlyToTheHomeCard) {
    launchInSeason();
    pass().AddSeasonPoint(35);
    // The total was raised above; this value is the share still to be shown flying, and the
    // preference beside it asks for the animation.
    SeasonHandler::SeasonPoints = 35;
    preferences().setInt("AddSeasonPoint", 1);
    MenuSeasonPanels::instance->CallSeasonSliderAnimation();
    wait(0.5f);
    EXPECT_TRUE(shows("+35"));
    wait(4);
    // Both marks have to be cleared once the points have flown, or the same 35 would fly again.
    EXPECT_EQ(SeasonHandler::SeasonPoints, 0) << "the points are shown once";
    EXPECT_EQ(preferences().getInt("AddSeasonPoint"), 0);
}

TEST_F(SeasonScreen, ANewerSeasonOnTheServerShowsTheConfiguredNotice) {
    launchInSeason();
    wait(1);
    const std::int64_t now = RewardEngine::getSystemCurrentSeconds();
    // The season's start and end lie equally far before and after the present, so it counts as
    // running. The field seasonNoofDay holds the end as a point in time, not a number of days.
    SeasonHandler::setConfig(platform::Json::object({{"seasonID", 57},
                                                     {"seasonStartTime", now - 86'400'000},
                                                     {"seasonNoofDay", now + 86'400'000},
                                                     {"Season_Update", "Season 57 needs the new version"}}));
    wait(1);
    EXPECT_TRUE(shows("Season 57 needs the new version"));
}

TEST_F(SeasonScreen, TheGoldNameOfTheVideoTrackShowsOnTheOwnPanelOfAMatch) {
    launchInSeason();
    SaveLoad::savedGames.setIsSeasonPassPurchased(true);
    pass().AddSeasonPoint(pass().seasonStages[0].requiredPoints);
    MenuSeasonPanels::instance->Active_SeasonPanel();
    wait(1.5f);
    tap("Video1");
    wait(0.5f);
    EXPECT_TRUE(shows("Reward collected and applied!"));
    // The flag is what the match goes by later. Without it the check on the card would have
    // nothing to show, so the test stops here.
    ASSERT_TRUE(SaveLoad::savedGames.isSeasonPassGoldNameClaim);
    back();
    app::runCommand(*this, "match 0 1 0");
    waitForScene("NewGame");
    wait(3);
    EXPECT_TRUE(isUpNode("Cards/LeftCard/Name/Gold"));
}

TEST_F(SeasonScreen, ARewardReadsInThePlayersLanguageAndAnItemByItsPictureAlone) {
    launchInSeason();
    // The language is chosen before the panel opens, so that its rows are filled in Hindi.
    Localise::selectLanguage("Hindi");
    MenuSeasonPanels::instance->Active_SeasonPanel();
    wait(1.5f);
    const auto value = [](std::string_view reward) {
        return engine::findNode(fmt::format("Season/{}/Value", reward))->get<engine::Label>()->text();
    };
    // The gold name shows the name as the player's own card does: a guest's in his language.
    EXPECT_EQ(value("Video1"), "मेहमान");
    // Makes sure that the second video reward really is an item. For any other type the empty text
    // below would prove nothing.
    ASSERT_EQ(pass().seasonStages[1].video.type, SeasonRewardType::StrikerSkin);
    EXPECT_EQ(value("Video2"), "");
    EXPECT_EQ(value("Free1"), std::to_string(pass().seasonStages[0].free.value));
}

TEST_F(SeasonScreen, TheHomeCardPassesTheBoosterSaleOn) {
    launchInSeason();
    preferences().setInt(booster_keys::everClaimed, 1);
    wait(1);
    // The button must not be there beforehand, so that its appearance below is owed to the event
    // alone.
    EXPECT_FALSE(canTap("NextPack"));
    SaleBoosterHandler::saleBoosterEnableEvent.emit(true);
    wait(1);
    EXPECT_TRUE(canTap("NextPack"));
}

} // namespace
} // namespace game
