#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/core/player_profile_manager.h"
#include "game/core/server_settings.h"

namespace game {

/// Shows what an accepted invitation pays. Only a player with an account can invite.
class InvitePopupManager : public Component {
public:
    void describe(Fields& fields) override { SCENE_FIELDS(inviterewardCoinsText, inviterewardGemsText, inviteButton); }

private:
    void onEnable() override {
        inviterewardCoinsText->setText(std::to_string(ServerSettings::inviteCoinsReward));
        inviterewardGemsText->setText(std::to_string(ServerSettings::inviteGemsReward));
        inviteButton->setActive(PlayerProfileManager::instance->isUserPresent());
    }

    Ref<Label> inviterewardCoinsText;
    Ref<Label> inviterewardGemsText;
    Ref<Node> inviteButton;
};

SCENE_COMPONENT(InvitePopupManager);

} // namespace game
