/*
 * A layout's marker swaps itself for a real piece when it starts, made through the board's
 * computer player, while LevelInfo only holds values read from the scene.
 */
#include "game/events/match/level_piece.h"

#include "engine/scene/fields.h"
#include "game/ai/carrom_ai.h"
#include "game/match/facets/match_board.h"
#include "game/match/rules/free_spot.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/piece_id_generator.h"

namespace game {

SCENE_COMPONENT(LevelPiece);
SCENE_COMPONENT(LevelInfo);

void LevelPiece::describe(Fields& fields) {
    fields.choice("color", color, "black white red");
}

void LevelPiece::onStart() {
    const Vec3 at = node().position();
    // Only x and z come from the marker, so its height in the layout does not matter.
    const Vec3 spot{at.x, rules::restingPieceHeight, at.z};
    if (const Ref<Node> piece = MatchBoard::instance->computerPlayer().InstantiatePiece(color, spot)) {
        piece->get<CustomRigidbody>()->initialPosition = spot;
        piece->get<PieceIdGenerator>()->dress();
    }
    // The marker goes even if no piece was made.
    node().destroy();
}

void LevelInfo::describe(Fields& fields) {
    SCENE_FIELDS(totalStrikes, totalPicesToTake);
    OPTIONAL_SCENE_FIELDS(firstStar, secondStar, thirdStar);
}

} // namespace game
