/*
 * Runs the achievement panel: a list of rows, a header with counts, and the milestone claim. The
 * first onEnable builds a row for each achievement in the order of DataHandler's list, so an index
 * into that list is also an index into rows. resetText recounts the header and passes the refresh
 * on to QuestHandler, while scroll requests share one task handle and wait for the end of the
 * frame. Rows hold pointers into DataHandler's vector, so it must not reallocate while they live.
 */
#include "game/progression/quests/achievement_manager.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/ads_analytics/reports.h"
#include "game/core/coin_adder.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/claims.h"
#include "game/localisation/string_constants.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/quests/achievement_item.h"
#include "game/progression/quests/progress_bar.h"
#include "game/progression/quests/quest_handler.h"

#include <algorithm>

namespace game {
namespace {

/// The goals' texts follow the language, and then the achievements' rows that show them.
[[maybe_unused]] const bool followsTheLanguage = [] {
    // Registered during static initialisation, so both Instances are looked up at each call and
    // may be null then. The texts are reloaded first because the rows read them.
    StringConstants::composedTextRefills.push_back([] {
        if (DataHandler::Instance)
            DataHandler::Instance->reloadText();
        if (AchievementManager::Instance)
            AchievementManager::Instance->loadLanguageForAchivement();
    });
    return true;
}();

} // namespace

using namespace menu_access;

SCENE_COMPONENT(AchievementManager);

void AchievementManager::describe(Fields& fields) {
    SCENE_FIELDS(AchieveMentList, rowTemplate, scroll, AchivementUnlockText, AchivementTotalCountText, CliamText,
                 RewardValueText, progressBar);
    OPTIONAL_SCENE_FIELDS(RewardValue, MaxAchievementForReward);
    SCENE_HANDLER(OnClaimPressed);
    SCENE_HANDLER(OnClickBack);
}

void AchievementManager::onCreate() {
    Instance = this;
}

void AchievementManager::onEnable() {
    // The rows are made the first time the panel shows, so that the menu loads as fast as before.
    if (rows.empty())
        InitData();
    resetText();
    ResetAchivement();
}

void AchievementManager::onDisable() {
    allowClaim = false;
}

void AchievementManager::InitData() {
    if (!DataHandler::Instance)
        return;
    buildRows();
}

void AchievementManager::buildRows() {
    std::vector<Achievement>& list = DataHandler::Instance->getAchievements();
    rows.clear();
    rows.reserve(list.size());
    for (std::size_t index = 0; index < list.size(); ++index) {
        Node& row = rowTemplate->instantiate(AchieveMentList.get());
        row.setActive(true);
        Ref<AchievementItem> item = row.get<AchievementItem>();
        item->setAchievement(list[index], int(index));
        rows.push_back(item);
    }
}

void AchievementManager::resetText() {
    if (!DataHandler::Instance)
        return;
    const std::vector<Achievement>& list = DataHandler::Instance->getAchievements();
    setdata(int(std::ranges::count_if(list, &Achievement::IsRewarded)), int(list.size()));
    if (QuestHandler::Instance)
        QuestHandler::Instance->ResetData();
}

void AchievementManager::setdata(int count, int Totalcount) {
    RewardValueText->setText("x" + std::to_string(RewardValue));
    StringConstants::setString(AchivementUnlockText, StringConstants::Total_achievements_unlocked);
    AchivementTotalCountText->setText(" " + std::to_string(count) + "/" + std::to_string(Totalcount));
    const int waiting = DataHandler::Instance->achievementdata.RewardCount;
    // With a milestone of 3, a waiting count of 2 shows 2/3 and hides the button; 4 shows 3/3, as
    // the bar caps its text at the target, and shows the button.
    progressBar->SetCurrentWidth(waiting, MaxAchievementForReward);
    const bool claimable = waiting >= MaxAchievementForReward;
    if (claimable)
        StringConstants::setString(CliamText, StringConstants::Claim);
    // Switches the whole button, found among the label's parents, and not just its text.
    CliamText->node().getInParents<Button>()->node().setActive(claimable);
}

void AchievementManager::ResetAchivement() {
    const std::vector<Achievement>& list = DataHandler::Instance->getAchievements();
    // Goes to the first achievement that is ready to claim. With none, the list moves to position
    // 1 unless a row has been scrolled to before; after that it keeps its place.
    const auto first = std::ranges::find_if(list, &Achievement::IsAvailableToClaim);
    if (first != list.end())
        ScrollToElement(int(first - list.begin()));
    else if (!IsScrolledFirstTime)
        scroll->setVerticalPosition(1);
}

void AchievementManager::GotoAchievement(const Achievement& achievement) {
    const auto row = std::ranges::find_if(rows, [&](const Ref<AchievementItem>& item) {
        return item->isFor(achievement.AchievementId, achievement.AchievementUniqueId);
    });
    if (row != rows.end()) {
        (*row)->resetData();
        ScrollToElement((*row)->cellIndex);
    }
}

void AchievementManager::ScrollToElement(int index) {
    restartTask(scrolling, scrollWhenLaidOut(index));
}

Task AchievementManager::scrollWhenLaidOut(int index) {
    // The rows have their places once the layout has run.
    co_await endOfFrame();
    // Checked after the wait, against the rows that exist by then; this also turns away a
    // cellIndex still at -1.
    if (index < 0 || index >= int(rows.size()))
        co_return;
    IsScrolledFirstTime = true;
    scroll->scrollTo(rows[std::size_t(index)]->node());
}

void AchievementManager::loadLanguageForAchivement() {
    for (const Ref<AchievementItem>& row : rows)
        row->resetData();
    // With no rows the panel has not been filled yet, and onEnable sets the header when it shows.
    if (!rows.empty())
        resetText();
}

void AchievementManager::OnClaimPressed() {
    // True means that a claim is under way, so a press arriving meanwhile returns here. The flag
    // is cleared at the end of the claim and in onDisable.
    if (std::exchange(allowClaim, true))
        return;
    audio().Play_ButtonClick();
    economy().AddDiamonds(RewardValue);
    reportGemsSource(RewardValue, "Achievment");
    if (MenuClaims::instance && MenuClaims::instance->coinAdder)
        MenuClaims::instance->coinAdder->addCoin(RewardValueText->node().position(), RewardValue,
                                                 EffectType::TYPE_GEMS_OBJE_TO_HUD);
    DataHandler& keeper = *DataHandler::Instance;
    // Must come before resetText, whose setdata reads RewardCount to decide whether the button
    // stays.
    keeper.achievementdata.ReduceRewardCount(MaxAchievementForReward);
    if (DataHandler::InitDone)
        keeper.saveForceFully(true);
    resetText();
    allowClaim = false;
}

void AchievementManager::OnClickBack() {
    audio().Play_ButtonClick();
}

} // namespace game
