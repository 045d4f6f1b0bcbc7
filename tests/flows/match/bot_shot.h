#pragma once

#include "app/driver/match_play.h"
#include "game/ai/carrom_ai.h"
#include "game/core/match_seats.h"
#include "game/core/match_status.h"
#include "game/match/facets/match_board.h"
#include "game/match/facets/online_turns.h"
#include "game/online/bots_helper.h"

namespace game {

/// Plays this turn with the pointer, like a middling online bot, whatever the computer's difficulty.
inline void shootLikeABot(app::Driver& driver) {
    MatchOnlineTurns::instance->getBotsHelper().aiDifficuilityLevel = 2;
    const PieceColor target =
        MatchSeats::current().getUserInfo(MatchStatus::instance->whichUserIdHasTurn)->targetPieceId;
    const auto shot = MatchBoard::instance->computerPlayer().completeAIBot(target);
    app::shoot(driver, shot ? app::flickFor(shot->strikerPosition, shot->fource) : app::Flick{.power = 0.2f});
}

} // namespace game
