// What a store product grants is done by the subsystem that sells it, which registers it here.
#pragma once

#include "game/items/store_product_ids.h"

namespace game {

/// Registers what a completed purchase of `productId` grants, once and before the first purchase. The grant is called
/// whichever scene is loaded, and saves what it gives.
void grantPurchasesOf(StoreProductIds::Id productId, void (*grant)());

} // namespace game
