#pragma once

#include "game/events/event.h"
#include "game/match/chosen_event.h"
#include "game/prelude.h"
#include "platform/json.h"

#include <array>
#include <string>
#include <vector>

namespace game {

/// The three timed events, one a slot, as the catalogue `assets/data/events.json` describes them.
struct EventInfo {
    std::vector<Event> EventList;
    /// The all-events ticket pack was bought.
    bool isTicketPurchased = false;

    platform::Json getJsonObject() const;
    /// Pairs stored entry i with slot i. Throws on a document that does not fit the list.
    void setJsonObject(const platform::Json& document);
};

/// The persistent manager of the timed events: their schedule, their stored progress, the per-frame timers and
/// refills, the end of a run, the start of an event match and the events' popups on the menu.
class EventHandler : public ChosenEvent {
public:
    static inline engine::Instance<EventHandler> Instance;

    /// Each frame, for each running event: its slot and its time left.
    static inline Signal<int, std::string> eventTimerUpdate;
    /// A load is in progress, so saves are skipped.
    static inline bool loadingEventData = true;
    static inline double EventVersionOnServer = -1;
    static constexpr int slotCount = 3;
    static constexpr const char* EVENT_SAVE_STORAGE_KEY = "EventData";

    EventInfo eventInfo;
    /// The board of event matches.
    Picture board = "boards/event";
    int currentSelectedEventIndex = 0;
    std::array<bool, 9> isAllEventOverChecked{};
    /// The chosen event is entered for 25 gems instead of a ticket.
    bool IsGemsReducing = false;

    // Which of the events' popups are open.
    bool EventMainMenuPanelOpen = false;
    bool EventPurchaseTicketPopupOpen = false;
    bool TicketPopupSession = false;
    bool EventRulesPanelOpen = false;
    bool EventLevelPanelOpen = false;
    bool EventLeaderBoardPanelOpen = false;

    void describe(Fields& fields) override;

    // The model
    std::vector<Event>& getEvents() { return eventInfo.EventList; }
    Event& getEventAtIndex(int index);
    Event& getCurrentEvent() { return getEventAtIndex(currentSelectedEventIndex); }
    Event* getEventFromType(EventType type);
    bool IsAnyEventActive() const;
    bool IsAnyEventUnlocked() const;
    static bool IsEventUpdateAvailable();
    static double getCurrentTimeInMillis();
    /// The name of the event in that slot, in the player's language (the texts "Event_Title_0" to "Event_Title_2").
    static std::string title(int slot);

    // What the match reads of the chosen event
    std::optional<EventType> chosenEventType() override;
    std::string chosenEventTitle() const override { return title(currentSelectedEventIndex); }
    Picture eventBoard() const override { return board; }
    const WonSkins* runningEventsSkins() const override;

    // Schedule and storage; see event_handler/schedule.cpp
    void setConfig(const platform::Json& config);
    void loadEventData();
    void SaveData(bool saveToServer);
    void saveForcefully(bool saveToServer);

    // The runtime; see event_handler/runtime.cpp
    void ResetValuesasDefault();
    void addTicketToEvent();
    void rewardHeartOnWatchAd();
    void HaveToReduceGemsForMultiplayer(bool reduce);
    void StartEvent(int currentEventId);

    // The menu's popups; see event_handler/popups.cpp
    bool IsAnyEventPopupOpen() const;
    void OnBackKeyPressed();
    void HandleEventMainMenuPopup(bool open);
    void Open_Close_PurchaseTicketPopup();
    void closeTicketOffer();
    void HandleEventRulesPopup(bool open, int eventId);
    void HandleEventLevelPanelPopup(bool open, int eventId);
    void HandleEventLeaderBoardPanel(bool open, int eventId);
    /// The events' screens step aside while an online event searches for players, and come back after.
    void ShowCanvas();
    void HideCanvas();

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

    void readCatalogue();
    void updateTimer();
    void CheckEventCompletion();
    void loadData();
    Task OpenRulePanel(int eventId);
    Task OpenLevelPanel(int eventId);
    Task OpenLeaderBoardPanel(int eventId);

    /// A run has ended, and its reset waits for the start to settle.
    bool isResetOwed_ = false;
    TaskHandle popupOpening_;
    /// The panels that HideCanvas took down, for ShowCanvas to put back.
    std::vector<Ref<Node>> setAside_;
    /// Answers for a slot that the catalogue does not have.
    Event noEvent_;
};

} // namespace game
