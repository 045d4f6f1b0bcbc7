#include "game/backend/http_request.h"

#include "engine/errors.h"
#include "game/backend/cavantor_constants.h"
#include "game/backend/replies/dispatch.h"
#include "game/backend/requests/bodies.h"
#include "game/backend/server_copy.h"
#include "game/core/debug.h"

namespace game {

using platform::Json;

namespace {

constexpr int getTimeoutSeconds = 10;

/// An upload of documents is built again as it goes: it names the server's version that the device then stands on,
/// which an upload sent before it may have moved on since it was queued, and carries the documents as they stand on
/// that version, a merge of another device's included. What it carried becomes the base of each, once stored.
void buildAsItGoes(APIRequestQueueElement& element, PendingScores& pendingScores) {
    if (element.SocialFeautureRequest || !uploadsDocuments(element._state))
        return;
    const Json body = requestBody(element._state, element._objectToAdd, pendingScores);
    element.jsonString = body.dump();
    element._objectToAdd = body[CavantorConstants::data_ATTRIBUTE];
}

/// Nothing if the request cannot be made.
std::optional<platform::WebRequest> prepare(const APIRequestQueueElement& element) {
    if (!element.jsonString.empty())
        return HttpRequest::encryptData(element.url, element._state, element.jsonString);
    if (element.SocialFeautureRequest)
        return std::nullopt;
    return platform::WebRequest{.url = element.url, .timeoutSeconds = getTimeoutSeconds};
}

/// The reply's JSON object; null if the transport failed or the reply is garbled.
Json replyOf(const APIRequestQueueElement& element, const platform::WebResponse& response) {
    const bool wasGet = element.jsonString.empty();
    const auto text = wasGet ? response.body : HttpRequest::DecompressByteArray(response.body, element._state);
    if (Json reply = Json::parse(text.value_or("")); response.ok() && reply.isObject())
        return reply;
    Debug::LogWarning("Backend operation {} failed: {}", static_cast<int>(element._state),
                      response.ok() ? "the reply is garbled" : response.error);
    return {};
}

bool waitedReplySucceeded(HTTP_STATE operation, const Json& reply) {
    const std::string result = reply["Result"].asString();
    switch (operation) {
    // A profile that is not found is an answer: its caller tells it from a failed transport.
    case HTTP_STATE::GET_TIME_COUNTRY:
    case HTTP_STATE::GET_FOUND_PROFILE: return reply.exists();
    case HTTP_STATE::RECEIVE_GIFT:
    case HTTP_STATE::CONSUME_GIFT: return result == resultOk || (reply.exists() && !reply.has("Result"));
    default: return result == resultOk;
    }
}

} // namespace

void HttpRequest::request(APIRequestQueueElement element) {
    newApiRequestQueue.push_back(std::move(element));
    if (!server_.isRunning())
        startTask(server_, apiRequest());
}

void HttpRequest::withdrawWaiting(HTTP_STATE state) {
    const auto waiting = std::ranges::find_if(newApiRequestQueue.begin() + (headSent_ ? 1 : 0),
                                              newApiRequestQueue.end(), [state](const APIRequestQueueElement& element) {
                                                  return element._state == state && !element.SocialFeautureRequest &&
                                                         !element.corrResult && !element.success;
                                              });
    if (waiting != newApiRequestQueue.end())
        newApiRequestQueue.erase(waiting);
}

Task HttpRequest::socialrequest(APIRequestQueueElement element) {
    element.SocialFeautureRequest = true;
    request(std::move(element));
    const std::uint64_t ticket = requestsEnded_ + newApiRequestQueue.size();
    // The waiting task is the caller's, and may outlive this worker.
    const Ref<HttpRequest> worker = *this;
    while (worker && requestsEnded_ < ticket)
        co_await nextFrame();
}

Task HttpRequest::apiRequest() {
    while (!newApiRequestQueue.empty()) {
        Json reply;
        headSent_ = true;
        buildAsItGoes(newApiRequestQueue.front(), pendingScores);
        if (std::optional<platform::WebRequest> prepared = prepare(newApiRequestQueue.front())) {
            const platform::WebCall call = platform::http().start(std::move(*prepared));
            while (!call.done())
                co_await nextFrame();
            reply = replyOf(newApiRequestQueue.front(), call.response());
        } else {
            // Even a request that cannot be made never ends inside the call that queued it.
            co_await nextFrame();
        }

        // It leaves the queue first, so that nothing its reply sets off can hold back the later ones.
        const APIRequestQueueElement element = std::move(newApiRequestQueue.front());
        newApiRequestQueue.pop_front();
        headSent_ = false;
        ++requestsEnded_;
        guarded("backend reply", [&] {
            if (element.SocialFeautureRequest)
                completeWaited(element, reply);
            else
                completeForgotten(element, reply);
        });
        // A waited reply is its caller's alone, even one that looks like the game's own.
        if (!element.SocialFeautureRequest)
            guarded("backend reply", [&] { ServerCopy::ended(element._state, reply); });
        if (element.success && reply.exists())
            guarded("backend reply", [&] { element.success(reply); });
    }
}

void HttpRequest::completeWaited(const APIRequestQueueElement& element, const Json& reply) {
    const bool succeeded = waitedReplySucceeded(element._state, reply);
    if (element.corrResult)
        *element.corrResult = {.objectJson = succeeded ? reply : Json(), .error = !succeeded};
}

void HttpRequest::completeForgotten(const APIRequestQueueElement& element, const Json& reply) {
    pendingScores.settle(element._state, replySucceeded(element._state, reply));
    if (element.corrResult)
        *element.corrResult = {.objectJson = reply, .error = !reply.exists()};
    if (reply.exists())
        responce(reply, element._state, element._objectToAdd);
    else
        onTransportFailure(element._state);
}

} // namespace game
