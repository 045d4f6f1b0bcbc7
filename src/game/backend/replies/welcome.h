// The reply that opens a session: the account, the configuration and the server's clock.
#pragma once

namespace platform {
class Json;
}

namespace game {

void onWelcome(const platform::Json& reply);

} // namespace game
