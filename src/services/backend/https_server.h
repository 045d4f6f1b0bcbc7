#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace services {

class Backend;
struct Certificate;

/// Serves a Backend over HTTPS, on threads of its own, for as long as it lives.
class HttpsServer {
public:
    /// Takes `preferredPort` if it is free, else any. Each connection is served on a thread of its own, so a silent or
    /// slow one delays no other; `warmThreads` are kept for the next connections. A connection is closed once it has
    /// been silent for a second in its handshake or a request, or for five seconds between requests.
    /// Throws std::runtime_error if it cannot listen on the address.
    HttpsServer(Backend& backend, const Certificate& certificate, const std::string& address, int preferredPort,
                int warmThreads);
    /// Waits for open connections, which end when their clients close them or after five seconds without a request.
    ~HttpsServer();

    int port() const { return port_; }

private:
    void bind(const std::string& address, int preferredPort);

    std::unique_ptr<httplib::SSLServer> server_;
    int socket_ = -1;
    int port_ = 0;
    std::thread listener_;
};

} // namespace services
