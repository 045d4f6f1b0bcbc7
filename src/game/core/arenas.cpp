/*
 * Fills the arena lists from one data table and finds an arena's row by its number.
 */
#include "game/core/arenas.h"

#include "game/core/data_table.h"
#include "game/core/lookup.h"

namespace game {
namespace {

using platform::Json;

Arenas::LobbyInfo readArena(const Json& row) {
    return {.name = row["name"].asString(),
            .entryFees = row["entryFee"].asInt(),
            .prizeValue = row["prize"].asInt(),
            .loseXPs = row["loseXp"].asInt(),
            .winXPs = row["winXp"].asInt(),
            .difficultyMode = toDifficulty(row["difficulty"].asInt()),
            .boardNumber = row["board"].asInt()};
}

// The row names no difficulty of its own: its place in the table decides which one it rewards.
Arenas::ComputerModeWinRewards readComputerReward(const Json& row) {
    return {.coinReward = row["coins"].asInt(), .winXp = row["winXp"].asInt(), .loseXp = row["loseXp"].asInt()};
}

} // namespace

// Another load replaces the lists, so a reference from arena() must not be kept across it. Figures
// and pictures are read from the same rows, which keeps both lists in the table's order.
void Arenas::load() {
    const Json arenas = loadDataTable("arenas");
    lobbyData = readRows(arenas["arenas"], readArena);
    lobbyImagesSprites = readRows(arenas["arenas"], [](const Json& row) { return Picture(row["picture"].asString()); });
    ratioOfLobbySelection = arenas["ratioOfLobbySelection"].asInt();
    computerModeWinRewards = readRows(arenas["computerRewards"], readComputerReward);
}

const Arenas::LobbyInfo& Arenas::arena(int number) const {
    return entryOrFirst(lobbyData, number);
}

} // namespace game
