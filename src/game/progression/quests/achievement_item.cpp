/*
 * Binds one panel row to an Achievement that it points at but does not own. setAchievement stores
 * the pointer and calls resetData, which redraws the row from it. A claim pays, records the reward
 * in DataHandler and starts the tick, and afterTick redraws from the record. Since the pointer is
 * kept, the Achievement must stay at its address for as long as the row uses it.
 */
#include "game/progression/quests/achievement_item.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/ads_analytics/zyndar_analytics.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/quest_panels.h"
#include "game/localisation/string_constants.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/quests/achievement_manager.h"
#include "game/progression/quests/goal_icons.h"

namespace game {

using namespace menu_access;

SCENE_COMPONENT(AchievementItem);

void AchievementItem::describe(Fields& fields) {
    GoalRow::describe(fields);
    SCENE_FIELDS(txtTittle);
    SCENE_HANDLER(OnClaimPressed);
    SCENE_HANDLER(OnDebugPressed);
}

void AchievementItem::setAchievement(Achievement& info, int index) {
    achievement = &info;
    cellIndex = index;
    resetData();
}

bool AchievementItem::isFor(ACHIEVEMNT_ID id, int uniqueId) const {
    return achievement && achievement->AchievementId == id && achievement->AchievementUniqueId == uniqueId;
}

void AchievementItem::resetData() {
    if (!achievement)
        return;
    Icon->picture = achievementIcon(*achievement);
    const int title = achievement->AchievementUniqueId;
    // The unique id doubles as the index into the titles; one below 0, or from titleCount up,
    // gives an empty title.
    StringConstants::setString(txtTittle, title >= 0 && title < DataHandler::titleCount
                                              ? DataHandler::AchievementTittle[std::size_t(title)]
                                              : std::string());
    StringConstants::setString(txtTargetDesc, achievement->getAchievementTargetText());
    showReward(achievement->rewardType, achievement->RewardValue);
    isClaimed = achievement->IsRewarded;
    isClaimAvailable = achievement->IsAchievementCompleted();
    showState(achievement->currentValue, achievement->TargetValue);
}

void AchievementItem::OnClaimPressed() {
    // pay stands last since it hands out the reward as it is evaluated, so the checks before it
    // must have passed. It returns false for a NONE reward, which then stays unclaimed.
    if (isClaimed || !achievement || !isClaimAvailable ||
        !pay(achievement->rewardType, achievement->RewardValue, "AchievementItem"))
        return;
    ABTestManager::manager->analytics->AchivementRewardCollected(
        AnalyticsData::PhysicalDay, AnalyticsData::totalMatches, economy().masterDiamonds(), economy().masterCoins(),
        economy().MasterXpLevel, int(achievement->AchievementId));
    // Blocks a second press while the tick plays; resetData later takes the flag from IsRewarded
    // again.
    isClaimed = true;
    DataHandler& keeper = *DataHandler::Instance;
    keeper.SetAchievementRewarded(
        keeper.getAchievementIndex(achievement->AchievementId, achievement->AchievementUniqueId));
    restartTask(ticking, PlayTickEffect());
    MenuQuestPanels::completeMove.emit();
}

void AchievementItem::afterTick() {
    // Recounts the header and, through it, the badge of QuestHandler.
    if (AchievementManager::Instance)
        AchievementManager::Instance->resetText();
    resetData();
}

} // namespace game
