#pragma once

#include "game/events/event.h"
#include "game/prelude.h"

#include <cstdint>
#include <vector>

namespace game {

class EventLevelFailedPopup;

/// The rewarded ads that have continued a rotating-board run in the current window of a day. Stored as the Base64 of
/// a 32-bit count and a 64-bit start, little-endian.
struct RotatingBoardAdsInfo {
    std::int32_t currentAdCount = 0;
    /// Milliseconds on the server clock.
    std::int64_t startTime = 0;

    RotatingBoardAdsInfo() { loadFromPrefs(); }
    /// A record that is not Base64, or too short, reads as none.
    void loadFromPrefs();
    void saveToPrefs() const;
    /// Counts one more ad, in a new window if the last one has run out.
    void Save();
};

/// The offer to continue a failed run: for 25 gems, or after a rewarded ad, or to give up.
class EventCloselyFailedView : public Component {
public:
    EventType eventType = EventType::NORMAL;
    Ref<Node> soCloseTxt;
    Ref<Label> collectedFromLevelTxt, continueRequiredGemsTxt, progressBarTxt;
    Ref<Slider> progressSlider;
    Ref<Button> continueBtn, adVideoBtn;

    Event* currentEvent = nullptr;
    const EventRewardData* eventRewardData = nullptr;
    int m_CollectedItem = 0;
    int m_finalRequiredProgress = 0;

    void describe(Fields& fields) override;
    void setCloselyFailedEventPopUpInfo(Event& event);
    bool isSoCloseInfoActivable() const;
    static bool hasUserEnoughGems();

private:
    void onEnable() override;
    void onDisable() override;
    void setProgress(Event& event);
    bool isAdWatchable() const;
    void onClickContinue();
    void onClickWatchAd();
    void onClickClosePopUp();
};

class EventLevelFailedPopup : public Component {
public:
    Ref<EventCloselyFailedView> rocketEventCloselyFailedViews, diyaEventCloselyFailedViews;

    void describe(Fields& fields) override;
    void setPopUpActivity(Event& event);
    void resetpopups();
};

/// The won or failed result of a single-player event level, which pays its tokens into the event.
class EventsCompletionView : public Component {
public:
    EventType eventType = EventType::NORMAL;
    bool isWinningUI = false;
    Ref<Label> stageNumberTxt, collectedFromLevelTxt, progressBarTxt;
    Ref<Slider> progressSlider;
    Ref<Image> rewardIcon;
    Ref<Label> rewardAmountTxt;

    void describe(Fields& fields) override;
    void initCompletionView(Event& event, bool hasWon);

private:
    void onEnable() override;
    void onClickContinue();
    void onClickHomeButton();
    void setInfo(Event& event, int collected, int required);
    void setProgressFiller(int collected, int required);
    void handleRewards(Event& event, bool hasWon, int collected, int required);
    Task playAnimationOnLoose(int collected, int required);
};

class EventLevelCompleted : public Component {
public:
    std::vector<Ref<EventsCompletionView>> eventViews;

    void describe(Fields& fields) override;
    void setPopupsActivity(Event& event, bool hasWon);
    void resetPopups();
};

/// What the match's quit and home buttons open in an event match.
class EventPauseView : public Component {
public:
    Ref<Label> headingText, collectedStaticTxt, collectedFromLevelTxt;
    Ref<Image> ticketIcon;
    Ref<Node> singleplayerInfo, multiPlayerInfo, TicketLooseObj, DiamondLooseObj;

    void describe(Fields& fields) override;
    void Open();
    void Close();

private:
    void SetData();
    void Leave_Btton();
    void Continue_Button();
    void onClickWonTest();
    void onClickLostTest();
};

/// The event's views over a match: the continue offer, the results and the pause view.
class EventsUIManager : public Component {
public:
    static inline engine::Instance<EventsUIManager> Instance;
    static constexpr const char* AD_WATCH_PREF_KEY = "AD_WATCH_TIME";

    /// By `EventTokenType`.
    std::vector<Picture> ticketsIcons;
    Ref<EventLevelFailedPopup> eventLevelFailedPopup;
    Ref<EventLevelCompleted> eventLevelCompletedView;
    Ref<EventPauseView> eventPauseView;
    Ref<Node> InGameHudCanvas;
    /// Exactly one of the two is on. The event camera draws the canvas of these views.
    Ref<Camera> gameCamera, eventCamera;

    void describe(Fields& fields) override;
    Event& CurrentEvent() const;

    void handleOnMultiplayerWin(bool hasWon);
    void openEventCompleteView(bool hasWon);
    void OpenPauseView();
    void openEventHalfFailedPopUp();
    void closeEventHalfFailedPopUp();
    void closeEventCompleteView();
    void ClosePauseView();
    void setHudCanvasActivity(bool isActive);
    void setActivityOfEventCam(bool isActive);
    Picture GetTicketIcon(int index) const;
    bool IsRotatingBoardAdsWatchable() const;
    static void saveRotatingBoardAdTimer();
    void onClickWonTest();
    void onClickLostTest();

private:
    void onCreate() override;
    void onStart() override { addDebugControls(); }
    void addDebugControls();
    Task SetDelayToOpen();

    TaskHandle halfFailedOpening_;
};

} // namespace game
