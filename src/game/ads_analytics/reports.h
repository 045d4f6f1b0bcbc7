// The analytics events that many features raise.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

/// The steps of the tutorial and of the item help that have an event.
enum class TutorialEvent {
    Started = 0,
    Skipped = 2,
    Congratulated = 3,
    FirstMatchStarted = 4,
    FirstMatchLeft = 5,
    FirstMatchOver = 6,
    Won = 8,
    ItemsOpened = 9,
    PuckTaken = 10,
};

void reportTutorialEvent(TutorialEvent step);

// Call these once the balance has changed: they send it as it is now.
void reportCoinsSource(std::int64_t amount, std::string_view source);
void reportCoinsSink(std::int64_t amount, std::string_view source);
void reportGemsSource(std::int64_t amount, std::string_view source);
void reportGemsSink(std::int64_t amount, std::string_view source);

} // namespace game
