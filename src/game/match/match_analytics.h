#pragma once

#include <string_view>

// The analytics events of a match, each with the player's present day, balances and level.

namespace game::match {

/// Also counts the match in the player's statistics.
void reportStart();
void reportEnd(bool won);
/// Once the rewards are paid. Also counts the result in the player's statistics.
void reportResult(bool won);
void reportTutorialStep(int step);
void reportChallengeRetry();

// Each does nothing while there is no current event.
void reportRotatingBoardWin();
void reportEventLevelWin();
void reportEventLevelLoss();

void reportCoinsSource(int amount, std::string_view source);
void reportCoinsSink(int amount, std::string_view source);
void reportGemsSource(int amount, std::string_view source);
void reportGemsSink(int amount, std::string_view source);

} // namespace game::match
