/*
 * Wraps calls to the request queue, the device and the loading manager, so that menu code need not
 * know their singletons or flags.
 */
#include "game/menus/ui_manager/menu_access.h"

#include "game/backend/http_request_handler.h"
#include "game/core/app_links.h"
#include "game/core/loading_manager.h"
#include "game/core/scene_names.h"
#include "game/online/photon_launcher.h"
#include "platform/device.h"

namespace game::menu_access {

void queueRequest(HTTP_STATE operation) {
    HttpRequestHandler::Instance()->addHttpRequest(operation);
}

void openStorePage() {
    platform::device().openUrl(AppLinks::appUrl());
}

void showLoadingOverlay() {
    LoadingManager::instance->ActiveLoadingScreeen(false, {}, false, false);
}

void hideLoadingOverlay() {
    LoadingManager::instance->DeActiveLoadingScreen();
}

void loadOfflineMatch() {
    // The reset has to come before the load, or it could wipe what the new match sets up.
    PhotonLauncher::resetGameVars();
    LoadingManager::instance->ActiveLoadingScreeen(true, scenes::match, false, false);
}

} // namespace game::menu_access
