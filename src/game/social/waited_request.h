// A request to the backend that a task waits for.
#pragma once

#include "game/backend/http_request_handler.h"
#include "platform/json.h"

#include <memory>

namespace game {

/// Ends when the reply has come: `ok` is false on a failed transport or a refusal.
struct WaitedRequest {
    std::shared_ptr<WebRequestCorrResult> result = std::make_shared<WebRequestCorrResult>();

    Task send(HTTP_STATE operation, platform::Json body) {
        return HttpRequestHandler::Instance()->addHttpRequestForWait(operation, result, std::move(body));
    }
    bool ok() const { return !result->error; }
    const platform::Json& reply() const { return result->objectJson; }
};

} // namespace game
