#pragma once

#include "platform/http.h"
#include "platform/polled.h"

#include <list>

namespace host {

/// HTTPS on libcurl. All its work is done inside poll(), which never waits for the network.
class CurlHttp final : public platform::Http, public platform::Polled {
public:
    static constexpr std::size_t maxReplyBytes = std::size_t{4} << 20;

    /// With a certificate (PEM), that one alone is trusted; without, the system's are.
    explicit CurlHttp(std::string trustedCertificate = {});
    /// Requests still in flight are dropped without an answer.
    ~CurlHttp() override;

    void send(platform::WebRequest request, Completion completion) override;
    void poll() override;
    void settle() override;

    /// While off, every request fails as if there were no connection, those in flight too.
    void setNetworkOn(bool on);
    /// How many connections the requests so far have opened; a request on a kept one opens none.
    int connectionsOpened() const { return connectionsOpened_; }

private:
    class Transfer;

    void advance();

    std::string trustedCertificate_;
    bool networkOn_ = true;
    int connectionsOpened_ = 0;
    void* multi_;
    std::list<Transfer> transfers_;
};

} // namespace host
