#pragma once

#include "platform/facility.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post };

struct WebRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int timeoutSeconds = 60;
};

struct WebResponse {
    /// 0 if no reply came.
    int status = 0;
    std::string body;
    /// Empty on success. A failed connection, a time-out, an untrusted certificate, a truncated or oversized reply
    /// and an HTTP error status are all failures.
    std::string error;
    /// By their names in lower case.
    std::map<std::string, std::string> headers;

    bool ok() const { return error.empty(); }
};

/// A request in flight, for a frame task: `while (!call.done()) co_await nextFrame();`. Safe to drop at any time.
class WebCall {
public:
    bool done() const { return response_->has_value(); }
    /// Throws unless done().
    const WebResponse& response() const { return response_->value(); }

private:
    friend class Http;
    std::shared_ptr<std::optional<WebResponse>> response_ = std::make_shared<std::optional<WebResponse>>();
};

/// Web requests. The server's certificate is always validated.
class Http {
public:
    using Completion = std::function<void(WebResponse)>;

    virtual ~Http() = default;

    /// `completion` runs once, on the main thread, in a later frame, even if its caller is gone by then.
    virtual void send(WebRequest request, Completion completion) = 0;

    WebCall start(WebRequest request) {
        WebCall call;
        send(std::move(request), [slot = call.response_](WebResponse response) { *slot = std::move(response); });
        return call;
    }
};

inline Http& http() {
    return facility<Http>();
}

} // namespace platform
