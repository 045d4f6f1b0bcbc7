// The views of the season, the leagues, the daily reward and the quests that need more than their files' openers.

#include "app/driver/tour_views.h"

#include "app/driver/menu_tour.h"
#include "game/backend/http_request_handler.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/item_panels.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/quest_panels.h"
#include "game/core/menu_facets/reward_panels.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/core/player_profile_manager.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/leaderboard/leader_board_data_manager.h"
#include "game/progression/league_data_handler.h"
#include "game/progression/quests/achievement_unlock_script.h"
#include "game/progression/quests/quest_progress_script.h"
#include "game/progression/reward_engine.h"
#include "game/progression/reward_manager.h"
#include "game/progression/season_handler.h"
#include "game/progression/season_screens.h"
#include "game/progression/tasks/task_designer.h"
#include "platform/clock.h"
#include "services/backend/game_config.h"

#include <array>
#include <utility>

namespace app {
namespace {

using namespace game;
using namespace game::menu_access;

/// The rankings of a registered player: the local backend registers him first, and the league tab asks again.
void openLeaderboard(UIManager&) {
    constexpr int leagueTab = 1;
    const bool registering = !PlayerProfileManager::instance->isUserPresent();
    if (registering)
        HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::WELCOME_API);
    MenuNavigation::instance->Button_LeaderBoards();
    if (registering)
        LeaderBoardDataManager::instance->callAfter(secondsToSettle / 4, [] {
            if (LeaderBoardDataManager::instance)
                LeaderBoardDataManager::instance->selectTab(leagueTab);
        });
}

/// The season as the local backend schedules it, so that its countdowns show a real end.
void runSeason() {
    const services::GameConfig settings;
    SeasonHandler::setConfig(settings.forRequest(platform::Json::object(), platform::clock().utcMilliseconds()));
}

/// A season that runs, with the first stage's rewards waiting, one collected further on and a few points.
void openSeason(UIManager&) {
    runSeason();
    SeasonHandler& pass = *SeasonHandler::instance;
    pass.AddSeasonPoint(pass.seasonStages[0].requiredPoints + 3);
    MenuSeasonPanels::instance->Active_SeasonPanel();
}

/// The first stage just collected, with points enough for the second, whose lock is opening.
void openSeasonUnlocking(UIManager&) {
    runSeason();
    SeasonHandler& pass = *SeasonHandler::instance;
    pass.AddSeasonPoint(pass.seasonStages[0].requiredPoints + pass.seasonStages[1].requiredPoints);
    MenuSeasonPanels::instance->Active_SeasonPanel();
    SeasonUIHandler::instance->CollectFreeReward(0);
}

/// Every skin of the season, as if collected.
void winSeasonSkins() {
    runSeason();
    SeasonHandler& pass = *SeasonHandler::instance;
    for (SeasonStage& stage : pass.seasonStages)
        stage.free.state = stage.video.state = RewardState::Collected;
    pass.LoadListData();
}

/// At the level where the season is offered, halfway to the first stage.
void showSeasonCard(UIManager&) {
    economy().setMasterXpLevel(3);
    runSeason();
    SeasonHandler::instance->AddSeasonPoint(SeasonHandler::instance->seasonStages[0].requiredPoints / 2);
}

/// The second day, not yet collected.
void openDailyRewards(UIManager&) {
    RewardManager::presentDay = 2;
    RewardManager::isRewardCollect = false;
    MenuRewardPanels::instance->Open_DailyRewards();
}

/// Three tasks claimed and two to claim; on the other page the milestone and two achievements to claim.
void reachGoals() {
    std::vector<DailyTask>& set = TaskDesigner::Instance->dailyQuests.Tasks;
    for (std::size_t task = 0; task < set.size(); ++task) {
        set[task].tempCount = set[task].CurrentCount = set[task].MaxCount;
        set[task].IsRewardClaimed = task < 3;
    }
    DataHandler& keeper = *DataHandler::Instance;
    keeper.achievementdata.RewardCount = 3;
    std::vector<Achievement>& list = keeper.getAchievements();
    for (std::size_t a = 0; a < 3; ++a) {
        list[a].currentValue = list[a].TargetValue;
        list[a].IsRewarded = a == 0;
    }
}

/// The banners as they rest on the screen, with the longest texts that they can have.
void openTaskBanner(UIManager&) {
    DataHandler::ShowingQuestProgressPopup = true;
    MenuQuestPanels::instance->QuestProgressMenu->setActive(true);
    QuestProgressScript::Instance->ShowPopUp(TaskDesigner::Instance->dailyQuests.Tasks.at(0));
}

void openAchievementBanner(UIManager&) {
    constexpr int longTitle = 108; // Puck Whisperer! Altire White
    DataHandler::ShowingAchievementUnlockPopup = true;
    MenuQuestPanels::instance->AchievementUnlockMenu->setActive(true);
    AchievementUnlockScript::Instance->ShowPopUp(DataHandler::Instance->getAchievements().at(longTitle));
}

} // namespace

