/*
 * Gives the driver its commands for a match: starting one, reading the board and shooting. Each
 * command is a constant that pairs its usage text with a lambda; the lambda checks its arguments
 * before it changes anything and leaves the work to the functions of match_play. A match has to be
 * started before the board can be read, and both shooting commands throw while this device may not
 * shoot.
 */
#include "app/driver/commands.h"
#include "app/driver/match_play.h"
#include "game/ai/carrom_ai.h"
#include "game/core/match_kind.h"
#include "game/events/challenges_handler.h"
#include "game/events/match/challenges_heart_hand_controller.h"
#include "game/match/game_manager.h"
#include "game/physics/challenge_shot.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/piece_id_generator.h"

namespace app {
namespace {

using namespace game;
using platform::Json;

/// The enumerator with that number, up to `last`.
template <class Enum>
Enum choice(const Arguments& arguments, std::size_t index, Enum last) {
    const float number = arguments.number(index);
    // The range is checked before the cast, because casting a float that does not fit an int is
    // undefined. With a `last` of 3, the numbers 0 to 3 pass, while -1, 4 and 2.5 are rejected; a
    // NaN fails the comparison with its floor.
    if (number < 0 || number > static_cast<float>(last) || number != std::floor(number))
        arguments.reject();
    return static_cast<Enum>(static_cast<int>(number));
}

const char* colourName(PieceColor color) {
    switch (color) {
    case PieceColor::BLACK_PIECE_ID: return "black";
    case PieceColor::WHITE_PIECE_ID: return "white";
    case PieceColor::RED_PIECE_ID: return "red";
    case PieceColor::EVENT_CHALLANGE_SPECIAL_PUCK: return "special";
    case PieceColor::EVENT_CHALLANGE_BOMB_PUCK: return "bomb";
    case PieceColor::EVENT_CHALLANGE_DO_NOT_TAKE_PUCK: return "forbidden";
    default: return "other";
    }
}

void listDisc(Json& answer, const Node& disc, const char* colour) {
    const CustomRigidbody& body = *disc.get<CustomRigidbody>();
    // Discs that are disabled or hidden are left out, so the list can be shorter than the match's
    // pieces. The body is dereferenced before this test, so a hidden disc needs one too.
    if (!body.isEnable || !disc.isShown())
        return;
    answer.edit("discs").push(Json::object(
        {{"id", body.idSimulated}, {"colour", colour}, {"x", body.position().x}, {"z", body.position().z}}));
}

const Command matchCommand("match MODE TYPE DIFFICULTY", [](Driver& driver, const Arguments& arguments, Json&) {
    startMatch(driver, choice(arguments, 0, MatchMode::FOUR_PLAYER_WITH_SAME_DEVICE),
               choice(arguments, 1, PlayType::FREESTYLE_TYPE), choice(arguments, 2, Difficulty::HARD_DIFFICULTY_MODE));
});

const Command challengeCommand("challenge LEVEL", [](Driver& driver, const Arguments& arguments, Json&) {
    const float number = arguments.number(0);
    const ChallengesHandler& levels = *ChallengesHandler::instance;
    if (number < 1 || number > static_cast<float>(levels.levelCount()) || number != std::floor(number))
        arguments.reject();
    // Levels count from 1 for the caller and from 0 in the game: `challenge 5` stores 4, and
    // `board` adds the 1 back. The index is set before startMatch, which already runs frames of
    // the new scene.
    ChallengeShot::current().currentChallangeIndex = static_cast<int>(number) - 1;
    startMatch(driver, MatchMode::TWO_PLAYER_WITH_AI, PlayType::CHALLANGES_TYPE, Difficulty::EAZY_DIFFICULTY_MODE);
});

const Command boardCommand("board", [](Driver&, const Arguments&, Json& answer) {
    if (!GameManager::inst)
        throw DriverError("no match is running");
    const GameManager& match = *GameManager::inst;
    answer.set("turn", match.whichUserIdHasTurn);
    // Narrower than having the turn: this is also false during a pause, a transition, a message or
    // the opening effect.
    answer.set("myTurn", canShoot());
    answer.set("over", match.isWinLoseOccured);
    answer.edit("scores").push(match.firstTeamScore);
    answer.edit("scores").push(match.secondTeamScore);
    if (MatchKind::current().getPlayType() == PlayType::CHALLANGES_TYPE) {
        answer.set("level", ChallengeShot::current().currentChallangeIndex + 1);
        answer.set("strikesLeft", match.currentStrike);
        answer.set("piecesNeeded", match.piecesStillNeeded());
        // Counts the entries that are set and carry a HeartPower, so a list of one heart, one
        // other power and one empty entry gives 1. Without a controller the answer is 0.
        answer.set("hearts",
                   static_cast<int>(ChallengesHeartHandController::instance
                                        ? std::ranges::count_if(
                                              ChallengesHeartHandController::instance->powers,
                                              [](const Ref<Node>& power) { return power && power->get<HeartPower>(); })
                                        : 0));
    }

    // Set to an empty array first, so that the answer has "discs" even when listDisc skips every
    // piece.
    answer.set("discs", Json::array());
    for (const Ref<Node>& piece : match.carromAI->allPieces)
        listDisc(answer, *piece, colourName(piece->get<PieceIdGenerator>()->actualColorId));
    if (match.strikerObject)
        listDisc(answer, *match.strikerObject, "striker");
    describeEventMatch(answer);
});

const Command shootCommand("shoot X DEGREES POWER", [](Driver& driver, const Arguments& arguments, Json&) {
    const Flick flick{arguments.number(0), arguments.number(1), arguments.number(2)};
    // Only the power has a range here; the position and the angle go on as they were given.
    if (flick.power < 0 || flick.power > 1)
        arguments.reject();
    shoot(driver, flick);
});

const Command botShotCommand("bot-shot", [](Driver& driver, const Arguments&, Json& answer) {
    // The answer uses the units of `shoot`, so its three numbers can be passed back to that
    // command.
    const Flick flick = shootLikeABot(driver);
    answer.set("x", flick.x);
    answer.set("degrees", flick.degrees);
    answer.set("power", flick.power);
});

} // namespace
} // namespace app
