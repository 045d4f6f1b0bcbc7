#include "engine/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/scroll_view.h"
#include "game/prelude.h"

namespace game {

/// Snaps a sideways scroll view to one stop for each child of this node, and enlarges the child at the stop.
class ScroorlView : public Component {
public:
    void describe(Fields& fields) override { SCENE_FIELDS(scrollbar); }

private:
    void onFrame() override {
        constexpr float easing = 0.1f;
        const int lastStop = node().childCount() - 1;
        if (lastStop < 1)
            return;
        const float now = scrollbar->normalizedPosition().x;
        if (input().pointerHeld)
            scrollpos = now;
        const int stop = roundToInt(clamp01(scrollpos) * float(lastStop));
        if (!input().pointerHeld)
            scrollbar->setHorizontalPosition(engine::lerp(now, float(stop) / float(lastStop), easing));
        for (int i = 0; i <= lastStop; ++i) {
            Node& child = node().child(i);
            child.setLocalScale(engine::lerp(child.localScale().x, i == stop ? 1 : 0.8f, easing));
        }
    }

    Ref<ScrollView> scrollbar;
    float scrollpos = 0;
};

SCENE_COMPONENT(ScroorlView);

} // namespace game
