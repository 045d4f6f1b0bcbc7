#include "game/social/delete_profile.h"

#include "engine/scene/fields.h"
#include "game/backend/http_request.h"
#include "game/core/loading_manager.h"
#include "game/social/about_us.h"

namespace game {

SCENE_COMPONENT(DeleteProfile);

void DeleteProfile::describe(Fields& fields) {
    SCENE_FIELDS(deleteSuccess);
}

void DeleteProfile::deleteProfileSuccess() {
    AboutUs::eraseAccount();
    HttpRequest::IsUserDeletedData = true;
    showDeleteSuccessPopup();
    // The scene that the news came in gave way to the menu under the loading screen.
    LoadingManager::instance->DeActiveLoadingScreen();
}

void DeleteProfile::showDeleteSuccessPopup() {
    deleteSuccess->setActive(true);
}

} // namespace game
