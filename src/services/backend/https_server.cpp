#include "services/backend/https_server.h"

#include "services/backend/backend.h"
#include "services/backend/certificate.h"
#include "services/backend/connection_threads.h"

#include <httplib.h>
#include <netinet/tcp.h>
#include <sys/resource.h>

namespace services {

namespace {

constexpr std::size_t maxRequestBytes = std::size_t{1} << 20;
constexpr std::size_t requestsPerConnection = 10'000;
/// How long a connection may keep silent through its handshake and while it sends a request: long enough for any
/// device that means to talk, and short enough that silent connections cannot hold the workers.
constexpr int idleSeconds = 1;
/// How long it may wait for its next request: longer than a device takes between the polls of its mailbox (a
/// second), so that a device at rest keeps one connection rather than shaking hands anew every other second. It must
/// have shaken hands first, which costs a flood as much as the server.
constexpr int keptSeconds = 5;
constexpr int httpBadRequest = 400;
/// Each open connection has a thread and a descriptor; past this many, new ones wait to be served.
constexpr std::size_t mostConnections = 4096;
/// Below the limit, whatever it is, some descriptors stay for the database, the rooms and the logs.
constexpr rlim_t descriptorsKept = 256;

std::size_t connectionLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return mostConnections;
    return std::clamp<std::size_t>(limit.rlim_cur > descriptorsKept ? limit.rlim_cur - descriptorsKept : 1, 1,
                                   mostConnections);
}

/// Read through a callback, since the library's own size limit covers neither chunked nor inflated bodies.
std::optional<std::string> readBody(const httplib::Request& request, const httplib::ContentReader& reader) {
    std::string body;
    // The library would wait for the peer to hang up.
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding"))
        return body;
    const auto append = [&](const char* bytes, std::size_t count) {
        body.append(bytes, count);
        return body.size() <= maxRequestBytes;
    };
    if (request.is_multipart_form_data() || !reader(append))
        return std::nullopt;
    return body;
}

void respond(Backend& backend, const httplib::Request& request, std::string_view body, httplib::Response& response) {
    const Backend::Reply reply =
        backend.serve(request.path, body, request.has_header("CustomCompression"), request.remote_addr);
    response.status = reply.httpStatus;
    response.set_content(reply.body, "application/json");
}

void route(httplib::Server& server, Backend& backend) {
    // Short enough for the library's recursive pattern matcher, whatever the path.
    const std::string anyScript = "/.{0,200}";
    server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "GET" || request.method == "POST")
            return httplib::Server::HandlerResponse::Unhandled;
        response.status = httpBadRequest;
        return httplib::Server::HandlerResponse::Handled;
    });
    // Part of a refused body may be unread, and would be taken for the start of the next request.
    server.set_error_handler(
        [](const httplib::Request&, httplib::Response& response) { response.set_header("Connection", "close"); });
    server.Get(anyScript, [&backend](const httplib::Request& request, httplib::Response& response) {
        respond(backend, request, {}, response);
    });
    server.Post(anyScript, [&backend](const httplib::Request& request, httplib::Response& response,
                                      const httplib::ContentReader& reader) {
        if (const std::optional<std::string> body = readBody(request, reader))
            respond(backend, request, *body, response);
        else
            response.status = httpBadRequest;
    });
}

} // namespace

HttpsServer::HttpsServer(Backend& backend, const Certificate& certificate, const std::string& address,
                         int preferredPort, int warmThreads)
    : server_(std::make_unique<httplib::SSLServer>(certificate.parsed().get(), certificate.parsedKey().get())) {
    if (!server_->is_valid())
        throw std::runtime_error("the services' certificate or its key is damaged");

    server_->new_task_queue = [warmThreads] {
        return new ConnectionThreads(static_cast<std::size_t>(warmThreads), connectionLimit());
    };
    server_->set_tcp_nodelay(true);
    server_->set_keep_alive_max_count(requestsPerConnection);
    server_->set_keep_alive_timeout(keptSeconds);
    // Also bounds the handshake, which a connection that never speaks would otherwise hold a worker in for seconds.
    server_->set_read_timeout(idleSeconds, 0);
    server_->set_payload_max_length(maxRequestBytes);
    route(*server_, backend);
    bind(address, preferredPort);

    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the listener runs would be lost.
    while (!server_->is_running())
        std::this_thread::yield();
}

HttpsServer::~HttpsServer() {
    server_->stop();
    listener_.join();
}

void HttpsServer::bind(const std::string& address, int preferredPort) {
    // In place of the library's SO_REUSEPORT, with which two servers would share one port.
    server_->set_socket_options([this](int socket) {
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        // The system keeps a connection from the workers until its first bytes come, for that long at most.
        const int deferSeconds = idleSeconds;
        ::setsockopt(socket, IPPROTO_TCP, TCP_DEFER_ACCEPT, &deferSeconds, sizeof deferSeconds);
        socket_ = socket;
    });
    const bool preferredIsFree = preferredPort > 0 && server_->bind_to_port(address, preferredPort);
    port_ = preferredIsFree ? preferredPort : server_->bind_to_any_port(address);
    if (port_ <= 0)
        throw std::runtime_error("cannot listen on " + address);
    // The library's backlog of 5 makes a sixth device that connects at the same moment wait a second.
    ::listen(socket_, SOMAXCONN);
}

} // namespace services
