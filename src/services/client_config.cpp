/*
 * Turns client.json into a ClientConfig and back, and derives from it what a device needs. load()
 * reads the file, lets fromJson() fill the fields and accepts the result only if hasKeys() and
 * both address checks pass. fromJson() alone checks nothing, so its callers must ask hasKeys()
 * themselves.
 */
#include "services/client_config.h"

#include "platform/base64.h"
#include "platform/cipher.h"
#include "platform/data_folder.h"

namespace services {

using platform::BuildSettings;
using platform::Json;

namespace {

// Both fromJson() and toJson() walk this table, so a setting added here is read and written alike.
// A changed key name no longer matches files already written.
constexpr std::pair<std::string_view, std::string BuildSettings::*> settingKeys[] = {
    {"backendUrl", &BuildSettings::backendUrl},
    {"certificate", &BuildSettings::certificate},
    {"backendSecretKey", &BuildSettings::backendSecretKey},
    {"requestCipherKey", &BuildSettings::requestCipherKey},
    {"requestCipherIv", &BuildSettings::requestCipherIv},
    {"analyticsUrl", &BuildSettings::analyticsUrl},
    {"analyticsSecretKey", &BuildSettings::analyticsSecretKey},
    {"adNetworkAppKey", &BuildSettings::adNetworkAppKey},
};

bool isHttpsBase(std::string_view url) {
    return url.starts_with("https://") && url.ends_with('/');
}

} // namespace

ClientConfig ClientConfig::load(const std::filesystem::path& file) {
    const std::optional<std::string> text = platform::readFile(file);
    if (!text)
        throw std::runtime_error("cannot read " + file.string());
    ClientConfig config = fromJson(Json::parse(*text));
    // The analytics address must pass too, but the host and the room port are not checked.
    if (!config.hasKeys() || !isHttpsBase(config.settings.backendUrl) || !isHttpsBase(config.settings.analyticsUrl))
        throw std::runtime_error(file.string() + " is not a client.json written by carrom-services");
    return config;
}

ClientConfig ClientConfig::fromJson(const Json& json) {
    ClientConfig config;
    config.backendId = json["backendId"].asString();
    config.host = json["host"].asString();
    config.roomPort = json["roomPort"].asInt();
    for (const auto& [key, field] : settingKeys)
        config.settings.*field = json[key].asString();
    return config;
}

Json ClientConfig::toJson() const {
    Json json = Json::object({{"backendId", backendId}, {"host", host}, {"roomPort", roomPort}});
    for (const auto& [key, field] : settingKeys)
        json.set(key, settings.*field);
    return json;
}

// The key and the initialisation vector are measured as they stand in the strings, one byte per
// character, with no decoding first; AES fixes the vector at 16 bytes.
bool ClientConfig::hasKeys() const {
    // The id becomes a folder's name, so it may hold nothing but digits.
    return !backendId.empty() && backendId.find_first_not_of("0123456789abcdef") == std::string::npos &&
           !settings.backendSecretKey.empty() && settings.requestCipherKey.size() == platform::aesKeySize &&
           settings.requestCipherIv.size() == platform::aesBlockSize;
}

// The hash runs one way, so the room key does not reveal the two secrets it is made from. A change
// to either secret changes the room key as well.
std::string ClientConfig::roomKey() const {
    return platform::base64Encode(platform::sha256("rooms:" + settings.backendSecretKey + settings.requestCipherKey));
}

std::filesystem::path ClientConfig::saveFolder(const std::filesystem::path& dataFolder) const {
    return dataFolder / "backends" / backendId;
}

} // namespace services
