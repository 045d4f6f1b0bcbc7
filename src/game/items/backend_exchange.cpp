// What the items put into the backend's requests and take from its replies: the items in use that a new player's
// profile carries and that a restored profile sets, and the prices of the aim booster packs.
#include "game/backend/replies/configuration.h"
#include "game/backend/replies/restore.h"
#include "game/backend/requests/bodies.h"
#include "game/items/item_choices.h"
#include "game/items/shop_packs.h"
#include "game/items/striker_store_data.h"
#include "platform/json.h"

#include <algorithm>

namespace game {
namespace {

using platform::Json;

void choose(ItemChoice choice, int id) {
    ItemChoices& choices = ItemChoices::current();
    switch (choice) {
    case ItemChoice::board: choices.setSelectedBoards(id); break;
    case ItemChoice::striker: choices.setDefaultStriker(id); break;
    case ItemChoice::pieces: choices.setMyDefalutPiece(id); break;
    case ItemChoice::oneTimePiece: choices.setOneTimeSelectedPiece(id); break;
    case ItemChoice::oneTimeStriker: choices.setOneTimeSelectedStriker(id); break;
    case ItemChoice::oneTimeBoard: choices.setOneTimeSelectedBoard(id); break;
    }
}

/// A reply's prices fill one column of the packs, from the first; those beyond either list stay as they are.
void takeBoosterPacks(const Json& values, int ShopPacks::IAPDATA::* column) {
    auto& packs = ShopPacks::current().aimBoosterIAPDatas;
    for (std::size_t i = 0; i < std::min(values.items().size(), packs.size()); ++i)
        packs[i].*column = values[i].asInt();
}

[[maybe_unused]] const bool exchangesWithTheBackend = [] {
    writePart(BodyPart::chosenBoard, [] { return Json(ItemChoices::current().selectedBoards()); });
    writePart(BodyPart::chosenPieces, [] { return Json(ItemChoices::current().myDefalutPiece()); });
    writePart(BodyPart::chosenStriker, [] { return Json(ItemChoices::current().defaultStriker()); });
    writePart(BodyPart::ownedStrikers, [] {
        if (!StrikerStoreData::instance)
            return Json();
        return Json(std::ranges::count_if(StrikerStoreData::instance->strikers,
                                          [](const Strikers& striker) { return !striker.isLockStriker; }));
    });
    receiveItemChoices(&choose);
    readSettings(SettingsStep::salePrices,
                 [](const Json& config) { takeBoosterPacks(config["OFFTER_PRICE"], &ShopPacks::IAPDATA::offerValue); });
    readSettings(SettingsStep::prices, [](const Json& config) {
        takeBoosterPacks(config["ACTUAL_PRICE"], &ShopPacks::IAPDATA::actualValue);
        takeBoosterPacks(config["PERCENTAGE_PRICE"], &ShopPacks::IAPDATA::percentageValue);
    });
    return true;
}();

} // namespace
} // namespace game
