#pragma once

#include "host/common/curl_http.h"
#include "services/backend/protocol.h"
#include "services/client_config.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

#include <csignal>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/types.h>

namespace services {

using platform::Json;

/// A real carrom-services in a folder of its own, and an HTTPS client that talks to it as a device would.
class RealServices : public testing::Test {
protected:
    void SetUp() override {
        start();
        config = ClientConfig::load(folder.path() / ClientConfig::fileName);
        http.emplace(config.settings.certificate);
    }

    void start() { start(folder.path()); }
    /// On the folder, as reached by another path.
    void start(const std::filesystem::path& dataDir) {
        launch(server, dataDir, support::ChildProcess::Streams::Piped);
        ASSERT_TRUE(server->readLine());
    }
    /// Starts carrom-services on `dataDir`, as `asUser` if that is set.
    void launch(std::optional<support::ChildProcess>& services, const std::filesystem::path& dataDir,
                support::ChildProcess::Streams streams) const {
        const std::filesystem::path program = support::builtProgram("carrom-services");
        if (!asUser) {
            services.emplace(program, std::vector<std::string>{"--data-dir", dataDir}, streams);
            return;
        }
        services.emplace(setpriv,
                         std::vector<std::string>{fmt::format("--reuid={}", asUser->first),
                                                  fmt::format("--regid={}", asUser->second), "--clear-groups", program,
                                                  "--data-dir", dataDir},
                         streams);
    }
    /// The database is then one file, with all that its log held. The client lets go of its connection first, which
    /// the services would otherwise wait for as long as they keep a silent one.
    void stop() {
        if (http)
            http.emplace(config.settings.certificate);
        server->signal(SIGTERM);
        server->wait();
    }

    /// The reply, or null if the server answered with an HTTP error.
    Json ask(const std::string& script, Json body) {
        body.set("appId", 18).set("secretKey", config.settings.backendSecretKey);
        const platform::WebCall call = http->start({.method = platform::HttpMethod::Post,
                                                    .url = config.settings.backendUrl + script,
                                                    .headers = {{"Content-Type", "application/json"}},
                                                    .body = body.dump()});
        http->settle();
        http->poll();
        return Json::parse(call.response().ok() ? call.response().body : "");
    }
    Json game(const std::string& script, Json body) { return ask("com/zyndar/api/client/" + script, std::move(body)); }
    static bool refused(const Json& reply) { return reply["Result"] != "OK"; }

    Json welcome(UserId user, Json local = Json::object()) {
        return game("profile/WelcomeAPIForCarrom.php", Json::object({{"userId", user}, {"data", std::move(local)}}));
    }
    UserId newPlayer(const std::string& name = "P", const std::string& mailboxKey = "") {
        const Json local = Json::object({{"playerName", name}, {"mailboxKey", mailboxKey}});
        return welcome(-1, local)["Data"]["Profile"]["Data"]["userId"].asLong();
    }
    void befriend(UserId a, UserId b) {
        ASSERT_FALSE(refused(game("social/AddCustomFriends.php", Json::object({{"userId", a}, {"friendId", b}}))));
        ASSERT_FALSE(refused(game("social/ApproveCustomFriends.php", Json::object({{"userId", b}, {"friendId", a}}))));
    }

    /// Runs a program as another user.
    static constexpr const char* setpriv = "/usr/bin/setpriv";

    support::TemporaryFolder folder;
    /// The user and group that the services run as, if not ours.
    std::optional<std::pair<uid_t, gid_t>> asUser;
    std::optional<support::ChildProcess> server;
    ClientConfig config;
    std::optional<host::CurlHttp> http;
};

} // namespace services
