#include "game/ai/shot_errors.h"

#include "platform/random.h"

#include <array>

namespace game {

struct ShotErrors::Blunder {
    float leastDegrees;
    float mostDegrees;
    /// Percentages of the force; a negative loss overshoots.
    float leastLoss;
    float mostLoss;
};

namespace {

/// The chance of a blunder in percent, over a cycle of easy games.
constexpr std::array kEasyBlunderChance{100, 90, 80, 75, 70, 50, 75, 50, 50};
constexpr float kMostMediumDrift = 1.5f;

constexpr int kFlawlessBotLevel = 5;
constexpr int kTutorialBotBlunderChance = 70;
constexpr int kWeakestBotBlunderChance = 50;
constexpr int kBotBlunderChance = 30;

} // namespace

Vec3 deflectFource(Vec3 fource, float angleToRotate) {
    return atHeight(directionOf(headingOf(onPlane(fource)) - angleToRotate) * lengthOf(fource), fource.y);
}

Vec3 ShotErrors::ofComputer(Vec3 force, Difficulty difficulty) {
    constexpr Blunder kEasyBlunder{3.0f, 10.0f, -30.0f, 50.0f};
    const float sign = drawSign();
    if (difficulty == Difficulty::EAZY_DIFFICULTY_MODE) {
        const int draw = random.range(0, 100);
        const int chance = kEasyBlunderChance[static_cast<std::size_t>(easyGamesPlayed) % kEasyBlunderChance.size()];
        if (isPlayEazyShot() && draw < chance)
            force = commit(kEasyBlunder, force);
    }
    force = deflectFource(force, sign * deflection);
    if (difficulty == Difficulty::MEDIUM_DIFFICULTY_MODE)
        deflection += random.range(0.0f, kMostMediumDrift);
    return force;
}

Vec3 ShotErrors::ofBot(Vec3 force, int level, bool isBotTutorialOver) {
    constexpr Blunder kBotBlunder{1.0f, 3.5f, -15.0f, 30.0f};
    const float sign = drawSign();
    if (level != kFlawlessBotLevel) {
        const int draw = random.range(0, 100);
        const bool blunders = isBotTutorialOver ? draw < (level == 0 ? kWeakestBotBlunderChance : kBotBlunderChance)
                                                : isPlayEazyShot() && draw < kTutorialBotBlunderChance;
        if (blunders)
            force = commit(kBotBlunder, force);
    }
    return deflectFource(force, sign * deflection);
}

/// The player has black, and the computer goes easy while the player is not ahead.
bool ShotErrors::isPlayEazyShot() {
    const int leeway = random.range(0, 2);
    const int black = board.count(PieceColor::BLACK_PIECE_ID) + (easyGamesPlayed != 0 ? leeway : 0);
    return black >= board.count(PieceColor::WHITE_PIECE_ID);
}

float ShotErrors::drawSign() {
    return random.range(0, 2) == 1 ? 1.0f : -1.0f;
}

Vec3 ShotErrors::commit(const Blunder& blunder, Vec3 force) {
    deflection += random.range(blunder.leastDegrees, blunder.mostDegrees);
    return force * (1.0f - random.range(blunder.leastLoss, blunder.mostLoss) / 100.0f);
}

} // namespace game
