/*
 * Spoils a computed shot so that the computer and the bots can miss. Both entry points draw a
 * side, may add a blunder, and then turn the force by the deflection gathered so far. That
 * deflection is the caller's variable, held by reference, so an error made in one shot carries
 * into the next until the caller resets it. A blunder enlarges it and also changes the strength of
 * the shot.
 */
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
constexpr std::array easyBlunderChance{100, 90, 80, 75, 70, 50, 75, 50, 50};
constexpr float mostMediumDrift = 1.5f;

constexpr int flawlessBotLevel = 5;
constexpr int tutorialBotBlunderChance = 70;
constexpr int weakestBotBlunderChance = 50;
constexpr int botBlunderChance = 30;

} // namespace

Vec3 deflectFource(Vec3 fource, float angleToRotate) {
    return atHeight(directionOf(headingOf(onPlane(fource)) - angleToRotate) * lengthOf(fource), fource.y);
}

Vec3 ShotErrors::ofComputer(Vec3 force, Difficulty difficulty) {
    constexpr Blunder easyBlunder{3.0f, 10.0f, -30.0f, 50.0f};
    const float sign = drawSign();
    if (difficulty == Difficulty::EAZY_DIFFICULTY_MODE) {
        const int draw = random.range(0, 100);
        // The chances repeat every nine games: with 10 easy games played the index is 10 % 9 = 1,
        // so the chance is 90.
        const int chance = easyBlunderChance[static_cast<std::size_t>(easyGamesPlayed) % easyBlunderChance.size()];
        if (isPlayEazyShot() && draw < chance)
            force = commit(easyBlunder, force);
    }
    force = deflectFource(force, sign * deflection);
    // Added after the turn, so this drift bends only the shots that follow.
    if (difficulty == Difficulty::MEDIUM_DIFFICULTY_MODE)
        deflection += random.range(0.0f, mostMediumDrift);
    return force;
}

Vec3 ShotErrors::ofBot(Vec3 force, int level, bool isBotTutorialOver) {
    constexpr Blunder botBlunder{1.0f, 3.5f, -15.0f, 30.0f};
    const float sign = drawSign();
    // This level makes no blunder of its own, yet a deflection already gathered still turns its
    // shot.
    if (level != flawlessBotLevel) {
        const int draw = random.range(0, 100);
        const bool blunders = isBotTutorialOver ? draw < (level == 0 ? weakestBotBlunderChance : botBlunderChance)
                                                : isPlayEazyShot() && draw < tutorialBotBlunderChance;
        if (blunders)
            force = commit(botBlunder, force);
    }
    return deflectFource(force, sign * deflection);
}

/// The player has black, and the computer goes easy while the player is not ahead.
bool ShotErrors::isPlayEazyShot() {
    const int leeway = random.range(0, 2);
    // With 4 black, 5 white and a leeway of 1, the test passes once an easy game has been played
    // but fails before that.
    const int black = board.count(PieceColor::BLACK_PIECE_ID) + (easyGamesPlayed != 0 ? leeway : 0);
    return black >= board.count(PieceColor::WHITE_PIECE_ID);
}

float ShotErrors::drawSign() {
    return random.range(0, 2) == 1 ? 1.0f : -1.0f;
}

Vec3 ShotErrors::commit(const Blunder& blunder, Vec3 force) {
    deflection += random.range(blunder.leastDegrees, blunder.mostDegrees);
    // A loss of 50 halves the force; a loss of -30 multiplies it by 1.3.
    return force * (1.0f - random.range(blunder.leastLoss, blunder.mostLoss) / 100.0f);
}

} // namespace game
