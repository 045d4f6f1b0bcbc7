/*
 * Shows an account's id and picture from static values, which setData leaves behind before the
 * notice is enabled. Enabling copies them into the label and image, and the single button handler
 * quits the game.
 */
#include "game/menus/blocked_ui_popup.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/player_profile_manager.h"
#include "game/core/util.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"
#include "game/menus/ui_manager.h"
#include "game/social/facebook_login_script.h"

namespace game {

SCENE_COMPONENT(BlockedUiPopup);

void BlockedUiPopup::describe(Fields& fields) {
    SCENE_FIELDS(defaultPhoto, image, useID);
    fields.handler("okCLicked", [] { Util::Quit(); });
}

// The first argument is ignored.
void BlockedUiPopup::setData(std::string, int _playerImageValue, std::string _picUrl, std::string _userId) {
    if (UIManager::instance)
        UIManager::instance->handleProfileAsPopup(false);
    playerImageValue = _playerImageValue;
    picUrl = std::move(_picUrl);
    userID = std::move(_userId);
}

void BlockedUiPopup::onEnable() {
    // The lambda holds its own copy of the id, so a later setData changes the label only when the
    // notice is next enabled.
    setLocalisedString(useID, [id = userID] { return composedText(StringConstants::Format_User_Id_Notice, id); });
    if (playerImageValue != PlayerProfileManager::socialPictureValue) {
        image->picture = PlayerProfileManager::instance->getAvatar(playerImageValue);
        return;
    }
    // The default photo fills the image until getImage receives the fetched one.
    image->picture = defaultPhoto;
    startTask(FacebookLoginScript::GetFBPicture(picUrl, std::bind_front(&BlockedUiPopup::getImage, this)));
}

void BlockedUiPopup::getImage(Picture photo) {
    image->picture = std::move(photo);
}

void BlockedUiPopup::onDisable() {
    image->picture = defaultPhoto;
}

} // namespace game
