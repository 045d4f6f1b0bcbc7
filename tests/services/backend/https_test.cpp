// The client and the server over real sockets, each against a partner that misbehaves.

#include "host/common/curl_http.h"
#include "platform/base64.h"
#include "platform/clock.h"
#include "platform/compression.h"
#include "platform/random.h"
#include "services/backend/certificate.h"
#include "services/local_services.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>

#include <future>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace services {
namespace {

using platform::Json;
using platform::WebRequest;
using platform::WebResponse;

const std::string welcomeScript = "com/zyndar/api/client/profile/WelcomeAPIForCarrom.php";

WebResponse exchange(host::CurlHttp& http, WebRequest request) {
    const platform::WebCall call = http.start(std::move(request));
    EXPECT_FALSE(call.done());
    http.settle();
    http.poll();
    return call.response();
}

WebRequest post(const ClientConfig& config, const std::string& script, std::string body) {
    return {.method = platform::HttpMethod::Post,
            .url = config.settings.backendUrl + script,
            .headers = {{"Content-Type", "application/json"}},
            .body = std::move(body)};
}

std::string withKeys(const ClientConfig& config, Json body) {
    return body.set("appId", 18).set("secretKey", config.settings.backendSecretKey).dump();
}

class BadServer {
public:
    explicit BadServer(const Certificate& certificate)
        : server_(certificate.parsed().get(), certificate.parsedKey().get()) {
        server_.Get("/fine", [](auto&, auto& reply) { reply.set_content("fine", "text/plain"); });
        server_.Get("/error", [](auto&, auto& reply) { reply.status = 500; });
        server_.Get("/silent", [this](auto&, auto&) { released_.wait(); });
        server_.Get("/huge", [](auto&, auto& reply) {
            reply.set_content(std::string(host::CurlHttp::maxReplyBytes + 1, 'x'), "text/plain");
        });
        server_.Get("/cut", [](auto&, auto& reply) {
            reply.set_content_provider(100, "text/plain", [](auto, auto, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        listener_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
    }
    ~BadServer() {
        release_.set_value();
        server_.stop();
        listener_.join();
    }

    std::string url(std::string_view path) const { return fmt::format("https://127.0.0.1:{}/{}", port_, path); }

private:
    httplib::SSLServer server_;
    std::promise<void> release_;
    std::future<void> released_ = release_.get_future();
    int port_ = 0;
    std::thread listener_;
};

TEST(HttpsClient, EachKindOfBadReplyFailsThatRequestAlone) {
    const Certificate certificate = Certificate::make("localhost");
    const BadServer server(certificate);
    const BadServer impostor(Certificate::make("localhost"));
    host::CurlHttp http(certificate.pem);

    const std::pair<WebRequest, const char*> cases[] = {
        {{.url = "https://127.0.0.1:1/"}, "connect"}, {{.url = server.url("silent"), .timeoutSeconds = 1}, "Timeout"},
        {{.url = server.url("error")}, "500"},        {{.url = impostor.url("fine")}, "certificate"},
        {{.url = server.url("cut")}, "partial"},      {{.url = server.url("huge")}, "too large"},
        {{.url = "file:///etc/passwd"}, "protocol"},
    };
    for (const auto& [request, reason] : cases) {
        const WebResponse response = exchange(http, request);
        EXPECT_NE(response.error.find(reason), std::string::npos) << request.url << ": " << response.error;
        EXPECT_EQ(response.body, "");
        EXPECT_EQ(exchange(http, {.url = server.url("fine")}).body, "fine");
    }

    EXPECT_EQ(exchange(http, {.url = server.url("fine")}).headers["content-type"], "text/plain");

    const platform::WebCall waiting = http.start({.url = server.url("silent")});
    for (int frame = 0; frame < 100; ++frame)
        http.poll();
    EXPECT_FALSE(waiting.done());
    http.setNetworkOn(false);
    http.poll();
    EXPECT_FALSE(waiting.response().ok());
}

TEST(HttpsServer, AnswersMalformedRequestsWithAnErrorAndStaysUp) {
    const support::TemporaryFolder folder;
    const platform::SimulatedClock clock;
    const LocalServices services(folder.path(), clock);
    const ClientConfig& config = services.clientConfig();
    host::CurlHttp http(config.settings.certificate);

    const auto withHeader = [&](std::string name, std::string value, std::string body) {
        WebRequest request = post(config, welcomeScript, std::move(body));
        request.headers = {{std::move(name), std::move(value)}};
        return request;
    };
    const std::string bomb = platform::compress(std::string(20 << 20, 'A'), platform::Compression::Gzip);
    const WebRequest cases[] = {
        post(config, welcomeScript, ""),
        post(config, welcomeScript, "{\"appId\":"),
        post(config, welcomeScript, std::string(100'000, '[')),
        post(config, welcomeScript, std::string(3 << 20, ' ')),
        post(config, welcomeScript, R"({"appId":18,"secretKey":"guess","userId":-1,"data":{}})"),
        post(config, welcomeScript, withKeys(config, Json::object({{"userId", "me"}}))),
        post(config, welcomeScript, withKeys(config, Json::object({{"userId", -1}, {"data", 3}}))),
        post(config, welcomeScript, withKeys(config, Json::object({{"userId", 2147483647}}))),
        post(config, "../identity.json", "{}"),
        post(config, std::string(8000, 'a'), "{}"),
        withHeader("CustomCompression", "Done", withKeys(config, Json::object({{"userId", 101}}))),
        withHeader("CustomCompression", "Done", platform::base64Encode(bomb)),
        withHeader("Content-Encoding", "gzip", bomb),
        withHeader("Content-Type", "multipart/form-data; boundary=x", "--x--"),
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FALSE(exchange(http, cases[i]).ok()) << "case " << i;
        const WebResponse time = exchange(http, post(config, "util/GetCountry.php", ""));
        EXPECT_EQ(Json::parse(time.body)["Time"].asLong(), clock.utcMilliseconds()) << "case " << i << time.error;
    }
}

/// Connections that never send a byte, each opened again as soon as the server closes it.
class SilentConnections {
public:
    SilentConnections(int port, int count)
        : thread_([this, port, count](const std::stop_token& stop) { keepOpen(port, count, stop); }) {}

    int reopened() const { return reopened_; }

private:
    static int open(int port) {
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in server{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
        connect(connection, reinterpret_cast<const sockaddr*>(&server), sizeof server);
        return connection;
    }

    void keepOpen(int port, int count, const std::stop_token& stop) {
        std::vector<int> connections(static_cast<std::size_t>(count));
        std::ranges::generate(connections, [port] { return open(port); });
        while (!stop.stop_requested()) {
            for (int& connection : connections) {
                char byte = 0;
                if (recv(connection, &byte, 1, MSG_DONTWAIT) < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                    continue;
                ::close(connection);
                connection = open(port);
                ++reopened_;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::ranges::for_each(connections, ::close);
    }

    std::atomic<int> reopened_ = 0;
    std::jthread thread_;
};

TEST(HttpsServer, SilentConnectionsLeaveTheWorkersToRealRequests) {
    // Far longer than a request takes, and shorter than it waited when silent connections held the workers.
    constexpr int gameRequestSeconds = 2;
    const support::TemporaryFolder folder;
    const platform::SimulatedClock clock;
    const LocalServices services(folder.path(), clock, {.backendWorkers = 64});
    const ClientConfig& config = services.clientConfig();
    const std::string& url = config.settings.backendUrl;
    const int port = std::stoi(url.substr(url.rfind(':') + 1));

    SilentConnections silent(port, 300);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    for (int request = 0; request < 7; ++request) {
        // A new connection each time, which waits behind the silent ones for a worker.
        host::CurlHttp http(config.settings.certificate);
        WebRequest time = post(config, "util/GetCountry.php", "");
        time.timeoutSeconds = gameRequestSeconds;
        const WebResponse answer = exchange(http, time);
        EXPECT_TRUE(answer.ok()) << "request " << request << ": " << answer.error;
    }
    // Each holds only its thread and socket, until the server closes it.
    for (int waited = 0; waited < 100 && silent.reopened() < 300; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_GE(silent.reopened(), 300) << "the server closes them";
}

// A device at rest polls its mailbox every second: it keeps its connection, rather than shaking hands for each poll.
TEST(HttpsServer, KeepsTheConnectionOfADeviceThatPollsEverySecond) {
    const support::TemporaryFolder folder;
    const platform::SimulatedClock clock;
    const LocalServices services(folder.path(), clock);
    host::CurlHttp http(services.clientConfig().settings.certificate);
    for (int poll = 0; poll < 4; ++poll) {
        if (poll > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1'100));
        EXPECT_TRUE(exchange(http, post(services.clientConfig(), "util/GetCountry.php", "")).ok()) << poll;
    }
    EXPECT_EQ(http.connectionsOpened(), 1);
}

TEST(HttpsServer, LosesNothingThatItAcknowledgedWhenItIsKilled) {
    const support::TemporaryFolder folder;
    platform::Random random(1);
    std::int64_t acknowledged = 0;
    std::int64_t sent = 0;
    for (int round = 0; round < 8; ++round) {
        support::ChildProcess server(support::builtProgram("carrom-services"), {"--data-dir", folder.path()},
                                     support::ChildProcess::Streams::Piped);
        ASSERT_TRUE(server.readLine());
        const ClientConfig config = ClientConfig::load(folder.path() / ClientConfig::fileName);
        host::CurlHttp http(config.settings.certificate);
        const auto ask = [&](const std::string& script, const Json& body) {
            return Json::parse(exchange(http, post(config, script, withKeys(config, body))).body);
        };

        const Json reply = ask(welcomeScript, Json::object({{"userId", 101}}));
        ASSERT_EQ(reply["Data"]["Profile"]["Result"], "OK");
        ASSERT_GE(reply["Data"]["Profile"]["Data"]["coins"].asLong(), acknowledged);

        const std::jthread killer([&, delay = random.range(20, 120)] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            server.signal(SIGKILL);
        });
        const std::string update = "com/zyndar/api/client/profile/UpdateProfile.php";
        while (ask(update, Json::object({{"userId", 101}, {"coins", ++sent}}))["Result"] == "OK")
            acknowledged = sent;
    }
    EXPECT_GT(acknowledged, 0);
}

} // namespace
} // namespace services
