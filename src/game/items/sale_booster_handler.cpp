#include "game/items/sale_booster_handler.h"

#include "engine/scene/fields.h"
#include "game/backend/replies/configuration.h"
#include "game/core/dont_destroy_on_load_manager.h"

namespace game {
namespace {

/// A welcome reply that prices the sale offers it.
[[maybe_unused]] const bool offeredByTheWelcome = [] {
    readSettings(SettingsStep::saleOffer, [](const platform::Json&) { SaleBoosterHandler::setConfig(); });
    return true;
}();

} // namespace

SCENE_COMPONENT(SaleBoosterHandler);

void SaleBoosterHandler::onCreate() {
    DontDestroyOnLoadManager::keepFirst(instance, *this);
}

} // namespace game
