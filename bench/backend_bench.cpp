// Fifty devices at once against the local backend, over HTTPS on loopback. Each keeps one ciphered profile write
// in flight. The target is 2,000 requests a second.

#include "host/common/curl_http.h"
#include "platform/base64.h"
#include "platform/cipher.h"
#include "platform/clock.h"
#include "platform/compression.h"
#include "platform/temporary_folder.h"
#include "services/backend/backend.h"
#include "services/local_services.h"

#include <benchmark/benchmark.h>

namespace {

using platform::Json;

constexpr int devices = 50;
const std::string profileScripts = "com/zyndar/api/client/profile/";

services::LocalServices& runningServices() {
    static const platform::TemporaryFolder folder;
    static const platform::SystemClock clock;
    static services::LocalServices running(folder.path(), clock, {.backendWorkers = 64});
    return running;
}

/// Registers a player, and makes the request with which his device would save its coins.
platform::WebRequest profileWrite(services::LocalServices& running) {
    const platform::BuildSettings& keys = running.clientConfig().settings;
    Json body = Json::object({{"appId", 18}, {"secretKey", keys.backendSecretKey}, {"userId", -1}});
    const Json welcome = running.backend().answer("/" + profileScripts + "WelcomeAPIForCarrom.php",
                                                  Json(body).set("data", Json::object()));
    body.set("userId", welcome["Data"]["Profile"]["Data"]["userId"]).set("AnalyticsData", std::string(300, 'A'));
    return {.method = platform::HttpMethod::Post,
            .url = keys.backendUrl + profileScripts + "UpdateProfile.php",
            .headers = {{"Content-Type", "application/json"}, {"CustomCompression", "Done"}},
            .body = body.dump()};
}

std::string ciphered(const std::string& json, const platform::BuildSettings& keys) {
    const std::string bytes = platform::aesEncrypt(json, keys.requestCipherKey, keys.requestCipherIv).value();
    return platform::base64Encode(platform::compress(platform::base64Encode(bytes), platform::Compression::Gzip));
}

void profileWrites(benchmark::State& state) {
    const platform::BuildSettings& keys = runningServices().clientConfig().settings;
    platform::WebRequest request = profileWrite(runningServices());
    Json body = Json::parse(request.body);
    host::CurlHttp http(keys.certificate);

    int coins = 0;
    for (auto _ : state) {
        // A new balance each time: the database skips a write that changes nothing.
        request.body = ciphered(body.set("coins", ++coins).dump(), keys);
        const platform::WebCall call = http.start(request);
        http.settle();
        http.poll();
        if (!call.response().ok()) {
            state.SkipWithError(call.response().error.c_str());
            break;
        }
    }
    // A refusal travels as an ordinary reply, and would be quick too.
    const Json stored = runningServices().backend().answer("/" + profileScripts + "GetProfile.php", body);
    if (stored["Data"]["coins"] != coins)
        state.SkipWithError("the writes were not stored");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(profileWrites)->Threads(devices)->Iterations(400)->UseRealTime();

} // namespace
