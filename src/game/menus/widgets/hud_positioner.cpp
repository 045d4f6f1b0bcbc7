#include "engine/input.h"
#include "engine/scene/fields.h"
#include "engine/world/camera.h"
#include "game/core/debug.h"
#include "game/prelude.h"

namespace game {

enum class AnchorPoint { UpperLeft, UpperCenter, UpperRight, LowerLeft, LowerCenter, LowerRight };

struct HUDItem {
    void describe(Fields& fields) {
        SCENE_FIELDS(hudItem, offset);
        fields.choice("anchor", anchor, "UpperLeft UpperCenter UpperRight LowerLeft LowerCenter LowerRight");
    }

    Ref<Node> hudItem;
    AnchorPoint anchor = AnchorPoint::UpperLeft;
    Vec3 offset{0};
};

/// Pins world objects to the edges of a camera's view, whatever the screen's shape.
class HUDPositioner : public Component {
public:
    void describe(Fields& fields) override {
        SCENE_FIELDS(hudItems1);
        OPTIONAL_SCENE_FIELDS(hudCamera);
        SCENE_HANDLER(ResetPositions);
        SCENE_HANDLER(SavePositions);
    }

private:
    void onStart() override { ResetPositions(); }

    void ResetPositions() {
        if (!hasCamera())
            return;
        for (const HUDItem& item : hudItems1)
            item.hudItem->setPosition(anchorOf(item) + item.offset);
    }

    /// Takes each item's offset from where it is now.
    void SavePositions() {
        if (!hasCamera())
            return;
        for (HUDItem& item : hudItems1)
            item.offset = item.hudItem->position() - anchorOf(item);
    }

    bool hasCamera() const {
        if (!hudCamera)
            Debug::Log("NO HUD CAMERA ASSIGNED IN INSPECTOR");
        return bool(hudCamera);
    }

    /// The point on the view's edge that is as far in front of the camera as the item.
    Vec3 anchorOf(const HUDItem& item) const {
        constexpr int anchorsInARow = 3;
        const float x = 0.5f * float(int(item.anchor) % anchorsInARow);
        const float y = item.anchor <= AnchorPoint::UpperRight ? 1 : 0;
        const float depth = hudCamera->worldToScreen(item.hudItem->position()).z;
        return hudCamera->screenToWorld({Vec2(x, y) * screenSize(), depth});
    }

    Ref<engine::Camera> hudCamera;
    std::vector<HUDItem> hudItems1;
};

SCENE_COMPONENT(HUDPositioner);

} // namespace game
