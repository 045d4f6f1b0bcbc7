#include "game/menus/ui_manager/menu_access.h"

#include "game/backend/http_request_handler.h"
#include "game/core/loading_manager.h"
#include "game/core/scene_names.h"
#include "game/online/photon_launcher.h"
#include "platform/device.h"
#include "platform/text.h"

namespace game::menu_access {

void storeNumber(std::string_view key, int value) {
    preferences().setInt(key, value);
    preferences().save();
}

std::int64_t storedTime(std::string_view key) {
    return platform::parseLong(preferences().getString(key)).value_or(0);
}

void queueRequest(HTTP_STATE operation) {
    HttpRequestHandler::Instance()->addHttpRequest(operation);
}

void openStorePage() {
    platform::device().openUrl(setUp().appUrl);
}

void showLoadingOverlay() {
    LoadingManager::instance->ActiveLoadingScreeen(false, {}, false, false);
}

void hideLoadingOverlay() {
    LoadingManager::instance->DeActiveLoadingScreen();
}

void loadOfflineMatch() {
    PhotonLauncher::resetGameVars();
    LoadingManager::instance->ActiveLoadingScreeen(true, scenes::match, false, false);
}

} // namespace game::menu_access
