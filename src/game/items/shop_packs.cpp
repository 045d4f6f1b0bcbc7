/*
 * Fills the three pack lists from the "shop_packs" table. Packs are looked up by position, so the
 * rows of each family must stand in the order of its product list in StoreProductIds.
 */
#include "game/items/shop_packs.h"

#include "game/core/data_table.h"

namespace game {
namespace {

using platform::Json;

ShopPacks::IAPDATA readPack(const Json& row) {
    return {.offerValue = row["offerAmount"].asInt(),
            .actualValue = row["amount"].asInt(),
            .percentageValue = row["extraPercent"].asInt(),
            .isOffer = row["isOffer"].asBool()};
}

} // namespace

void ShopPacks::load() {
    const Json packs = loadDataTable("shop_packs");
    coinIAPDatas = readRows(packs["coins"], readPack);
    gemsIAPDatas = readRows(packs["gems"], readPack);
    aimBoosterIAPDatas = readRows(packs["aimBoosters"], readPack);
}

} // namespace game
