/*
 * Shows how an event level ended, pays its tokens into the event and fills the pause view.
 * EventLevelCompleted picks the view whose type and outcome match; that view writes its texts,
 * pays and saves while still hidden, and is then shown. An online match instead uses a block
 * within the match's own result, which reads the won flag when enabled, so the flag has to be set
 * before. The ways out go through MatchResult or MatchQuitPopups, and IS_EVENT_HOME_KEY_PRESSED
 * tells the home button from the way back to the event.
 */
#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/zyndar_analytics.h"
#include "game/core/event_constants.h"
#include "game/core/match_kind.h"
#include "game/core/player_profile_manager.h"
#include "game/events/event_handler.h"
#include "game/events/event_manager.h"
#include "game/events/events_ui.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"
#include "game/match/facets/match_result.h"
#include "game/match/facets/quit_popups.h"

#include <fmt/core.h>

// The result of an event level, which pays the tokens of the run into the event, and the pause view.

namespace game {

SCENE_COMPONENT(EventLevelCompleted);
SCENE_COMPONENT(EventsCompletionView);
SCENE_COMPONENT(EventPauseView);

using Text = StringConstants;

/// The online event's block in the match's own result: the tokens won or lost in place of the prize. As on a level's
/// result, its home button leads home and its back button back to the event.
class EventMultiplayerResult : public Component {
public:
    void describe(Fields& fields) override {
        SCENE_FIELDS(titleLabel, NonEventData, NonEventButtonData, lobbyImage, EventData, Won, Loose, EventImage,
                     winTitleText, looseTitleText, winText, looseText, homeButton);
    }

private:
    static bool isOnlineEvent() {
        return EventConstants::IS_EVENT_MODE_ON && EventConstants::IS_EVENT_MULTIPLAYER_MODE;
    }

    void onCreate() override { homeButton->onClick.connect(*this, &EventMultiplayerResult::onClickHomeButton); }

    /// Beside the match's own handler, which leaves for the menu.
    void onClickHomeButton() {
        // An ordinary match leaves the flag as it was.
        if (isOnlineEvent())
            EventConstants::IS_EVENT_HOME_KEY_PRESSED = true;
    }

    void onEnable() override {
        const bool isOnlineEvent = EventMultiplayerResult::isOnlineEvent();
        EventData->setActive(isOnlineEvent);
        if (!isOnlineEvent)
            return;
        // The event block takes the place of these nodes; nothing here turns them on again.
        for (const Ref<Node>& ordinary : {titleLabel, NonEventData, NonEventButtonData, lobbyImage})
            ordinary->setActive(false);
        const Event& event = EventHandler::Instance->getCurrentEvent();
        EventImage->picture = event.LogoSprite;
        const bool won = EventConstants::IS_EVENT_MULTIPLAYER_MODE_WON;
        Won->setActive(won);
        Loose->setActive(!won);
        ZyndarAnalytics& analytics = *ABTestManager::manager->analytics;
        won ? analytics.Event_WIN(event.eventType) : analytics.Event_Lose(event.eventType);
        Text::setString(winTitleText, Text::WIN);
        Text::setString(looseTitleText, Text::LOSE);
        winText->setText(fmt::format("+{}", EventConstants::EVENT_MULTIPLAYER_WIN_TOKEN));
        // A plus here too, since a loss also pays tokens, through handleOnMultiplayerWin.
        looseText->setText(fmt::format("+{}", EventConstants::EVENT_MULTIPLAYER_LOOSE_TOKEN));
    }

    Ref<Node> titleLabel, NonEventData, NonEventButtonData, lobbyImage, EventData, Won, Loose;
    Ref<Image> EventImage;
    Ref<Label> winTitleText, looseTitleText, winText, looseText;
    Ref<Button> homeButton;
};

SCENE_COMPONENT(EventMultiplayerResult);

/// The player's portrait on the rotating board's display.
class EventRotatingBoardHud : public Component {
public:
    void describe(Fields& fields) override { SCENE_FIELDS(playerImage, playerFrameImage); }

private:
    // Taken anew on each enabling, so a portrait changed since the last one appears then.
    void onEnable() override {
        const PlayerProfileManager& player = *PlayerProfileManager::instance;
        playerImage->picture = player.playerImage;
        playerFrameImage->picture = player.playerFrameImage;
    }

