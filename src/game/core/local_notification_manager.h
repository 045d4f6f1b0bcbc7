#pragma once

#include "game/core/singleton.h"

namespace game {

/// Schedules the return reminders afresh at every start, so that one shows only after that long an absence.
class LocalNotificationManager : public Singleton<LocalNotificationManager> {
public:
    static constexpr const char* ChannelId = "Tarnwick_game_channel";
    static constexpr const char* ChannelName = "Tarnwick Game Channel";

    void describe(Fields& fields) override;

private:
    void onStart() override;

    bool notificationOn = true;
};

} // namespace game
