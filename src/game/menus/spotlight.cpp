#include "engine/scene/fields.h"
#include "engine/ui/layout.h"
#include "game/prelude.h"

namespace game {

/// A help overlay that points at a control of the screen below. It keeps `focus` and `hole` on the first shown node
/// that carries `targetTag`, and the hint beside it; while there is no such node they stay where they were authored.
class Spotlight : public Component {
public:
    void describe(Fields& fields) override { SCENE_FIELDS(targetTag, focus, hole, hint, hintBelow); }

private:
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
    }

    std::string targetTag;
    Ref<Node> focus;
    Ref<Node> hole;
    Ref<Node> hint;
    bool hintBelow = false; ///< Otherwise only where it has no room above.
    Ref<Node> target;
};

SCENE_COMPONENT(Spotlight);

} // namespace game
