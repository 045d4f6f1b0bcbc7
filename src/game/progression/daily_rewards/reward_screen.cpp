/*
 * Draws the daily-reward rows from the reward table and shared day state in RewardManager, and
 * hands a collected row back to it. Opening stores the component in `shown`, the handle through
 * which account_streak asks for a redraw when an answer arrives. SetCurrentDay works every row out
 * afresh from the present day, the collected flag and the claim in flight, so it is the one call
 * needed after any of them changes. Payment is shown separately by showPaid, because a claim may
 * be answered long after the tap.
 */
#include "game/progression/daily_rewards/reward_screen.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/coin_adder.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/claims.h"
#include "game/core/menu_facets/reward_panels.h"
#include "game/core/server_settings.h"
#include "game/progression/daily_rewards/account_streak.h"
#include "game/progression/reward_manager.h"

namespace game {

using namespace menu_access;

SCENE_COMPONENT(RewardScreen);

namespace {

/// Days that are over, or collected, are greyed.
constexpr Color spent = Color::fromBytes(160, 160, 160);
/// The first days pay coins, the last gems.
constexpr int firstGemDay = 3;

} // namespace

void RewardData::describe(Fields& fields) {
    SCENE_FIELDS(labelImage, rewardValuetext, rewardValueImage, checkMarkObject, collectButton);
}

void RewardScreen::describe(Fields& fields) {
    SCENE_FIELDS(rewardDatas, labelSprites);
    // A scene may leave these unset, which is why onEnable checks each of them before use.
    OPTIONAL_SCENE_FIELDS(inviterewardCoinsText, inviterewardGemsText, invitePopup);
    SCENE_HANDLER(CollectReward);
}

void RewardScreen::onEnable() {
    shown = this;
    if (inviterewardCoinsText)
        inviterewardCoinsText->setText(std::to_string(ServerSettings::inviteCoinsReward));
    if (inviterewardGemsText)
        inviterewardGemsText->setText(std::to_string(ServerSettings::inviteGemsReward));
    SetCurrentDay();
    if (invitePopup)
        invitePopup->setActive(player().isUserPresent());
}

// Clears the handle only if it is still this screen's, so closing an old screen does not
// unregister one opened since.
void RewardScreen::onDisable() {
    if (shown.get() == this)
        shown = {};
}

void RewardScreen::SetCurrentDay() {
    const RewardManager* rewards = RewardManager::Instance();
    if (!rewards)
        return;
    const int present = RewardManager::presentDay;
    const bool collected = RewardManager::isRewardCollect;
    // A claim that waits for the account's answer can be made no second time.
    const bool claiming = account_streak::isClaimInFlight();
    // Stops at the shorter of the two lists, so a scene with fewer rows than rewards, or the
    // reverse, is never indexed past its end.
    for (std::size_t i = 0; i < rewardDatas.size() && i < rewards->RewardsDaily.size(); ++i) {
        const RewardData& row = rewardDatas[i];
        const DailyRewardsValue& reward = rewards->RewardsDaily[i];
        const int day = int(i) + 1;
        row.collectButton->setActive(false);
        row.checkMarkObject->setActive(false);
        row.rewardValuetext->setText(std::to_string(reward.rewardValue));
        row.rewardValueImage[0]->setActive(reward.isCoinValue);
        row.rewardValueImage[1]->setActive(!reward.isCoinValue);
        const bool isToday = day == present;
        const bool waits = isToday && !collected;
        // With present day 3 uncollected, days 1 and 2 are over, day 3 waits and later days are
        // neither. Once day 3 is collected it is over too, and no row waits.
        const bool over = day < present || (isToday && collected);
        row.labelImage->picture = labelSprites[waits ? 1 : 0];
        row.labelImage->color = over ? spent : Color{};
        row.checkMarkObject->setActive(over);
        row.collectButton->setActive(waits && !claiming);
    }
}

// `number` is the row counted from zero. The redraw afterwards hides the button at once if the
// call has put a claim in flight or marked the day collected.
void RewardScreen::CollectReward(int number) {
    RewardManager* rewards = RewardManager::Instance();
    if (!rewards || number < 0 || number >= int(rewards->RewardsDaily.size()) || RewardManager::isRewardCollect)
        return;
    rewards->CollectReward(rewards->RewardsDaily[std::size_t(number)].isCoinValue);
    SetCurrentDay();
    if (MenuRewardPanels::instance)
        MenuRewardPanels::instance->CheckExclimationMarkOnButton();
}

void RewardScreen::showPaid() {
    // Days count from 1 and rows from 0. A present day of 0, or one beyond the rows, shows
    // nothing.
    const int number = RewardManager::presentDay - 1;
    if (number < 0 || number >= int(rewardDatas.size()))
        return;
    audio().Play_ClaimCoin();
    const RewardData& row = rewardDatas[std::size_t(number)];
    if (MenuClaims::instance && MenuClaims::instance->coinAdder)
        MenuClaims::instance->coinAdder->addCoin(row.collectButton->position(), 0,
                                                 number < firstGemDay ? EffectType::TYPE_COIN_OBJE_TO_HUD
                                                                      : EffectType::TYPE_GEMS_OBJE_TO_HUD);
}

} // namespace game
