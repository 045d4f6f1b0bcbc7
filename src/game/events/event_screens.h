#pragma once

#include "game/core/stand_in.h"
#include "game/prelude.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The menu's event screens and popups. Each sets its static instance when it is shown.

namespace game {

class Event;
class UIEventRewards;

/// The events menu: one card for each event that runs, or a message when none does.
class EventMainMenu : public Component {
public:
    static inline engine::Instance<EventMainMenu> Instance;

    Ref<Node> eventContainer, TicketPurchaseObj, eventsObj, eventAvailableObj, downloadIcon, updateBtnObj;
    Ref<Label> eventAvailableTxt;

    void describe(Fields& fields) override;
    void SetData();
    void handleEventAvailablity();
    void handleTicketPurchaseObj();
    void setEventsObjActivity(bool isActive);
    void OnBackPressed(bool PlaySound);

private:
    void onEnable() override;
    void onFrame() override;
    void onClickUpdate();
};

/// One card of the events menu.
class EventItem : public Component {
public:
    int eventId = 0;
    Ref<Image> Bg, Logo;
    Ref<Node> lockGameobject, infoButton, ShineObject, card;
    Ref<Label> EventEndsInText, TimerText, UnlocksAtText, PlayText, UnlockLevelText;
    bool isUnlocked = false;

    void describe(Fields& fields) override;
    void SetData();
    bool IsUnlocked() const;

private:
    void onFrame() override;
    void SetText();
    void OnPlayPressed();
    void OnInfoPressed();
};

/// The home screen's entry to the events, shown while an event runs.
class EventLauchButton : public Component {
public:
    static inline engine::Instance<EventLauchButton> Instance;

    /// The highlight: shown while an event runs that the player's level has unlocked. The entry itself is always
    /// there, so that a player learns why none runs or that the game needs an update.
    Ref<Node> Effect;

    void describe(Fields& fields) override;
    void SetEffect();

private:
    void onEnable() override;
    void onFrame() override;
    bool highlighted() const;
};

/// The rules of one event.
class EventRulesPopup : public Component {
public:
    static inline engine::Instance<EventRulesPopup> Instance;

    std::vector<Ref<Node>> EventRules, EventTitleImgs;

    void describe(Fields& fields) override;
    void OpenRules(int eventId);
    void OnBackPressed(bool PlaySound);

private:
    void onEnable() override { Instance = this; }
};

/// The announcement of the running events, which the reminder shows.
class UIEventPopup : public Component {
public:
    static inline engine::Instance<UIEventPopup> Instance;
    static inline bool OpenMenu = false;

    Ref<Label> TimerTxt;

    void describe(Fields& fields) override;
    static void OpenEventMenu() { OpenMenu = true; }

private:
    void onEnable() override { Instance = this; }
    void onPhysicsStep() override;
    void Ok_OnClick();
    void Close_OnClick();
};

/// Shows the events popup on the first visit and then at most once a day.
class EventPopupShowHandler : public Component {
public:
    static inline engine::Instance<EventPopupShowHandler> Ins;
    static constexpr const char* EVENT_POPUP_SEEN_TIME = "EVENT_POPUP_SEEN_TIME";

    std::string eventPopupShowStartTime;
    bool IsPopupShown = false;
    double RemainingSeconds = 0;

    void ShowPopup();
    void CheckForPopupShow();

private:
    void onCreate() override { Ins = this; }
    void onStart() override;
    void onPhysicsStep() override { CheckForPopupShow(); }
};

/// The panel of one event: its time, tickets, reward track, levels, and the ways to play.
class UIEventPlayView : public Component {
public:
    static inline engine::Instance<UIEventPlayView> Instance;

    Ref<Image> BannerImg;
    Ref<Label> EventTimerTxt, AllTicketBalanceTxt, AllTicketRestockTimerTxt, OneTicketRestockTimerTxt;
    Ref<Node> AllTicketRestockObj, PlayWithDiamondsParent, BuyTicketButton, PlayButtonsParent, AllLevelCompletedParent;
    Ref<Node> OneTicketRestockObj, WinLoseObj, LeaderboardBtnObj;
    Ref<Button> PlayWithTicketsBtn;
    Ref<UIEventRewards> eventRewards;
    Ref<Node> levels, seasonItemObject, SeasonItemObjectPrefab;
    std::vector<Ref<Node>> listGameOBject;

