/*
 * Gives a piece its id, its scoring colour and its face. Ids come from a counter in ShotTally that
 * the whole match shares, and setId copies them to the body on the same node, so physics and rules
 * refer to a disc by the same number. The face follows actualColorId, while scoring starts from
 * pieceColorIdIntial. For a piece other than the queen, puckPicture must be set before dress is
 * called.
 */
#include "game/physics/piece_id_generator.h"

#include "engine/scene/fields.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/shot_tally.h"

namespace game {

SCENE_COMPONENT(PieceIdGenerator);

void PieceIdGenerator::describe(Fields& fields) {
    constexpr std::string_view colorNames = "black white queen both special bomb forbidden";
    fields.choice("pieceColorIdIntial", pieceColorIdIntial, colorNames);
    fields.choice("actualColorId", actualColorId, colorNames);
    SCENE_FIELDS(movingImage);
}

void PieceIdGenerator::customStartNew() {
    ShotTally& match = *ShotTally::instance;
    // Every penalty piece draws a new id, so a long match can count up to the striker's.
    if (match.pieceIdGenerator == strikerId)
        ++match.pieceIdGenerator;
    setId(match.pieceIdGenerator++);
    // The first queen to draw an id is recorded, and a later one leaves that record alone.
    if (actualColorId == UsersInfo::RED_PIECE_ID && match.redPieceId == noDisc)
        match.redPieceId = id;
}

void PieceIdGenerator::setId(int newId) {
    id = newId;
    node().get<CustomRigidbody>()->idSimulated = newId;
}

// A white piece counts as both colours in free style but as white in other play types outside
// challenges. The queen stays red throughout.
PieceColor PieceIdGenerator::getPieceColorId() const {
    const PlayType type = MatchKind::current().getPlayType();
    const bool anyColorScores = type == PlayType::FREESTYLE_TYPE || type == PlayType::CHALLANGES_TYPE;
    return anyColorScores && pieceColorIdIntial != UsersInfo::RED_PIECE_ID ? UsersInfo::BOTH_PIECE_ID
                                                                           : pieceColorIdIntial;
}

// The queen keeps the picture it has. In free style there is no target colour to go by, so black
// takes this device's own set and the rest the opponent's.
void PieceIdGenerator::dress() {
    if (actualColorId == UsersInfo::RED_PIECE_ID)
        return;
    MatchSeats& seats = MatchSeats::current();
    const PieceColor own = MatchKind::current().getPlayType() == PlayType::FREESTYLE_TYPE
                               ? UsersInfo::BLACK_PIECE_ID
                               : seats.getMyUserInfo()->targetPieceId;
    node().get<CustomRigidbody>()->setPicture(puckPicture(actualColorId, actualColorId == own));
}

void PieceIdGenerator::showHighlight(bool shown) {
    movingImage->setActive(shown);
}

} // namespace game
