/*
 * Lays out a pull from one `Pull` value: an arrow and a disc that belong to the striker, and two
 * sets of dots borrowed from the object pool. `point` sets positions and sizes, while `show`
 * colours and activates and draws the dots, so a full picture takes both calls. Dots are reused
 * from one draw to the next, and `hide` or disabling the component gives them back.
 */
#include "game/physics/aim_display.h"

#include "engine/scene/fields.h"
#include "engine/world/sprite.h"
#include "game/core/object_pooling.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/striker.h"

namespace game {
namespace {

/// The order of the templates in the scene's pool.
enum class Dot { miniCirclePrefeb, hintWhiteDotPrefeb };

constexpr Vec3 lyingFlat{90.0f, 0.0f, 0.0f};

/// The tail starts just outside the striker.
constexpr float tailGap = 0.09f;

// The hints start at this distance for a full pull, and shrink along their line.
constexpr float hintStart = 0.58f;
constexpr float hintSpacing = 0.052f;
constexpr float hintHeight = 0.11f;
constexpr float firstHintScale = 0.39f;
constexpr float lastHintScale = 0.17f;

// At a full pull.
constexpr float circleDots = 100.0f;
constexpr float circleMargin = 0.0035f;

// Returns dots from the end of the list. An entry is dropped even if the pool or the node no
// longer exists. `count` must not be negative, or the loop would go on past an empty list.
void trimDots(std::vector<Ref<Node>>& dots, int count) {
    for (; std::ssize(dots) > count; dots.pop_back())
        if (ObjectPooling::inst && dots.back())
            ObjectPooling::inst->destoryPooledObject(dots.back());
}

void resizeDots(std::vector<Ref<Node>>& dots, int count, Dot kind, Node* board) {
    trimDots(dots, count);
    while (std::ssize(dots) < count) {
        dots.push_back(ObjectPooling::inst->getPooledObject(static_cast<int>(kind)));
        dots.back()->setParent(board, false);
        dots.back()->setLocalEuler(lyingFlat);
    }
}

} // namespace

SCENE_COMPONENT(AimDisplay);

void AimDisplay::describe(Fields& fields) {
    SCENE_FIELDS(alphaBlackToScale, roatingArrowParentObject, roatingArrowHeadObject, roatingArrowTailObject);
    SCENE_FIELDS(arrowGradientColor);
}

// Without a pull the direction is zero and has no heading, so the angle is fixed at 0.
float AimDisplay::arrowAngle(const Pull& pull) {
    return pull.distance > 0.0f ? -headingOf(-pull.shotDirection) : 0.0f;
}

void AimDisplay::point(const Pull& pull) {
    // Both are children of the striker, which is scaled.
    const float distance = pull.distance / CustomRigidbody::nodeScale;
    Node& arrow = *roatingArrowParentObject;
    arrow.setLocalEuler({0.0f, arrowAngle(pull), 0.0f});
    arrow.setLocalPosition(atHeight(pull.shotDirection * distance, arrow.localPosition().y));
    // A pull of 0.5 gives a tail of 0.41; one shorter than the gap gives 0 instead of a negative
    // size.
    roatingArrowTailObject->size.x = std::max(pull.distance - tailGap, 0.0f);
    alphaBlackToScale->setLocalScale({distance, distance, 1.0f});
}

void AimDisplay::show(const Pull& pull, int aimLength) {
    const Color color = arrowGradientColor.at(pull.share);
    roatingArrowHeadObject->color = color;
    roatingArrowTailObject->color = color;
    roatingArrowParentObject->setActive(true);
    alphaBlackToScale->setActive(true);
    DrawdottedHints(pull, std::max(aimLength, 0));
    DrawMiniCircle(pull, color);
}

void AimDisplay::hide() {
    roatingArrowParentObject->setActive(false);
    alphaBlackToScale->setActive(false);
    removeAllMiniCircleObjects();
    removeDottedHints();
}

// The dots hang on the striker's parent, so they would stay on the board if they were not removed
// here.
void AimDisplay::onDisable() {
    removeAllMiniCircleObjects();
    removeDottedHints();
}

void AimDisplay::DrawdottedHints(const Pull& pull, int count) {
    resizeDots(dottedHints, count, Dot::hintWhiteDotPrefeb, node().parent());
    const Vec2 striker = onPlane(node().localPosition());
    for (int index = 0; index < count; ++index) {
        const float distance = pull.share * hintStart + static_cast<float>(index) * hintSpacing;
        Node& dot = *dottedHints[index];
        dot.setLocalPosition(atHeight(striker + pull.shotDirection * distance, hintHeight));
        // The fraction stays below 1, so the last dot is a little larger than `lastHintScale`:
        // four dots get 0.39, 0.335, 0.28 and 0.225. With no dots the division is not reached.
        dot.setLocalScale(lerp(firstHintScale, lastHintScale, static_cast<float>(index) / static_cast<float>(count)));
    }
}

void AimDisplay::DrawMiniCircle(const Pull& pull, Color color) {
    // Kept as a fraction so that the spacing changes smoothly with the pull. A share of 0.125
    // gives 12.5, hence 13 dots 28.8 degrees apart, and the last one at 345.6 stands closer to the
    // first. A share of zero gives no dots and no division.
    const float vertexCount = pull.share * circleDots;
    resizeDots(cricleObjects, static_cast<int>(std::ceil(vertexCount)), Dot::miniCirclePrefeb, node().parent());
    const Vec2 striker = onPlane(node().localPosition());
    const float radius = pull.distance + pull.share * circleMargin;
    for (int index = 0; index < std::ssize(cricleObjects); ++index) {
        const Vec2 direction = directionOf(360.0f / vertexCount * static_cast<float>(index));
        Node& dot = *cricleObjects[index];
        dot.setLocalPosition(atHeight(striker + direction * radius, Striker::STRIKER_ON_AIR_Y));
        dot.get<Sprite>()->color = color;
    }
}

void AimDisplay::removeAllMiniCircleObjects() {
    trimDots(cricleObjects, 0);
}

void AimDisplay::removeDottedHints() {
    trimDots(dottedHints, 0);
}

} // namespace game
