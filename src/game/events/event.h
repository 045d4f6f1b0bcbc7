#pragma once

#include "game/core/event_type.h"
#include "game/prelude.h"
#include "platform/json.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

enum class EventTokenType { None = -1, Rocket = 0, Diya = 1, Candle = 2 };

enum class EventRewardType {
    None = -1,
    Coin,
    Gems,
    AIM_Booster,
    SeasonalPuck,
    SeasonalStriker,
    SeasonalFrame,
    SeasonalAvatar,
};

/// How far the player has come with one step of a reward track. Only this is stored of a step.
enum class EventRewardStatus { Lock = 0, Unlocking = 1, Unlocked = 2, Claimed = 3 };

/// One step of an event's reward track.
struct EventRewardData {
    /// For skins, frames and avatars the id that the player's selections are formed from.
    int Id = 0;
    int TokenRequired = 0;
    EventRewardType RewardType = EventRewardType::None;
    /// Coins, gems or aim boosters.
    int RewardValue = 0;
    EventRewardStatus RewardStatus = EventRewardStatus::Lock;
    /// For pucks the single piece and the set.
    Picture IconSprite1, IconSprite2;
    Picture texture;
    std::string name;

    platform::Json getJsonObject() const;
    /// A status outside the known ones reads as locked.
    void setJsonObject(const platform::Json& stored);
};

/// One timed event: its content, and the player's progress in its current run.
///
/// The run is what the backend schedules for the event's slot: a content version and a window in milliseconds from
/// `EpochBase`. Progress is stored under a key made of both, so a new run starts from the defaults.
class Event {
public:
    // Content, from the event catalogue
    int EventId_ForRefPurposeOnlyDontUse = 0;
    int LocalVersion = 2;
    std::string EventName;
    Picture BgSprite, LogoSprite, TokenSprite, TicketSprite;
    EventTokenType tokenType = EventTokenType::None;
    int BarMaxTokenValue = 100;
    int BarWidth = 1000;
    std::vector<EventRewardData> eventRewardList;
    EventType eventType = EventType::NORMAL;
    int EventUnlockedAtLevel = 1;
    int MaxChallenges = 0;
    int MaxTicket = 5;

    // The run's progress, stored
    int Available_MaxTicket = 5;
    int CurrentToken = 0;
    int ChallengesWon = 0;
    int eventTicket = 5;
    int ServerVersion = -1;
    double ServerStartTime = -1;
    double ServerEndTime = -1;
    /// Local date-time text at which the running refill period began; empty when no refill runs.
    std::string eventTicketStartTime;

    /// Tickets were added or refilled.
    Signal<> OnTicketAdded;
    /// Tokens that the reward track has not animated yet. Not stored.
    int displayCurrentToken = 0;

    /// Scheduled, of this build's content, and now inside its window (the end excluded).
    bool IsEventActive() const;
    bool IsSameEvent() const { return LocalVersion == ServerVersion; }
    /// What is left of the window, as the event screens show it.
    std::string getEventTime(bool replaceSymbol) const;
    /// The number in the name after the first underscore, by which the screens pick the event's art; 0 without one.
    int eventNumber() const;

    void SetEventData(int version, double startTime, double endTime);
    void loadRms();
    void SetDefaultData();
    std::string getKey() const;
    std::string getTimeKey() const;
    platform::Json getJsonObject() const;
    /// Sets only what the stored object has. Throws on a reward list longer than the track.
    void setJsonObject(const platform::Json& stored);

    void AddCurrentToken(int value);
    int GetCurrentToken() const { return CurrentToken; }
    int GetDisplayCurrentToken() const { return displayCurrentToken; }
    void SetDisplayCurrentToken(int value) { displayCurrentToken = value; }
    int GetChallengesWonCount() const { return ChallengesWon; }
    int getEventTicket() const { return eventTicket; }
    int isAvailable_MaxTicket() const { return Available_MaxTicket; }
    void setAvailable_MaxTicket(int value) { Available_MaxTicket = value; }
    void addChallengeWonCount();
    void removeChallengeWonCount();
    bool AllChallengesCompleted() const { return ChallengesWon >= MaxChallenges; }
    /// The first step of the track that is still locked; none once every step is reached.
    const EventRewardData* firstLockedReward() const;
    EventRewardStatus GetRewardStatus(int rewardIndex) const;
    void SetRewardStatus(int rewardIndex, EventRewardStatus value);

    // Tickets; see event_tickets.cpp
    bool IsTicketFull() const { return eventTicket >= Available_MaxTicket; }
    void addEventTicket(int tickets);
    void SubEventTicket(int value);
    /// The spend of the debug controls.
    void usedTicket(int ticket);
    /// Bought tickets raise the maximum too, and stop the refill.
    void addPurchased(int ticket);
    bool IsTimerOver() const;
    /// The refill of a period gone by; true if the tickets changed.
    bool CheckTimeCompletion();
    /// "--:--" without a refill, else hh:mm:ss to the next ticket.
    std::string getTicketTimeString() const;

private:
    void startRefillClock();
    /// Seconds since the refill began; none without a readable clock.
    std::optional<std::int64_t> refillSecondsElapsed() const;
};

} // namespace game
