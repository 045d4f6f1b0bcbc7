/*
 * Draws the predicted course of the shot being aimed as lines and rings just above the discs.
 * applyChalk takes a snapshot of the board, packs the striker's place, velocity, radius, mass and
 * friction into a launch, and passes the computed drawing on to show. The drawing's slots pair up
 * by index with the scene's lines and rings, and show goes through all of them on each call, so no
 * stroke of an earlier aim stays visible. Hiding everything is therefore just showing an empty
 * drawing.
 */
#include "game/physics/chalk_projection.h"

#include "engine/scene/fields.h"
#include "engine/world/line.h"
#include "engine/world/sprite.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/shot_prediction.h"
#include "game/physics/striker.h"

namespace game {
namespace {

/// Just above the discs.
constexpr float fixedYForLineRendere = Striker::STRIKER_ON_BOARD + 0.04f;

// `places` must be at least as long as `rings`, because the loop runs over the rings. A ring
// without a place is switched off and keeps its old position.
void setAlphaToSpriteRenderer(std::span<const Ref<Sprite>> rings, std::span<const std::optional<Vec2>> places,
                              Color color, float alpha) {
    for (std::size_t index = 0; index < rings.size(); ++index) {
        rings[index]->setActive(places[index].has_value());
        rings[index]->color = color.withAlpha(alpha);
        if (places[index])
            rings[index]->node().setLocalPosition(atHeight(*places[index], fixedYForLineRendere));
    }
}

} // namespace

SCENE_COMPONENT(ChalkProjection);

void ChalkProjection::describe(Fields& fields) {
    SCENE_FIELDS(useChalk, lines, strikerRings, pieceRings, strikerColor, gotiColor, alpha, alphaEndColor);
}

void ChalkProjection::applyChalk(const Striker& striker) {
    const CustomPhysicsManager& physics = *CustomPhysicsManager::inst;
    const CustomRigidbody& body = *striker.rigidBody;
    const Launch launch{onPlane(body.position()), onPlane(striker.getVelocity()), body.radious, body.mass,
                        body.friction};
    // The view must be refilled before the next line, which reads it both to calculate and to
    // draw.
    physics.view(board);
    show(drawBoosters(board, launch, calculateBoosters(board, launch, physics.motionRules())));
}

void ChalkProjection::disableAllObjects() {
    show({});
}

void ChalkProjection::show(const BoosterDrawing& drawing) {
    for (std::size_t index = 0; index < lines.size(); ++index) {
        Line& line = *lines[index];
        const auto& stroke = drawing.lines[index];
        line.setActive(stroke.has_value());
        if (!stroke)
            continue;
        const Color color = stroke->owner == BoosterDrawing::Owner::Striker ? strikerColor : gotiColor;
        line.points = {atHeight(stroke->from, fixedYForLineRendere), atHeight(stroke->to, fixedYForLineRendere)};
        line.startColor = color.withAlpha(alpha);
        // With the default values a shortened stroke fades from 0.7 to 0, and any other stays at
        // 0.7 along its whole length.
        line.endColor = color.withAlpha(stroke->shorterLine ? alphaEndColor : alpha);
    }
    setAlphaToSpriteRenderer(strikerRings, drawing.strikerRings, strikerColor, alpha);
    setAlphaToSpriteRenderer(pieceRings, drawing.pieceRings, gotiColor, alpha);
}

} // namespace game
