// The made-up players behind bots.
#pragma once

#include "game/match/player_card.h"

#include <string>

namespace game {

/// An index into the list of flags; mostly the home country's.
int getRandomCountry();
std::string getRandomName(int country);

/// Fills in everything about a card's player, record included. What describes the room is left to the caller.
StrikerData drawBotCard(bool useNewRotation, float rotation);

} // namespace game
