// The player's profile as the menu shows it: the profile popup, the editor, and the account notices.
#pragma once

#include "engine/ref.h"
#include "game/core/menu_facets/menu_door.h"

#include <string>

namespace engine {
class Node;
}

namespace game {

class MenuProfilePanels {
public:
    static constexpr MenuDoor<MenuProfilePanels> instance{};

    /// The player has adopted the profile that his social login found, and its documents have not been taken in yet.
    static inline bool isProfileUpdate = false;

    int framePicNumber = 0;
    engine::Ref<engine::Node> userBlockedPopup;
    engine::Ref<engine::Node> userExistPopup;

    virtual void handleProfileAsPopup(bool enable) = 0;
    /// Fills the notice of a blocked account with the player's picture and id; `userBlockedPopup` shows it.
    virtual void fillBlockedNotice(std::string facebookId, int pictureValue, std::string pictureUrl,
                                   std::string userId) = 0;
    virtual void AssignFBData() = 0;
    virtual void Delete_profile_Button() = 0;
    virtual void close_Delete_profile() = 0;

protected:
    ~MenuProfilePanels() = default;
};

} // namespace game
