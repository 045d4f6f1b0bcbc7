/*
 * Holds the display, payment and tick shared by the rows of goals. A derived row sets isClaimed
 * and isClaimAvailable before it calls showState, which reads them, and runs PlayTickEffect after
 * a paid claim. The tick ends by calling afterTick, where the row can redraw itself. payReward
 * stands outside the class and works without a row.
 */
#include "game/progression/quests/goal_row.h"

#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/reports.h"
#include "game/core/coin_adder.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/claims.h"
#include "game/progression/quests/progress_bar.h"

namespace game {

using namespace menu_access;

void GoalRow::describe(Fields& fields) {
    SCENE_FIELDS(Icon, panel, shineObject, notClaimed, claimAvailable, claimed, tick, progressBar1, progressBar2,
                 CoinPanel, GemPanel, txtRewardValue, txtTargetDesc);
}

void GoalRow::showReward(QuestRewardType type, int amount) const {
    CoinPanel->setActive(type == QuestRewardType::COINS);
    GemPanel->setActive(type == QuestRewardType::GEMS);
    // A NONE reward hides both panels, so the amount is left as it was.
    if (type != QuestRewardType::NONE)
        txtRewardValue->setText("x" + std::to_string(amount));
}

void GoalRow::showState(int current, int target) const {
    progressBar1->SetCurrentWidth(current, target);
    progressBar2->SetCurrentWidth(current, target);
    notClaimed->setActive(!isClaimed);
    claimAvailable->setActive(!isClaimed && isClaimAvailable);
    shineObject->setActive(!isClaimed && isClaimAvailable);
    claimed->setActive(isClaimed);
    panel->setActive(isClaimed);
    tick->setActive(isClaimed);
}

bool GoalRow::pay(QuestRewardType type, int amount, std::string_view source) const {
    // payReward treats whatever is not COINS as gems, so NONE has to stop here.
    if (type == QuestRewardType::NONE)
        return false;
    payReward(type, amount, node().position(), source);
    return true;
}

Task GoalRow::PlayTickEffect() {
    constexpr float shrinkSeconds = 0.4f;
    constexpr float settleSeconds = 0.2f;
    // The scale goes from 1.5 to 0.8 in 0.4 s, then to 1 in 0.2 s, so afterTick comes about 0.6 s
    // and a frame later.
    tick->setLocalScale(1.5f);
    tick->setActive(true);
    co_await endOfFrame();
    tween::scale(*tick, 0.8f, shrinkSeconds);
    co_await seconds(shrinkSeconds);
    tween::scale(*tick, 1, settleSeconds);
    co_await seconds(settleSeconds);
    afterTick();
}

void payReward(QuestRewardType type, int amount, Vec3 from, std::string_view source) {
    audio().Play_ClaimCoin();
    const bool coins = type == QuestRewardType::COINS;
    if (coins) {
        economy().AddCoins(amount, false, false);
        reportCoinsSource(amount, source);
    } else {
        economy().AddDiamonds(amount);
        reportGemsSource(amount, source);
    }
    // The payment is already made by now; the flying icons are for show and are skipped when there
    // is no coinAdder.
    if (MenuClaims::instance && MenuClaims::instance->coinAdder)
        MenuClaims::instance->coinAdder->addCoin(
            from, amount, coins ? EffectType::TYPE_COIN_OBJE_TO_HUD : EffectType::TYPE_GEMS_OBJE_TO_HUD);
}

} // namespace game
