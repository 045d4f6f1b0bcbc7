/*
 * Builds the striker, puck and board lists from three JSON data tables and hands out their entries
 * by id. loadCatalogue turns each row into an item and gives it its position as its id, which the
 * lookups and the stored states index by. The tables set only the starting state: the lock derived
 * from "owned" gives way to the saved one when stored states are loaded afterwards. An unknown
 * type, unlock or currency name ends the load with an exception.
 */
#include "game/items/striker_store_data.h"

#include "game/core/data_table.h"
#include "game/core/lookup.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace game {
namespace {

using platform::Json;

// In the order of the enumerations' values.
constexpr std::array strikerTypeNames{"CLASSIC", "LIGHT", "HEAVY", "SUPER_LIGHT", "SUPER_HEAVY"};
constexpr std::array unlockTypeNames{"COINS", "GEMS", "VIDEO", "FREE", "IAP"};

template <typename Enum, typename Names>
Enum readEnum(const Json& value, const Names& names) {
    const auto found = std::ranges::find(names, value.asString());
    if (found == names.end())
        throw std::runtime_error("The item catalogue has an unknown kind: " + value.dump());
    // The position in the list becomes the value, so "HEAVY", third in strikerTypeNames, reads as
    // 2. A name added out of step with the enumeration would shift those after it.
    return static_cast<Enum>(found - names.begin());
}

/// All strikers share one upgrade table; each adds its own force and time, and has the weight of its type.
Strikers readStriker(const Json& row, const Json& table, int id) {
    const Picture face = row["picture"].asString();
    const auto readUpgrade = [&](const Json& upgrade) {
        // With an extraForce of 2, an upgrade row of force 5 gives this striker 7. The number of
        // rows in the shared table is also the highest level that a striker can be upgraded to.
        return UpgradeStrikerValue{.force = upgrade["force"].asInt() + row["extraForce"].asInt(),
                                   .time = upgrade["time"].asInt() + row["extraTime"].asInt(),
                                   .weight = table["weights"][row["type"].asString()].asFloat(),
                                   .upgradeValue = upgrade["price"].asInt(),
                                   .type = readEnum<unlockType>(upgrade["currency"], unlockTypeNames)};
    };
    return {.strikerID = id,
            .name = row["name"].asString(),
            .type = readEnum<StrikerType>(row["type"], strikerTypeNames),
            .XpLevel = row["level"].asInt(),
            .isLockStriker = !row["owned"].asBool(),
            .unlockType = readEnum<unlockType>(row["unlock"], unlockTypeNames),
            .forceUnlockValue = row["price"].asInt(),
            .icon = face,
            .prefeb = face,
            .upgradeStrikerValues = readRows(table["upgrades"], readUpgrade)};
}

Pucks readPuck(const Json& row, int id) {
    // One stem names four pictures: "red" gives red_white, red_black and red_queen for the faces,
    // and red_set for the group.
    const std::string stem = row["pictures"].asString();
    const PuckFaces faces{Picture(stem + "_white"), Picture(stem + "_black"), Picture(stem + "_queen")};
    return {.puckId = id,
            .name = row["name"].asString(),
            .forceUnlockValue = row["price"].asInt(),
            .type = readEnum<unlockType>(row["unlock"], unlockTypeNames),
            .isLockPuck = !row["owned"].asBool(),
            .XpLevel = row["level"].asInt(),
            .texture = faces,
            .singleIcon = faces.white,
            .puckGroupIcon = Picture(stem + "_set")};
}

Board readBoard(const Json& row, int id) {
    const Picture picture = row["picture"].asString();
    return {.boardId = id,
            .name = row["name"].asString(),
            .type = readEnum<unlockType>(row["unlock"], unlockTypeNames),
            .islock = !row["owned"].asBool(),
            .availableAtXp = row["level"].asInt(),
            .forceUnlockValue = row["price"].asInt(),
            .texture = picture,
            .icon = picture.name + "_small"};
}

} // namespace

// Stored entries are matched to items by position, so a row inserted or moved in a table would
// hand saved states to other items; new rows belong at the end.
void StrikerStoreData::loadCatalogue() {
    const Json table = loadDataTable("strikers");
    strikers =
        readRows(table["strikers"], [&, id = 0](const Json& row) mutable { return readStriker(row, table, id++); });
    pucks =
        readRows(loadDataTable("pucks")["pucks"], [id = 0](const Json& row) mutable { return readPuck(row, id++); });
    boards =
        readRows(loadDataTable("boards")["boards"], [id = 0](const Json& row) mutable { return readBoard(row, id++); });
}

Strikers& StrikerStoreData::striker(int id) {
    return entryOrFirst(strikers, id);
}

Pucks& StrikerStoreData::puck(int id) {
    return entryOrFirst(pucks, id);
}

Board& StrikerStoreData::board(int id) {
    return entryOrFirst(boards, id);
}

std::string StrikerStoreData::getStrikerTypeString(StrikerType type) {
    constexpr std::array captions{"Classic", "Lite", "Heavy", "Super lite", "Super heavy"};
    const int index = static_cast<int>(type);
    // A value outside the five captions gets the plain word instead of a read past the array.
    return hasIndex(captions, index) ? captions[index] : "Striker";
}

} // namespace game
