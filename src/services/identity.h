#pragma once

#include "services/backend/certificate.h"
#include "services/client_config.h"

#include <cstdint>

namespace platform {
class DataFolder;
}

namespace services {

/// What makes a set of services the same one from start to start, even if its database is lost.
struct Identity {
    /// As last handed out, so that the same ports can be taken again.
    ClientConfig client;
    Certificate certificate;
    int backendPort = 0;
    int databasesMade = 0;

    /// Makes new keys if the folder has none. Throws, and replaces nothing, if they are damaged.
    static Identity loadOrMake(const platform::DataFolder& folder);
    void save(platform::DataFolder& folder) const;

    /// Each database issues ids from a block of its own, so that none that a device still holds is issued again.
    std::int64_t firstUserId() const;
};

} // namespace services
