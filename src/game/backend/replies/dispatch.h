// What becomes of a fire-and-forget request. HttpRequest::responce picks among the files of this folder.
#pragma once

#include "game/backend/http_state.h"

#include <string_view>

namespace platform {
class Json;
}

namespace game {

inline constexpr std::string_view resultOk = "OK";

/// False for a null reply, which stands for a failed transport, and for a fetch of documents whose version cannot be
/// read: it is handled as a refused one.
bool replySucceeded(HTTP_STATE operation, const platform::Json& reply);
/// No reply came, or one that could not be decoded.
void onTransportFailure(HTTP_STATE operation);

/// What a subsystem above the backend does with the replies to an operation whose state it owns. A step left null
/// does what the backend does for an operation of its own: nothing, or tell the ranking screen that waits for it.
struct ReplyReceiver {
    void (*answered)(const platform::Json& reply) = nullptr;
    /// The backend answered with a refusal.
    void (*refused)() = nullptr;
    /// No reply came, or one that could not be decoded.
    void (*unreachable)() = nullptr;
};

/// Registers the receiver of `operation`'s replies, once, before the first scene loads.
void receiveReplies(HTTP_STATE operation, ReplyReceiver receiver);

/// Queues a follow-up operation behind whatever is waiting.
void followUp(HTTP_STATE operation);
/// Ends the menu's wait for the account chain, if the menu is still there.
void endMenuLoading(bool isError);

} // namespace game
