// What the items forget when the player adopts another profile: the skins that a season or an event gave, and what
// the item screens showed of them.
#include "game/backend/game_data_reset.h"
#include "game/items/boards_manager.h"
#include "game/items/puck_manager.h"
#include "game/items/striker_manager.h"
#include "game/items/striker_store_data.h"

#include <initializer_list>

namespace game {
namespace {

void takeOffSkins() {
    StrikerStoreData& store = *StrikerStoreData::instance;
    for (Pucks& puck : store.pucks)
        puck.puckSkinValue = noSkin;
    for (Strikers& striker : store.strikers)
        striker.strikerSkinValue = noSkin;
}

void redrawStores() {
    for (ItemStore* tab : std::initializer_list<ItemStore*>{StrikerManager::instance.get(), PuckManager::instance.get(),
                                                            BoardsManager::instance.get()})
        if (tab)
            tab->AssignData(false);
}

[[maybe_unused]] const bool forgetsWithTheDevice = [] {
    resetInStep(ResetStep::wornLooks, &takeOffSkins);
    resetInStep(ResetStep::redraw, &redrawStores);
    return true;
}();

} // namespace
} // namespace game
