/*
 * Replaces the pending reminders with a fresh set when the component starts. onStart() registers
 * the channel and then, if the scene field allows it, goes through a fixed table: for each entry
 * it cancels the notification under that id and schedules a new one with a random text. Because
 * the ids are fixed, another start moves the due times on instead of adding a second set.
 */
#include "game/core/local_notification_manager.h"

#include "engine/scene/fields.h"
#include "game/core/debug.h"
#include "platform/clock.h"
#include "platform/notifications.h"
#include "platform/random.h"

#include <array>

namespace game {
namespace {

/// The ids under which the device keeps the reminders.
enum class LocalNotificationType { DAY_1 = 0, DAY_3 = 1, DAY_7 = 2, DAY_0 = 3 };

/// The unit of the reminders' delays: six hours, despite its name.
constexpr int DAY_IN_SECONDS = 21'600;

struct Reminder {
    LocalNotificationType type;
    int delaySeconds;
};

// In order of delay, not of id. With the unit of 21,600 seconds they fall due 6, 12, 24 and 48
// hours after the start, whatever the day in their names.
constexpr std::array<Reminder, 4> reminders{{
    {LocalNotificationType::DAY_0, DAY_IN_SECONDS},
    {LocalNotificationType::DAY_1, 2 * DAY_IN_SECONDS},
    {LocalNotificationType::DAY_3, 4 * DAY_IN_SECONDS},
    {LocalNotificationType::DAY_7, 8 * DAY_IN_SECONDS},
}};

constexpr std::array reminderTexts{
    " Defeat your opponents in Online mode.",
    "Challenge your friends on the same device or play remotely.",
    "Play against our Pro AI in Vs. Computer mode.",
    "Play online alone or get a partner to defeat other teams.",
    "Hey, come back, collect your reward.",
    "Play your challenge mode and hone your striking skills.",
    "Have you tried out all our beautiful boards yet.",
    "Experience our various modes both online and offline.",
    "Choose your style, carrom, pool disc or free style.",
    "Have abundance of money, play in our high cost lobbies.",
    "Play and win to earn more coins.",
};

constexpr int ordinaryImportance = 3;

const char* getMessegeForNotification() {
    // The upper bound is exclusive, so the eleven texts give an index from 0 to 10. Each reminder
    // draws for itself, and two of them may carry the same text.
    return reminderTexts[platform::random().range(0, static_cast<int>(reminderTexts.size()))];
}

const char* getTitleForNotification() {
    return "TARNWICK";
}

void CancelNotification(int id) {
    Debug::Log("{}Notification Cancelled", id);
    platform::notifications().cancel(id);
}

void RegisterLocalNotification(int delaySeconds, const char* messege, const char* title, int id) {
    Debug::Log("{} Notification Register After {}", id, delaySeconds);
    // The due time is absolute, in UTC milliseconds. The longest delay, 172,800 seconds, makes
    // 172,800,000, which fits even a 32-bit int.
    const std::int64_t due = platform::clock().utcMilliseconds() + delaySeconds * platform::millisecondsPerSecond;
    platform::notifications().schedule({.id = id,
                                        .channelId = LocalNotificationManager::ChannelId,
                                        .title = title,
                                        .text = messege,
                                        .dueUtcMilliseconds = due});
}

} // namespace

SCENE_COMPONENT(LocalNotificationManager);

void LocalNotificationManager::describe(Fields& fields) {
    SCENE_FIELDS(notificationOn);
}

void LocalNotificationManager::onStart() {
    // Comes before the switch is tested, so the channel is registered even with the reminders off.
    platform::notifications().registerChannel({ChannelId, ChannelName, "Generic notifications", ordinaryImportance});
    if (!notificationOn)
        return;
    for (const Reminder& reminder : reminders) {
        const int id = static_cast<int>(reminder.type);
        CancelNotification(id);
        RegisterLocalNotification(reminder.delaySeconds, getMessegeForNotification(), getTitleForNotification(), id);
    }
}

} // namespace game
