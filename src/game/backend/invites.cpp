#include "game/backend/http_request.h"

namespace game {

// TODO(social): invitations and their gifts. No player arrives through one, and no gift waits.
void HttpRequest::handleAppInvite() {}

} // namespace game
