#include "game/menus/ui_manager.h"

namespace game {

// TODO(menus): the remove-ads offers. None is made.

void UIManager::openRemoveAdsNewYear() {}
void UIManager::closeRemoveAdsPopup() {}
void UIManager::removeAdsSucesss() {}
void UIManager::removeAdsSucesss_40_Off() {}
void UIManager::removeAdsSucesss_80_Off() {}
void UIManager::removeAds_NewYear_Sucesss(bool /*firstOffer*/) {}

} // namespace game
