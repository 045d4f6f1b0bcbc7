/*
 * Offers to go on with a failed event run for gems or for a rewarded ad, or to give it up.
 * EventLevelFailedPopup picks the view by the event's type, has it filled from EventManager's
 * counts and then shows it; enabling the view swaps in the event camera and sets which buttons can
 * be pressed. Paying takes the gems, saves and resumes the run, while giving up opens the lost
 * result and then ends the match. The view keeps the event it was filled with, so filling comes
 * before any click.
 */
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/ad_types.h"
#include "game/ads_analytics/reports.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/ads_analytics/zyndar_analytics.h"
#include "game/core/audio_manager.h"
#include "game/core/debug.h"
#include "game/core/economy_manager.h"
#include "game/core/event_constants.h"
#include "game/core/match_kind.h"
#include "game/core/save_load.h"
#include "game/events/event_manager.h"
#include "game/events/events_ui.h"
#include "game/match/facets/match_result.h"

#include <fmt/core.h>

// The offer to continue a failed event run.

namespace game {

SCENE_COMPONENT(EventLevelFailedPopup);
SCENE_COMPONENT(EventCloselyFailedView);

namespace {

constexpr float fillDelay = 0.5f;
constexpr float fillSeconds = 1;

MatchMode mode() {
    return MatchKind::current().gameMode;
}

// The stored level counts from zero, so index 4 is reported as level 5.
int levelNumber() {
    return EventManager::instance->currentEventChallangeLevel + 1;
}

ZyndarAnalytics& analytics() {
    return *ABTestManager::manager->analytics;
}

void reportContinue(EventType type) {
    if (mode() == MatchMode::MODE_EVENT_CHALLANGES)
        analytics().Event_ChallegeLoose_GAME_CONTINUE(type, levelNumber());
    else if (mode() == MatchMode::MODE_EVENT_ROTATING_BOARD)
        analytics().Event_Lose_GAME_CONTINUE(type);
}

} // namespace

void EventLevelFailedPopup::describe(Fields& fields) {
    SCENE_FIELDS(rocketEventCloselyFailedViews, diyaEventCloselyFailedViews);
}

void EventLevelFailedPopup::resetpopups() {
    rocketEventCloselyFailedViews->node().setActive(false);
    diyaEventCloselyFailedViews->node().setActive(false);
}

// A multiplayer event has no view here, so both stay hidden. The view is filled before it is
// shown, and its onEnable then readies the buttons and the bar.
void EventLevelFailedPopup::setPopUpActivity(Event& event) {
    resetpopups();
    const Ref<EventCloselyFailedView> view = event.eventType == EventType::NORMAL      ? rocketEventCloselyFailedViews
                                             : event.eventType == EventType::CHALLENGE ? diyaEventCloselyFailedViews
                                                                                       : nullptr;
    if (!view)
        return;
    view->setCloselyFailedEventPopUpInfo(event);
    view->node().setActive(true);
}

void EventCloselyFailedView::describe(Fields& fields) {
    fields.choice("eventType", eventType, "NORMAL CHALLENGE MULTIPLAYER");
    SCENE_FIELDS(collectedFromLevelTxt, continueRequiredGemsTxt, continueBtn, adVideoBtn);
    OPTIONAL_SCENE_FIELDS(soCloseTxt, progressBarTxt, progressSlider);
    SCENE_HANDLER(onClickContinue);
    SCENE_HANDLER(onClickWatchAd);
    SCENE_HANDLER(onClickClosePopUp);
}

void EventCloselyFailedView::setCloselyFailedEventPopUpInfo(Event& event) {
    currentEvent = &event;
    eventRewardData = event.firstLockedReward();
    setProgress(event);
    if (eventType == EventType::CHALLENGE) {
        if (soCloseTxt)
            soCloseTxt->setActive(isSoCloseInfoActivable());
        if (progressBarTxt)
            progressBarTxt->setText(fmt::format("{}/{}", m_CollectedItem, m_finalRequiredProgress));
        // The delay lets onEnable, which runs once the view is shown, set the bar to zero before
        // the fill starts. 6 of 8 fills it to 0.75.
        if (progressSlider && m_finalRequiredProgress > 0)
            tween::slide(*progressSlider,
                         static_cast<float>(m_CollectedItem) / static_cast<float>(m_finalRequiredProgress), fillSeconds)
                .delay(fillDelay);
    }
    collectedFromLevelTxt->setText(std::to_string(m_CollectedItem));
    continueRequiredGemsTxt->setText(std::to_string(EventConstants::REQUIRED_GEMS_TO_CONTINUE_GAME));
}

void EventCloselyFailedView::setProgress(Event& /*event*/) {
    if (!eventRewardData)
        return;
    EventManager& events = *EventManager::instance;
    // The rotating board has no goal of its own, so its score is set against the tokens of the
    // first locked reward; a challenge level brings its own goal.
    if (mode() == MatchMode::MODE_EVENT_ROTATING_BOARD) {
        m_CollectedItem = events.currentRotatingBoardItemsCollected;
        m_finalRequiredProgress = eventRewardData->TokenRequired;
    } else {
        m_CollectedItem = events.currentEventChallangeLevelInfo.currentCollected;
        m_finalRequiredProgress = events.currentEventChallangeLevelInfo.totalSpecialPucksNeeded;
    }
}

bool EventCloselyFailedView::isSoCloseInfoActivable() const {
    // Without this, a goal of zero would pass the test below with nothing collected, 0 against 0.
    if (m_finalRequiredProgress <= 0)
        return false;
    // Multiplied out rather than divided: at a required 80 percent and a goal of 10, 8 collected
    // gives 800 against 800 and counts as close, 7 does not.
    return static_cast<float>(m_CollectedItem) * 100 >=
           EventConstants::SO_CLOSE_PERCENT_REQUIRED * static_cast<float>(m_finalRequiredProgress);
}

bool EventCloselyFailedView::hasUserEnoughGems() {
    return EconomyManager::instance->masterDiamonds() > EventConstants::REQUIRED_GEMS_TO_CONTINUE_GAME;
}

// The cap on ads holds for the NORMAL event alone; other types pass here and depend on an ad being
// available.
bool EventCloselyFailedView::isAdWatchable() const {
    return eventType != EventType::NORMAL || EventsUIManager::Instance->IsRotatingBoardAdsWatchable();
}

void EventCloselyFailedView::onEnable() {
    EventsUIManager::Instance->setActivityOfEventCam(true);
    continueBtn->setInteractable(hasUserEnoughGems());
    if (eventType == EventType::CHALLENGE && progressSlider)
        progressSlider->setValue(0, false);
    adVideoBtn->setInteractable(isAdWatchable() && ZyndarAds::Instance &&
                                ZyndarAds::Instance->isAdAvailable(AdUnitType::Rewarded));
}

void EventCloselyFailedView::onDisable() {
    if (EventsUIManager::Instance)
        EventsUIManager::Instance->setActivityOfEventCam(false);
}

void EventCloselyFailedView::onClickContinue() {
    // Asked again here, since the button's state dates from when the view was shown and the gems
    // may have changed.
    if (!hasUserEnoughGems()) {
        Debug::Log("Not enough gems to continue the event");
        return;
    }
    AudioManager::_obj->Play_ButtonClick();
    EconomyManager::instance->ReduceDiamonds(EventConstants::REQUIRED_GEMS_TO_CONTINUE_GAME);
    reportGemsSink(EventConstants::REQUIRED_GEMS_TO_CONTINUE_GAME, "Event_CONTINUE_GAME");
    // Saved before the run resumes, so the payment is already stored whatever the play then
    // brings.
    SaveLoad::Save();
    if (currentEvent)
        reportContinue(currentEvent->eventType);
    EventManager::instance->ContinueChallenge(3);
    EventsUIManager::Instance->closeEventHalfFailedPopUp();
}

void EventCloselyFailedView::onClickWatchAd() {
    if (!isAdWatchable() || !ZyndarAds::Instance || !ZyndarAds::Instance->isAdAvailable(AdUnitType::Rewarded)) {
        Debug::Log("No rewarded ad to continue the event");
        return;
    }
    AudioManager::_obj->Play_ButtonClick();
    // The continue is reported when the ad is asked for, not when it has been watched; this method
    // also leaves the offer open.
    if (currentEvent)
        reportContinue(currentEvent->eventType);
    ZyndarAds::Instance->ShowRewared(AdPlacement::EventTicketReward, AdUnitPlacement::REWARDED_VIDEO,
                                     "EventTicketReward");
}

void EventCloselyFailedView::onClickClosePopUp() {
    AudioManager::_obj->Play_ButtonClick();
    EventsUIManager& views = *EventsUIManager::Instance;
    // Order matters: closing shows the HUD and gives the picture back to the board's camera, and
    // the result then hides the one and takes the other. The loss comes last, since once the match
    // has its result nothing more opens.
    views.closeEventHalfFailedPopUp();
    views.openEventCompleteView(false);
    if (currentEvent) {
        if (mode() == MatchMode::MODE_EVENT_CHALLANGES)
            analytics().Event_ChallegeLoose(currentEvent->eventType, levelNumber());
        else
            analytics().Event_Lose(currentEvent->eventType);
    }
    MatchResult::instance->userLostTheGame(true);
}

} // namespace game
