#include "game/social/facebook_login_script.h"

#include "game/core/picture_download.h"
#include "game/core/player_profile_manager.h"

namespace game {

Task FacebookLoginScript::GetFBPicture(std::string url, std::function<void(Picture)> callback) {
    const Picture generic = PlayerProfileManager::instance->getAvatar(PlayerProfileManager::socialPictureValue);
    return downloadPicture(std::move(url), generic, std::move(callback));
}

} // namespace game