    Ref<Image> playerImage, playerFrameImage;
};

SCENE_COMPONENT(EventRotatingBoardHud);

namespace {

// Seconds before the count-down starts and between its numbers.
constexpr float countDownStep = 0.5f;
constexpr float fillDelay = 0.5f;
constexpr float fillSeconds = 1;

/// By `EventRewardType`: the pictures of the amounts that a step pays.
Picture rewardPicture(const EventRewardData& reward) {
    switch (reward.RewardType) {
    case EventRewardType::Coin: return "ui/coin";
    case EventRewardType::Gems: return "ui/gem";
    case EventRewardType::AIM_Booster: return "ui/booster";
    // From here on the picture comes with the reward itself instead of being fixed.
    case EventRewardType::SeasonalPuck: return reward.IconSprite2;
    default: return reward.IconSprite1;
    }
}

} // namespace

void EventLevelCompleted::describe(Fields& fields) {
    SCENE_FIELDS(eventViews);
}

void EventLevelCompleted::resetPopups() {
    for (const Ref<EventsCompletionView>& view : eventViews)
        view->node().setActive(false);
}

// Call it once for a result, as filling the view also pays the tokens. The first view that fits
// both type and outcome is used; with none, all stay hidden and nothing is paid.
void EventLevelCompleted::setPopupsActivity(Event& event, bool hasWon) {
    resetPopups();
    for (const Ref<EventsCompletionView>& view : eventViews) {
        if (view->eventType == event.eventType && view->isWinningUI == hasWon) {
            view->initCompletionView(event, hasWon);
            view->node().setActive(true);
            return;
        }
    }
}

void EventsCompletionView::describe(Fields& fields) {
    fields.choice("eventType", eventType, "NORMAL CHALLENGE MULTIPLAYER");
    SCENE_FIELDS(isWinningUI, collectedFromLevelTxt);
    OPTIONAL_SCENE_FIELDS(stageNumberTxt, progressBarTxt, progressSlider, rewardIcon, rewardAmountTxt);
    SCENE_HANDLER(onClickContinue);
    SCENE_HANDLER(onClickHomeButton);
}

void EventsCompletionView::initCompletionView(Event& event, bool hasWon) {
    const EventManager& match = *EventManager::instance;
    // The mode of the match picks the counts, while the event's type picks the layout and the
    // payment. The rotating board has no goal, hence a required count of 0.
    const bool isRotatingBoard = MatchKind::current().gameMode == MatchMode::MODE_EVENT_ROTATING_BOARD;
    const int collected = isRotatingBoard ? match.currentRotatingBoardItemsCollected
                                          : match.currentEventChallangeLevelInfo.currentCollected;
    const int required = isRotatingBoard ? 0 : match.currentEventChallangeLevelInfo.totalSpecialPucksNeeded;
    // With no reward left to unlock, a challenge drops its bar. This is asked before handleRewards
    // pays, so the tokens of this level do not count yet.
    if (!event.firstLockedReward() && event.eventType == EventType::CHALLENGE) {
        if (progressBarTxt)
            progressBarTxt->node().setActive(false);
        if (progressSlider)
            progressSlider->node().setActive(false);
    }
    setInfo(event, collected, required);
    handleRewards(event, hasWon, collected, required);
}

void EventsCompletionView::setInfo(Event& event, int collected, int required) {
    collectedFromLevelTxt->setText(std::to_string(collected));
    if (event.eventType == EventType::CHALLENGE)
        setProgressFiller(collected, required);
    if (stageNumberTxt)
        Text::setString(stageNumberTxt,
                        composedText(Text::Format_Level, EventManager::instance->currentEventChallangeLevel + 1));
}

void EventsCompletionView::setProgressFiller(int collected, int required) {
    if (progressBarTxt)
        progressBarTxt->setText(fmt::format("{}/{}", collected, required));
    if (!progressSlider)
        return;
    // 3 of 4 gives 0.75; without a goal the bar counts as full, which also avoids dividing by
    // zero.
    const float share = required > 0 ? static_cast<float>(collected) / static_cast<float>(required) : 1;
    // A won level fills the bar from empty; a failed one shows how far it came, and then drains it.
    if (isWinningUI) {
        progressSlider->setValue(0, false);
        tween::slide(*progressSlider, share, fillSeconds).delay(fillDelay);
    } else {
        // A slide still running from an earlier showing would go on moving the bar away from this
        // value.
        tween::kill(*progressSlider);
        progressSlider->setValue(share, false);
    }
}

void EventsCompletionView::handleRewards(Event& event, bool hasWon, int collected, int required) {
    // Reads the first locked reward at the moment of the call, so whether it is called before or
    // after paying decides which step the view shows.
    const auto showNextReward = [&] {
        const EventRewardData* next = event.firstLockedReward();
        if (rewardIcon)
            rewardIcon->node().setActive(next != nullptr);
        if (!next)
            return;
        if (rewardIcon)
            rewardIcon->picture = rewardPicture(*next);
        // A reward of 5 reads x5; one without a positive amount gets an empty text.
        if (rewardAmountTxt)
            rewardAmountTxt->setText(next->RewardValue > 0 ? fmt::format("x{}", next->RewardValue) : "");
    };
    const auto addTokenToEvent = [&](int tokens) {
        event.AddCurrentToken(tokens);
        EventHandler::Instance->SaveData(true);
    };
    switch (event.eventType) {
    case EventType::NORMAL:
        // Won or lost, the board's score is the run's tokens.
        addTokenToEvent(collected);
        // Asked after the payment, so the reward shown takes this run's tokens into account.
        if (hasWon)
            showNextReward();
        break;
    case EventType::CHALLENGE:
        // A lost challenge pays nothing; its collected count runs down to zero on the view
        // instead.
        if (hasWon) {
            // Asked before the payment, so the view shows the step that was locked while the level
            // was played.
            showNextReward();
            addTokenToEvent(collected);
            event.addChallengeWonCount();
            // The save inside addTokenToEvent came before the won count changed, so that needs its
            // own.
            EventHandler::Instance->SaveData(true);
        } else {
            // The view is not shown yet, so the manager runs the count-down.
            EventsUIManager::Instance->startTask(playAnimationOnLoose(collected, required));
        }
        break;
    // Paid in EventsUIManager::handleOnMultiplayerWin instead.
    case EventType::MULTIPLAYER: break;
    }
}

// The counts are taken by value, so later changes in EventManager do not reach a running
// count-down. From 3 collected, the texts show 2 after half a second, 1 after one and 0 after one
// and a half, while the bar drains in one second whatever the count. With 0 collected the loop is
// skipped. The manager runs the task on this view's labels, so the view has to outlive it.
Task EventsCompletionView::playAnimationOnLoose(int collected, int required) {
    co_await seconds(countDownStep);
    if (progressSlider)
        tween::slide(*progressSlider, 0, fillSeconds);
    for (int shown = collected; shown > 0;) {
        --shown;
        if (progressBarTxt)
            progressBarTxt->setText(fmt::format("{}/{}", shown, required));
        collectedFromLevelTxt->setText(std::to_string(shown));
        co_await seconds(countDownStep);
    }
}

void EventsCompletionView::onEnable() {
    EventsUIManager::Instance->setActivityOfEventCam(true);
}

void EventsCompletionView::onClickContinue() {
    MatchResult::instance->Button_HomeButton();
}

void EventsCompletionView::onClickHomeButton() {
    // Set before leaving, because Button_HomeButton is the same exit that onClickContinue takes
    // and the flag alone tells the two apart.
    EventConstants::IS_EVENT_HOME_KEY_PRESSED = true;
    MatchResult::instance->Button_HomeButton();
}

void EventPauseView::describe(Fields& fields) {
    SCENE_FIELDS(headingText, collectedFromLevelTxt, singleplayerInfo, multiPlayerInfo, TicketLooseObj,
                 DiamondLooseObj);
    OPTIONAL_SCENE_FIELDS(collectedStaticTxt, ticketIcon);
    SCENE_HANDLER(Leave_Btton);
    SCENE_HANDLER(Continue_Button);
    SCENE_HANDLER(onClickWonTest);
    SCENE_HANDLER(onClickLostTest);
}

void EventPauseView::Open() {
    SetData();
    EventsUIManager::Instance->setActivityOfEventCam(true);
    node().setActive(true);
}

void EventPauseView::Close() {
    node().setActive(false);
    EventsUIManager::Instance->setActivityOfEventCam(false);
}

void EventPauseView::SetData() {
    // Both off first, so that after several openings just the block of the current type shows.
    singleplayerInfo->setActive(false);
    multiPlayerInfo->setActive(false);
    // Exactly one of the two nodes shows, also when the event mode is off and the rest is skipped.
    const bool paidInGems = EventHandler::Instance->IsGemsReducing;
    DiamondLooseObj->setActive(paidInGems);
    TicketLooseObj->setActive(!paidInGems);
    if (!EventConstants::IS_EVENT_MODE_ON)
        return;
    const Event& event = EventHandler::Instance->getCurrentEvent();
    if (ticketIcon)
        ticketIcon->picture = event.TicketSprite;
    const EventManager& match = *EventManager::instance;
    switch (event.eventType) {
    case EventType::MULTIPLAYER:
        Text::setString(headingText, Text::text("LEAVE_1"));
        multiPlayerInfo->setActive(true);
        break;
    case EventType::CHALLENGE:
        Text::setString(headingText, Text::PAUSED);
        singleplayerInfo->setActive(true);
        collectedFromLevelTxt->setText(std::to_string(match.currentEventChallangeLevelInfo.currentCollected));
        if (collectedStaticTxt)
            Text::setString(collectedStaticTxt, Text::DIYAS_COLLECTED);
        break;
    case EventType::NORMAL:
        Text::setString(headingText, Text::PAUSED);
        singleplayerInfo->setActive(true);
        collectedFromLevelTxt->setText(std::to_string(match.currentRotatingBoardItemsCollected));
        if (collectedStaticTxt)
            Text::setString(collectedStaticTxt, Text::ROCKETS_COLLECTED);
        break;
    }
}

// The match's own quit popup handles the leaving; this view then closes and gives the picture back
// to the board's camera.
void EventPauseView::Leave_Btton() {
    MatchQuitPopups::instance->Button_LeaveMatch();
    Close();
}

void EventPauseView::Continue_Button() {
    MatchQuitPopups::instance->Button_KeepPlaying();
    Close();
}

void EventPauseView::onClickWonTest() {
    // The flag goes first, as the online result reads it when enabled to choose the won or the
    // lost side.
    EventConstants::IS_EVENT_MULTIPLAYER_MODE_WON = true;
    MatchResult::instance->userWonTheGame(false);
    Close();
}

void EventPauseView::onClickLostTest() {
    EventConstants::IS_EVENT_MULTIPLAYER_MODE_WON = false;
    MatchResult::instance->userLostTheGame(true);
    Close();
}

} // namespace game
