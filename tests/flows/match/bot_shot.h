#pragma once

#include "app/driver/match_play.h"
#include "game/ai/carrom_ai.h"
#include "game/core/global_info.h"
#include "game/match/game_manager.h"
#include "game/online/bots_helper.h"

namespace game {

/// Plays this turn with the pointer, like a middling online bot, whatever the computer's difficulty.
inline void shootLikeABot(app::Driver& driver) {
    GameManager& match = *GameManager::inst;
    match.getBotsHelper().aiDifficuilityLevel = 2;
    const PieceColor target = GlobalInfo::inst->getUserInfo(match.whichUserIdHasTurn)->targetPieceId;
    const auto shot = match.carromAI->completeAIBot(target);
    app::shoot(driver, shot ? app::flickFor(shot->strikerPosition, shot->fource) : app::Flick{.power = 0.2f});
}

} // namespace game
