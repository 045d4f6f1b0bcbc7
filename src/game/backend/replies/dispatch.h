// What becomes of a fire-and-forget request. HttpRequest::responce picks among the files of this folder.
#pragma once

#include "game/backend/http_state.h"

#include <string_view>

namespace platform {
class Json;
}

namespace game {

inline constexpr std::string_view resultOk = "OK";

/// False for a null reply, which stands for a failed transport.
bool replySucceeded(HTTP_STATE operation, const platform::Json& reply);
/// No reply came, or one that could not be decoded.
void onTransportFailure(HTTP_STATE operation);

/// Queues a follow-up operation behind whatever is waiting.
void followUp(HTTP_STATE operation);
/// Ends the menu's wait for the account chain, if the menu is still there.
void endMenuLoading(bool isError);

} // namespace game
