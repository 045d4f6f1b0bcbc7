#include "game/menus/ui_manager.h"

namespace game {

// TODO(menus): the aim-booster and festival offers. None is made.

std::int64_t UIManager::getTimeDifference() {
    return 0;
}
void UIManager::updateBoosterCountdown() {}
void UIManager::HandleAimBoosterPopup(bool /*enable*/) {}
void UIManager::Boosetr_Claim() {}
void UIManager::HandleSaleBooster(bool /*value*/) {}
void UIManager::Open_IndependenceDayOffer_Popup() {}
void UIManager::Close_IndependenceDayOffer_Popup() {}
void UIManager::OpenDiwaliPopupPanel() {}
void UIManager::Purchase_Event_Ticket(EventType /*packID*/) {}

} // namespace game
