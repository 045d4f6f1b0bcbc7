// Pays the player, saves, and reports to the analytics with the balances that result.
#pragma once

#include "game/prelude.h"

#include <string_view>

namespace game::income {

enum class Currency { Coins, Gems };

void earn(Currency currency, int amount, std::string_view source);
void buy(Currency currency, int amount);
void buyBoosters(int count);

/// Sends icons from a node of the menu to the currency's counter.
void flyToCounter(Currency currency, int amount, const Node& from);

} // namespace game::income
