#include "game/progression/quests/progress_bar.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <algorithm>

namespace game {

SCENE_COMPONENT(ProgressBar);

void ProgressBar::describe(Fields& fields) {
    SCENE_FIELDS(BgBar, fillBar, currentValueText);
    OPTIONAL_SCENE_FIELDS(BarWidth);
}

void ProgressBar::SetCurrentWidth(int currentValue, int TargetValue) {
    const int shown = std::min(currentValue, TargetValue);
    currentValueText->setText(std::to_string(shown) + "/" + std::to_string(TargetValue));
    const float share = TargetValue > 0 ? std::max(0.0f, float(shown) / float(TargetValue)) : 1.0f;
    // Without a width of its own the bar follows its background's, which the layout may change.
    if (BarWidth > 0)
        fillBar->setSize({BarWidth * share, fillBar->size().y});
    else if (Ref<Image> fill = fillBar->get<Image>())
        fill->fillAmount = share;
}

} // namespace game
