#pragma once

#include "game/items/profile_sheet.h"

namespace game {

/// The player's profile at a glance. It only reads, and fills itself whenever it is shown.
class ProfileStatsHandler : public Component, private ProfileSheet {
public:
    static inline Instance<ProfileStatsHandler> instance;

    void SetProfile();

    void describe(Fields& fields) override;

private:
    void onCreate() override { instance = this; }
    void onEnable() override { SetProfile(); }

    void showIdentity();
    void showEquipment();
    void showRecord();
};

} // namespace game
