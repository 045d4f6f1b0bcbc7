#pragma once

#include "game/progression/quests/progress_banner.h"

namespace game {

class DailyTask;

/// The banner of a daily task that has reached its target.
class QuestProgressScript : public ProgressBanner {
public:
    static inline Instance<QuestProgressScript> Instance;

    void ShowPopUp(const DailyTask& task);

    void describe(Fields& fields) override;

private:
    void onEnable() override { Instance = this; }
    void close() override;
    void released() override;
    void OnQuestClick();

    Ref<Label> taskProgressText, targetText;
    const DailyTask* temptask = nullptr;
};

} // namespace game
