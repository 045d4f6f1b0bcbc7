#include "engine/animation/animator.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "game/prelude.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>

namespace game {

/// How many whole turns a turning decoration makes each time it is shown, before it rests where it began.
constexpr int turnsOnAScreen = 3;
/// Rays that turn slowly make one.
constexpr int slowTurnsOnAScreen = 1;

/// Turns its target by fixed angles each frame, however long the frame, for one whole turn of its fastest axis.
class LocalRotate : public Component {
public:
    void describe(Fields& fields) override { SCENE_FIELDS(target, xAngle, yAngle, zAngle); }

private:
    void onCreate() override { start = target->localEuler(); }
    void onEnable() override {
        target->setLocalEuler(start);
        turned = 0;
    }
    void onFrame() override {
        const float step = std::max({std::abs(xAngle), std::abs(yAngle), std::abs(zAngle)});
        if (step == 0 || turned >= 360 * slowTurnsOnAScreen)
            return;
        turned += step;
        if (turned >= 360 * slowTurnsOnAScreen)
            target->setLocalEuler(start);
        else
            target->rotate({xAngle, yAngle, zAngle});
    }

    Ref<Node> target;
    float xAngle = 0, yAngle = 0, zAngle = 0;
    Vec3 start{0};
    float turned = 0;
};

/// Spins its node about the upright axis a few times each time it is shown.
class Rotate : public Component {
    void onCreate() override { angle = node().euler(); }
    void onEnable() override { turned = 0; }
    void onFrame() override {
        constexpr float degreesPerSecond = 100;
        if (turned >= 360 * turnsOnAScreen)
            return;
        const float step = degreesPerSecond * frameTime().delta;
        turned += step;
        node().setEuler(angle + Vec3(0, std::min(turned, 360.f * turnsOnAScreen), 0));
    }

    Vec3 angle{0};
    float turned = 0;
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
            requestFrame();
            co_await seconds(secondChangeTime);
            changeImage->picture = changeSprites[1];
            requestFrame();
        }
    }

    Ref<Image> changeImage;
    std::array<Picture, 2> changeSprites;
    float firstChangeTime = 0.2f;
    float secondChangeTime = 0.2f;
};

/// Plays one of its animator's clips "State0" and "State1" each time it is shown.
class SponsorAdsHandler : public Component {
public:
    void describe(Fields& fields) override { SCENE_FIELDS(animator); }

private:
    void onEnable() override { animator->play("State" + std::to_string(platform::random().range(0, 2))); }

    Ref<Animator> animator;
};

/// Passes on the event of an animation in which a chest or gift appears.
class AnimationEventHandler : public Component {
public:
    void describe(Fields& fields) override {
        SCENE_FIELDS(OnChestAppearComplete);
        SCENE_HANDLER(chestAppearComplete);
    }

private:
    void chestAppearComplete() { OnChestAppearComplete.emit(); }

    Signal<> OnChestAppearComplete;
};

SCENE_COMPONENT(AnimationEventHandler);
SCENE_COMPONENT(LocalRotate);
SCENE_COMPONENT(Rotate);
SCENE_COMPONENT(ChangeSpriteAnimation);
SCENE_COMPONENT(SponsorAdsHandler);

} // namespace game
