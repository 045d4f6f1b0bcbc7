/*
 * Declares a banner whose texts and icon come from one Achievement, with the sliding left to
 * ProgressBanner.
 */
#pragma once

#include "game/progression/quests/progress_banner.h"

namespace game {

class Achievement;

/// The banner of an achievement reached for the first time.
class AchievementUnlockScript : public ProgressBanner {
public:
    static inline Instance<AchievementUnlockScript> Instance;

    void ShowPopUp(const Achievement& achievement);

    void describe(Fields& fields) override;

private:
    // Set on each enable, so Instance refers to the banner enabled last.
    void onEnable() override { Instance = this; }
    void close() override;
    void released() override;
    void OnAchievementClick();

    Ref<Label> AchievementUnlockedText, AchievementTittleText, AchievementTargetText;
    // Not owned; null until the first ShowPopUp.
    const Achievement* tempAchievement = nullptr;
};

} // namespace game
