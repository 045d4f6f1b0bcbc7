#pragma once

#include "game/prelude.h"

namespace game {

/// The player's profile at a glance. It only reads, and fills itself whenever it is shown.
class ProfileStatsHandler : public Component {
public:
    static inline Instance<ProfileStatsHandler> instance;

    void SetProfile();

    void describe(Fields& fields) override;

private:
    void onCreate() override { instance = this; }
    void onEnable() override { SetProfile(); }

    void showIdentity();
    void showXp();
    void showStriker();
    void showPucks();
    void showRecord();

    Ref<Label> userName, userId, xptext, xpLeveltext, strikerName, puckName;
    Ref<Label> coinsText, bestWinStreak, currenWinStreak, winRate, gamesWon, totalGamesPlayed, totalTrophies;
    Ref<Slider> xpSlider;
    Ref<Image> profilePic, strikerImage, puckImage, profileFlag, profileFrame;
    // Green is the striker's present level, yellow the next.
    Ref<Image> aimstrikerGreenFill, aimstrikerYellowFill, powerstrikerGreenFill, powerstrikerYellowFill;
    Ref<Image> weightstrikerGreenFill;
};

} // namespace game
