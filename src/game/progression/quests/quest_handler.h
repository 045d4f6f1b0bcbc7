#pragma once

#include "game/prelude.h"

namespace game {

class Achievement;
class DailyTask;

/// The quest menu: a tab of daily tasks and a tab of achievements.
class QuestHandler : public Component {
public:
    static inline Instance<QuestHandler> Instance;

    void OnBackPressed();
    void GotoAchievement(const Achievement& achievement);
    void GotoQuest(const DailyTask& task);
    /// Each tab can be pressed only while its page is hidden.
    void ResetData();
    void SetAchievementCount();

    void describe(Fields& fields) override;

private:
    void onEnable() override;

    void OnDailyTaskPressed();
    void OnAchievementPressed();
    void ClosePressed();
    void showPage(bool dailyTasks);

    Ref<Node> objMenuDailyTask, objMenuAchievement;
    Ref<Button> DailyTaskButton, AchievementButton;
    Ref<Node> AchievementCountObject;
    Ref<Label> AchivementcountText;
};

} // namespace game