    int CurrentEventId = 0;
    std::string CurrentEventName;

    void describe(Fields& fields) override;
    void Show(int eventId);
    void Back_OnClick(bool PlaySound);
    void SetView();
    void SetTicketsAndTimers();
    void SetEventData();
    void ShowRulesPopup();
    void ShowLeaderboardPopup(bool isClaimed);
    void Reset();
    void ReduceTicket();
    void AddTicket();
    /// A short message that floats over the panel.
    void showToast(const std::string& message);
    Event& CurrentEvent() const;

private:
    void onEnable() override;
    void onDisable() override;
    void onPhysicsStep() override;
    void PlayWithTickes_OnClick();
    void PlayWithDiamonds_OnClick();
    void PurchaseTicket();
    void Rules_OnClick();
    void Leaderboard_OnClick();
    void onClickUnlockLevelTest();
    Task removeToast(Ref<Node> toast);
};

struct EventLeaderBoardPlayerData;

/// The rules of an event board: the prizes of its ranks, for the event whose board was last shown.
class UIEventBoardPrizes : public Component {
public:
    /// The first rank of each line: 1, 2, 3, 4 to 50 and 51 to 100.
    static constexpr std::array firstRanks{1, 2, 3, 4, 51};

    std::vector<Ref<Label>> prizeTexts;

    void describe(Fields& fields) override;

private:
    void onEnable() override;
};

/// One row of the event leaderboard, with the prize that its rank wins.
class UIEventLeaderboardItem : public Component {
public:
    Ref<Label> rankText, playerNameText, coinValuetext, gems_CoinValueText;
    Ref<Image> playerImage, FrameImage, flagImage, Reward_Image, eventImage, background;
    /// By event index 1 and 2; the prize icons for the top 50 and for ranks 51 to 100.
    std::vector<Picture> eventSprite, rewardSprite;
    Color background_sprite, selected_background_sprite;
    /// The picture download was already tried again.
    bool callFBProfile = false;

    void describe(Fields& fields) override;
    void AssignData(const EventLeaderBoardPlayerData& row, bool isMine, int eventIndex);
    void ClearData();

private:
    void GetFBPicture(std::string picUrl);
    void showPicture(int row, const std::string& picUrl, const Picture& photo);

    /// Tells a download for the row as it was from one for the row as it is.
    int shownRow_ = 0;
};

/// The leaderboard of the event at list index 1 or 2: the player's tokens are sent, and the ranks come back, of the
/// whole world or of his friends.
class UIEventLeaderboardPopup : public Component {
public:
    static inline engine::Instance<UIEventLeaderboardPopup> Instance;
    enum Tab { WorldTab = 1, FriendsTab = 2 };

    Ref<Label> TimerTxt;
    /// Holds both lists; `worldList` and `friendList` are the tabs' own.
    Ref<Node> worldLBObject, worldList, friendList, loadingPanel, errorTextFriend, errorTextWorld;
    /// The prizes of the ranks, a popup over this one.
    Ref<Node> rulesPopup;
    /// By `Tab`, less one.
    std::vector<Ref<Button>> tabButtons;
    std::vector<Ref<UIEventLeaderboardItem>> friendPlayerData, worldPlayerData;
    Ref<UIEventLeaderboardItem> friendminePlyerData, worldminePlyerData;
    int currentTabSelected = WorldTab;

    void describe(Fields& fields) override;
    void ShowLeaderBoard(int eventId);
    void ActiveLeaderBoard(int leaderBoardNo, bool error);
    void selectTab(int tab);
    void BackPressed();
    /// The board of an event index; none for an event without one.
    static std::optional<int> boardOf(int eventId);

private:
    void onEnable() override { Instance = this; }
    void onDisable() override;
    void onPhysicsStep() override;
    void clear();
    void showTab();
    void AssignWorldLeaderBoard();
    void AssignFriendLeaderBoard();
    void Close_OnClick();
};

} // namespace game