void joinLeague(bool promoted, int previousRank) {
    constexpr int places = 20;
    constexpr int myRank = 3;
    constexpr std::int64_t leagueLeft = 36 * 3600 * 1000LL;
    constexpr std::array rivals{"Aarav",  "Meera", "Kabir", "Ishita",    "Rohan", "Ananya",  "Vikram",
                                "Priya",  "Arjun", "Kavya", "Siddharth", "Diya",  "Karthik", "Nila",
                                "Farhan", "Zoya",  "Dev",   "Lakshmi",   "Aditya"};
    const std::int64_t now = RewardEngine::getSystemCurrentSeconds();
    LeagueLeaderboardData league{.MyRank = myRank,
                                 .NewLeagueIndex = 3,
                                 .UserPromoted = promoted,
                                 .MaxUsersAllowed = places,
                                 .promotionZone = {3, 18},
                                 .LeagueResult = previousRank > 0 ? "Available" : "Not Available",
                                 .LeagueRank = previousRank,
                                 .LeagueMaxUsers = places,
                                 .OldLeagueIndex = 2,
                                 .LeagueEndTime = now + leagueLeft,
                                 .CurrentTime = now};
    for (int rank = 1; rank <= places; ++rank) {
        const bool mine = rank == myRank;
        const std::size_t rival = std::size_t(rank - (rank > myRank ? 2 : 1));
        league.leaderBoardEntries.push_back({.Name = mine ? player().PlayerName() : rivals.at(rival),
                                             .avatarId = mine ? player().playerImageValue : rank % 15,
                                             .Coins = 9000 - rank * 410,
                                             .XP = 11 + rank % 5,
                                             .Rank = rank});
    }
    preferences().setInt("LeagueLastRank", 8);
    LeagueDataHandler::instance->leagueLeaderboardData = std::move(league);
    LeagueDataHandler::instance->onLeagueRecord();
}

namespace {

void openNewPosition(bool promoted, int previousRank) {
    joinLeague(promoted, previousRank);
    MenuSeasonPanels::instance->Active_DeActiveNewPositionPopup(true);
}

const TourView helpSkinView("HelpSkin", [](UIManager& menu) {
    winSeasonSkins();
    openItems(menu, ItemKind::Striker);
});
const TourView newPositionView("NewPosition", [](UIManager&) { openNewPosition(false, 2); });
const TourView newPositionForOthersView("NewPositionForOthers", [](UIManager&) { openNewPosition(false, 7); });
/// The player's row flies over the table to its new place for a couple of seconds after the popup opens.
constexpr float promotionSeconds = 3;

const TourView
    newPositionPromotedView("NewPositionPromoted", [](UIManager&) { openNewPosition(true, 0); }, promotionSeconds);
const TourView allLeaguesView("AllLeagues", [](UIManager&) {
    joinLeague(false, 0);
    MenuSeasonPanels::instance->Active_DeActiveAllLeaguePopup(true);
});
const TourView dailyRewardsView("DailyRewards", openDailyRewards);
const TourView seasonView("Season", openSeason);
const TourView seasonUnlockingView("SeasonUnlocking", openSeasonUnlocking);
const TourView leaderboardView("Leaderboard", openLeaderboard);
const TourView homeWithSeasonView("HomeWithSeason", showSeasonCard);
const TourView strikerSkinsView("StrikerSkins", [](UIManager&) {
    winSeasonSkins();
    MenuItemPanels::instance->Active_DeActiveStrikerSkin(true);
});
const TourView puckSkinsView("PuckSkins", [](UIManager&) {
    winSeasonSkins();
    MenuItemPanels::instance->Active_DeActivePuckSkin(true);
});
const TourView questsAchievementsView("QuestsAchievements", [](UIManager&) {
    DataHandler::GotoAchievement(DataHandler::Instance->getAchievements().at(150));
});
const TourView questsToClaimView("QuestsToClaim", [](UIManager&) {
    reachGoals();
    DataHandler::OpenQuestMenu();
});
const TourView questsAchievementsToClaimView("QuestsAchievementsToClaim", [](UIManager&) {
    reachGoals();
    DataHandler::GotoAchievement(DataHandler::Instance->getAchievements().at(0));
});
const TourView questProgressView("QuestProgress", openTaskBanner);
const TourView achievementUnlockedView("AchievementUnlocked", openAchievementBanner);

} // namespace
} // namespace app
