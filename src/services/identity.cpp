/*
 * Keeps what must survive a restart in one JSON file: the keys, the certificate, the last ports
 * and the number of databases made. Loading either restores all of it, builds a fresh identity in
 * memory, or throws before anything is written. Nothing reaches the folder until the caller saves.
 */
#include "services/identity.h"

#include "platform/cipher.h"
#include "platform/data_folder.h"

#include <algorithm>

namespace services {

using platform::Json;

namespace {

constexpr std::string_view fileName = "identity.json";
constexpr std::int64_t lowestUserId = 101;
constexpr std::int64_t userIdsPerDatabase = 1'000'000;
constexpr std::size_t idDigits = 16;
constexpr std::size_t secretDigits = 13;

// Leaves the certificate empty, because the host name it must cover is not known here.
// LocalServices makes one before its first save.
Identity make() {
    Identity identity;
    identity.client.backendId = platform::secureRandomHex(idDigits);
    platform::BuildSettings& keys = identity.client.settings;
    keys.backendSecretKey = "secret_" + platform::secureRandomHex(secretDigits);
    keys.analyticsSecretKey = "secret_" + platform::secureRandomHex(secretDigits);
    keys.requestCipherKey = platform::secureRandomHex(platform::aesKeySize);
    keys.requestCipherIv = platform::secureRandomHex(platform::aesBlockSize);
    keys.adNetworkAppKey = platform::secureRandomHex(idDigits);
    return identity;
}

} // namespace

Identity Identity::loadOrMake(const platform::DataFolder& folder) {
    const std::optional<std::string> text = folder.read(fileName);
    if (!text)
        return make();

    const Json json = Json::parse(*text);
    Identity identity{.client = ClientConfig::fromJson(json),
                      .certificate = {json["certificate"].asString(), json["privateKey"].asString()},
                      .backendPort = json["backendPort"].asInt(),
                      .databasesMade = json["databasesMade"].asInt()};
    if (!identity.client.hasKeys() || !identity.certificate.parsed() || !identity.certificate.parsedKey())
        throw std::runtime_error(folder.path(fileName).string() + " is damaged; remove it to make new keys");
    return identity;
}

void Identity::save(platform::DataFolder& folder) const {
    Json json = client.toJson();
    json.set("certificate", certificate.pem).set("privateKey", certificate.privateKeyPem);
    json.set("backendPort", backendPort).set("databasesMade", databasesMade);
    // A missing file compares unequal to any text, so the first save writes it. A save that
    // changes nothing leaves the file alone.
    if (const std::string text = json.dump(2); folder.read(fileName) != text)
        folder.write(fileName, text);
}

std::int64_t Identity::firstUserId() const {
    // No database or one gives 101, the second gives 1,000,101 and the third 2,000,101.
    return lowestUserId + std::max(databasesMade - 1, 0) * userIdsPerDatabase;
}

} // namespace services
