#pragma once

#include "platform/build_settings.h"
#include "platform/json.h"

#include <filesystem>

namespace services {

/// All that a device needs to reach one set of services: the content of client.json.
struct ClientConfig {
    static constexpr std::string_view fileName = "client.json";

    /// Hexadecimal digits that stay the same when the address changes. A device keeps one save for each.
    std::string backendId;
    /// Where the room and voice servers are. Port 0 says that there are none to share.
    std::string host;
    int roomPort = 0;
    platform::BuildSettings settings;

    /// Throws std::runtime_error, with one clear line, unless the file is a whole client.json.
    static ClientConfig load(const std::filesystem::path& file);

    static ClientConfig fromJson(const platform::Json& json);
    platform::Json toJson() const;
    /// Whether the id and the backend's keys have their proper form.
    bool hasKeys() const;

    /// What admits a device to rooms and voice. It crosses the network in the clear, so it gives no other key away.
    std::string roomKey() const;

    /// Where a device whose data folder is `dataFolder` keeps the profile that belongs to these services.
    std::filesystem::path saveFolder(const std::filesystem::path& dataFolder) const;
};

} // namespace services
