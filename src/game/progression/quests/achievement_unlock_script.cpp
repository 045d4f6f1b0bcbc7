/*
 * Fills the unlock banner with an achievement's title, target and icon and starts the slide
 * inherited from ProgressBanner. DataHandler controls the end: close asks it to close the popup,
 * and released lowers its showing flag. A press on the banner hands the achievement back to
 * DataHandler.
 */
#include "game/progression/quests/achievement_unlock_script.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/quests/goal_icons.h"

namespace game {

SCENE_COMPONENT(AchievementUnlockScript);

void AchievementUnlockScript::describe(Fields& fields) {
    ProgressBanner::describe(fields);
    SCENE_FIELDS(AchievementUnlockedText, AchievementTittleText, AchievementTargetText);
    SCENE_HANDLER(OnAchievementClick);
}

void AchievementUnlockScript::ShowPopUp(const Achievement& achievement) {
    // Kept for OnAchievementClick; the target text's lambda holds a reference too, so the
    // achievement must outlive both uses.
    tempAchievement = &achievement;
    setLocalisedString(AchievementUnlockedText, [] { return StringConstants::Achievement_Unlocked; });
    setLocalisedString(AchievementTittleText, [title = achievement.AchievementUniqueId] {
        return title >= 0 && title < DataHandler::titleCount ? DataHandler::AchievementTittle[std::size_t(title)]
                                                             : std::string();
    });
    setLocalisedString(AchievementTargetText, [&achievement] { return achievement.getAchievementTargetText(); });
    Icon->picture = achievementIcon(achievement);
    restartTask(showing, slide());
}

void AchievementUnlockScript::close() {
    DataHandler::CloseAchievementUnlockPopup();
}

void AchievementUnlockScript::released() {
    // The base calls this on disable and on destroy, so the flag falls even if the slide never
    // reached close.
    DataHandler::ShowingAchievementUnlockPopup = false;
}

void AchievementUnlockScript::OnAchievementClick() {
    if (DataHandler::Instance && tempAchievement)
        DataHandler::GotoAchievement(*tempAchievement);
}

} // namespace game
