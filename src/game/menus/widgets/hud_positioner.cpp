#include "engine/input.h"
#include "engine/scene/fields.h"
#include "engine/world/camera.h"
#include "game/core/debug.h"
#include "game/prelude.h"

namespace game {

/// Pins objects to the edges of a perspective camera's view, whatever the screen's shape.
class HUDPositioner : public Component {
public:
    void describe(Fields& fields) override {
        SCENE_FIELDS(hudItems1);
        OPTIONAL_SCENE_FIELDS(hudCamera);
        SCENE_HANDLER(ResetPositions);
        SCENE_HANDLER(SavePositions);
    }

private:
    enum class AnchorPoint { UpperLeft, UpperCenter, UpperRight, LowerLeft, LowerCenter, LowerRight };

    struct HUDItem {
        Ref<Node> hudItem;
        AnchorPoint anchor = AnchorPoint::UpperLeft;
        Vec3 offset{0};

        void describe(Fields& fields) {
            SCENE_FIELDS(hudItem, offset);
            fields.choice("anchor", anchor, "UpperLeft UpperCenter UpperRight LowerLeft LowerCenter LowerRight");
        }
    };

    void onStart() override { ResetPositions(); }

    void ResetPositions() {
        if (hasCamera())
            for (const HUDItem& item : hudItems1)
                item.hudItem->setPosition(anchorOf(item) + item.offset);
    }

    void SavePositions() {
        if (hasCamera())
            for (HUDItem& item : hudItems1)
                item.offset = item.hudItem->position() - anchorOf(item);
    }

    bool hasCamera() const {
        if (!hudCamera)
            Debug::Log("NO HUD CAMERA ASSIGNED IN INSPECTOR");
        return bool(hudCamera);
    }

    /// On the edge of the view, at the item's own depth.
    Vec3 anchorOf(const HUDItem& item) const {
        constexpr int anchorsInARow = 3;
        const Node& eye = hudCamera->node();
        const float depth = glm::dot(item.hudItem->position() - eye.position(), eye.forward());
        const float halfHeight = depth * std::tan(hudCamera->fieldOfView * degreesToRadians / 2);
        const float halfWidth = halfHeight * screenSize().x / screenSize().y;
        const auto across = float(int(item.anchor) % anchorsInARow - 1);
        const float up = item.anchor <= AnchorPoint::UpperRight ? 1 : -1;
        return eye.position() + depth * eye.forward() + across * halfWidth * eye.right() + up * halfHeight * eye.up();
    }

    Ref<Camera> hudCamera;
    std::vector<HUDItem> hudItems1;
};

SCENE_COMPONENT(HUDPositioner);

} // namespace game
