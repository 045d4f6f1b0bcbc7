#pragma once

#include "game/prelude.h"

namespace game {

/// What a pull looks like: the arrow, the dotted line ahead of it, the dark disc and the ring of dots around it.
class AimDisplay : public Component {
public:
    struct Pull {
        /// A unit vector on the board, or zero.
        Vec2 shotDirection;
        float distance;
        /// Of the longest pull.
        float share;
    };

    /// Lays out the arrow and the dark disc without showing them.
    void point(const Pull& pull);
    void show(const Pull& pull, int aimLength);
    void hide();

    const Node& arrow() const { return *roatingArrowParentObject; }
    /// Degrees about the vertical axis.
    static float arrowAngle(const Pull& pull);

    void describe(Fields& fields) override;

private:
    void onDisable() override;
    void DrawdottedHints(const Pull& pull, int count);
    void DrawMiniCircle(const Pull& pull, Color color);
    void removeDottedHints();
    void removeAllMiniCircleObjects();

    Ref<Node> alphaBlackToScale;
    Ref<Node> roatingArrowParentObject;
    Ref<Sprite> roatingArrowHeadObject;
    Ref<Sprite> roatingArrowTailObject;
    Gradient arrowGradientColor;

    std::vector<Ref<Node>> cricleObjects;
    std::vector<Ref<Node>> dottedHints;
};

} // namespace game
