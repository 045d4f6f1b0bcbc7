#include "game/backend/http_request.h"

namespace game {

// TODO(social): invitations and their gifts. No player arrives through one, and no gift waits.
void HttpRequest::handleAppInvite() {}

// TODO(social): adopting the profile of a social login. Nothing that a season gives can be owned yet.
void HttpRequest::resetGameData() {}

} // namespace game
