/*
 * Decides which marks, shines and pulses on the home screen call for attention. The marks are
 * worked out afresh from the preferences and from the reward, item and quest data whenever their
 * method runs, so it has to be called again once any of these changes.
 */
#include "game/menus/ui_manager.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/tween.h"
#include "game/core/event_constants.h"
#include "game/core/lookup.h"
#include "game/items/striker_store_data.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/reward_engine.h"
#include "game/progression/tasks/task_designer.h"
#include "platform/text.h"

namespace game {

using namespace menu_access;

namespace {

// Both sources must exist, or the answer is false even if the one present holds a claim. After
// that, one finished and unclaimed task or one claimable achievement is enough.
bool isQuestClaimAvailable() {
    if (!TaskDesigner::Instance || !DataHandler::Instance)
        return false;
    const auto& tasks = TaskDesigner::Instance->dailyQuests.Tasks;
    const auto& achievements = DataHandler::Instance->getAchievements();
    return std::any_of(tasks.begin(), tasks.end(),
                       [](const auto& task) { return task.IsTaskTargetAchieved() && !task.IsRewardClaimed; }) ||
           std::any_of(achievements.begin(), achievements.end(),
                       [](const auto& achievement) { return achievement.IsAvailableToClaim(); });
}

} // namespace

void UIManager::CheckExclimationMarkOnButton() {
    setShown(widgets->freeCoinExclaimationMark,
             areRewardsUnlocked() && preferences().getInt(menu_keys::freeCoinTimerRuns) == 0);

    // The gift and the remove-ads button never show together. Without the bundle the gift shows;
    // with it, the remove-ads button shows until ads are removed, and after that neither does.
    const bool ownsBundle = preferences().getInt(menu_keys::bundleBought) != 0;
    setShown(widgets->giftObject, !ownsBundle);
    setShown(widgets->removeAdsButton, ownsBundle && !areAdsRemoved());
    setShown(itemsExlamation, StrikerStoreData::isAnyNewItemIsUnlocked());

    // The flag is stored as text and compared in lower case, so "False" counts as well as "false".
    const bool dailyRewardWaits =
        areRewardsUnlocked() && platform::toLower(preferences().getString(RewardEngine::IS_REWARD_COLLECT)) == "false";
    setShown(widgets->dailyRewardsExclaimationMark, dailyRewardWaits);
}

// Plays a shine only on an uncovered home screen. A popup that is not listed in covers would have
// the shine play while it is up, so a new one belongs in the list. An index out of range is
// ignored, and a refusal leaves shines that already run alone.
void UIManager::ShineParticle(int randomNumber) {
    const MenuWidgets& w = *widgets;
    const std::array covers{
        giftPopup,       w.removeAds.popup,  w.invitePopup,        w.QuitGamePopup,      w.forceUpdatePopup,
        w.rateUsPopup,   w.profilePopUP,     w.CountrySelectPopup, userBlockedPopup,     userExistPopup,
        w.itemPopUP,     w.newPositionPopUP, w.allLeaguePopUP,     w.thankFeedBackPopup, w.facebookLoginMsgPopup,
        w.feedBackPopup, w.allButtonPanel,   w.frameSelectPopup};
    if (showingHelpForItems || currentState != GameState::mainMenuPanel || EventConstants::IS_EVENT_MODE_ON ||
        std::any_of(covers.begin(), covers.end(), isUp) || !hasIndex(w.shineImageOnButton, randomNumber))
        return;
    ParticleSystem& shine = *w.shineImageOnButton[randomNumber];
    shine.setActive(true);
    shine.play();
}

void UIManager::stopButtonShines() {
    for (const Ref<ParticleSystem>& shine : widgets->shineImageOnButton) {
        shine->setActive(false);
        shine->stop();
    }
}

void UIManager::onComepeteMove() {
    constexpr float restingScale = 1.3f;
    constexpr float pulseSeconds = 0.4f;
    if (!widgets->InboxObj)
        return;
    const bool claimable = isQuestClaimAvailable();
    // Killing the running pulse and restoring 1.3 first keeps pulses from piling up or starting at
    // a half-shrunk size. With a claim waiting, the object then scales from 1.3 to 1 in 0.4
    // seconds, over and over, until the next call.
    tween::kill(*widgets->InboxObj);
    widgets->InboxObj->setLocalScale(restingScale);
    if (claimable)
        tween::scale(*widgets->InboxObj, 1, pulseSeconds).ease(Ease::Linear).loops(Tween::forever, true);
    setShown(widgets->onMenuInboxExclaim, claimable);
}

void UIManager::showSocialMarks(bool shown) {
    setShown(widgets->friendExclaimMark, shown);
    setShown(widgets->inboxExclaimMark, shown);
}

} // namespace game
