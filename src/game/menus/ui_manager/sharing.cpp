#include "game/menus/ui_manager.h"

namespace game {

// TODO(social): sharing and invite rewards. Nothing is shared, and no reward is offered.

void UIManager::HandleMadeINdiaBUtton() {}
void UIManager::AppInvite() {}
void UIManager::handleAppInviteRewards() {}
void UIManager::closeInvitePopup() {}

} // namespace game
