#include "engine/scene/fields.h"
#include "engine/ui/layout.h"
#include "game/prelude.h"

namespace game {

/// A help overlay that points at a control of the screen below. It keeps `focus` and `hole` on the first shown node
/// that carries `targetTag`, and the hint beside it; while there is no such node they stay where they were authored.
/// The hand at the focus's corner moves inwards as far as it takes to stay whole on the screen.
class Spotlight : public Component {
public:
    void describe(Fields& fields) override {
        SCENE_FIELDS(targetTag, focus, hole, hint, hintBelow);
        OPTIONAL_SCENE_FIELDS(hand);
    }

private:
    void onCreate() override {
        if (hand)
            handPlace = hand->anchoredPosition();
    }
    void onEnable() override { follow(); }
    void onLateFrame() override { follow(); }

    void follow() {
        constexpr float margin = 10;
        constexpr float roomForHand = 130;
        if (!target || !target->isShown()) {
            const std::vector<Node*> tagged = findNodesWithTag(targetTag);
            target = tagged.empty() ? nullptr : tagged.front();
        }
        updateLayout();
        if (target) {
            focus->setSize(target->size() * Vec2(target->worldScale()) + 2 * margin);
            focus->setPosition(target->toWorld({target->rect().center(), 0}));
        }
        hole->setSize(focus->size());
        hole->setPosition(focus->position());

        const float focusY = node().toLocal(focus->position()).y;
        const float clearance = (focus->size().y + hint->size().y) / 2;
        const bool isAbove = !hintBelow && focusY + clearance + hint->size().y < node().rect().max.y;
        hint->setAnchoredPosition({0, isAbove ? focusY + clearance + 4 * margin : focusY - clearance - roomForHand});
        keepHandOnScreen(margin);
    }

    void keepHandOnScreen(float margin) {
        if (!hand)
            return;
        // Where its centre would be at the authored place, worked out without moving it there, which would mark the
        // picture as changed in every frame.
        const Node& parent = *hand->parent();
        const Vec3 toAuthored = parent.toWorld(Vec3(handPlace - hand->anchoredPosition(), 0)) - parent.toWorld(Vec3(0));
        const Rect screen = node().rect();
        const Vec2 centre = node().toLocal(hand->position() + toAuthored);
        // At its full size, so that its pulse does not move it.
        const Vec2 half = hand->size() / 2.f + margin;
        const Vec2 beyondHigh = glm::max(centre + half - screen.max, Vec2(0));
        const Vec2 beyondLow = glm::max(screen.min - (centre - half), Vec2(0));
        hand->setAnchoredPosition(handPlace + beyondLow - beyondHigh);
    }

    std::string targetTag;
    Ref<Node> focus;
    Ref<Node> hole;
    Ref<Node> hint;
    bool hintBelow = false; ///< Otherwise only where it has no room above.
    Ref<Node> hand;
    Vec2 handPlace{0}; ///< as authored
    Ref<Node> target;
};

SCENE_COMPONENT(Spotlight);

} // namespace game
