#pragma once

#include "services/backend/protocol.h"

namespace services {

class Database;

/// What devices tell the makers and never read back: feedback, and the in-house analytics.
class Reports {
public:
    explicit Reports(Database& database);

    Json addFeedback(const Json& request, std::int64_t nowMilliseconds);
    Json createInstallation(const Json& request);
    Json updateInstallation(const Json& request);
    Json addEvent(const Json& request, std::int64_t nowMilliseconds);

    // Oldest first, each as it was sent but without credentials.
    std::vector<Json> feedback();
    std::vector<Json> installations();
    std::vector<Json> events();

private:
    std::vector<Json> documents(const char* query);
    void keepNewestInstallations();

    Database& database_;
};

} // namespace services
