// The brag: a match's result or a new level, shared with a link that carries the player's card.

#include "game/social/facebook_login_script.h"
#include "game/social/fcm_handler.h"
#include "platform/sharing.h"

#include <fmt/format.h>

namespace game {

/// Whether the player goes on to share is not reported, and nothing of it is shown.
void FacebookLoginScript::brag(int levelUp, bool isWon) {
    platform::Sharing* sheet = platform::sharingIfAny();
    if (!sheet)
        return;
    const FCMHandler::BragLink brag = FCMHandler::bragLink(FCMHandler::InviteLinkPayload(), levelUp, isWon);
    sheet->share(FCMHandler::SHARE_TITLE, fmt::format("{}\n{}", brag.description, brag.link));
}

} // namespace game
