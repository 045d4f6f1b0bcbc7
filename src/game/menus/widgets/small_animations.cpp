#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game {

/// Spins its node about the upright axis.
class Rotate : public Component {
    void onStart() override { angle = node().euler(); }
    void onFrame() override {
        constexpr float degreesPerSecond = 100;
        angle.y += degreesPerSecond * frameTime().delta;
        node().setEuler(angle);
    }

    Vec3 angle{0};
};

/// Blinks between two pictures.
class ChangeSpriteAnimation : public Component {
public:
    void describe(Fields& fields) override {
        SCENE_FIELDS(changeImage, changeSprites, firstChangeTime, secondChangeTime);
    }

private:
    void onEnable() override { startTask(blink()); }

    Task blink() {
        for (;;) {
            co_await seconds(firstChangeTime);
            changeImage->picture = changeSprites[0];
            co_await seconds(secondChangeTime);
            changeImage->picture = changeSprites[1];
        }
    }

    Ref<Image> changeImage;
    std::array<Picture, 2> changeSprites;
    float firstChangeTime = 0.2f;
    float secondChangeTime = 0.2f;
};

SCENE_COMPONENT(Rotate);
SCENE_COMPONENT(ChangeSpriteAnimation);

} // namespace game
