#include "engine/input.h"
#include "engine/scene/fields.h"
#include "game/core/splash_loader.h"

namespace game {

/// Shrinks its node, and further on a wide screen.
class HandleUIScaling : public Component {
public:
    void describe(Fields& fields) override { SCENE_FIELDS(scale); }

private:
    void onEnable() override {
        constexpr float wideAspect = 0.6f;
        node().setLocalScale(screenSize().x >= wideAspect * screenSize().y ? scale : 0.9f);
    }

    float scale = 0.75f;
};

/// Shrinks its node on a tablet.
class HandleUiScaling : public Component {
public:
    void describe(Fields& fields) override { SCENE_FIELDS(scale); }

private:
    void onEnable() override {
        const bool isTablet = SplashLoader::aspectRatio == "3:4" || SplashLoader::aspectRatio == "2:3";
        node().setLocalScale(isTablet ? scale : 1);
    }

    float scale = 0.9f;
};

/// Shrinks its node a little on an upright screen.
class UIScaler : public Component {
    void onEnable() override {
        if (screenSize().x < screenSize().y)
            node().setLocalScale(0.95f);
    }
};

SCENE_COMPONENT(HandleUIScaling);
SCENE_COMPONENT(HandleUiScaling);
SCENE_COMPONENT(UIScaler);

} // namespace game
