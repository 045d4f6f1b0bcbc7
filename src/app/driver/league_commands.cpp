#include "app/connections.h"
#include "app/driver/commands.h"
#include "services/backend/backend.h"
#include "services/local_services.h"

namespace app {
namespace {

using platform::Json;

/// As if a week had passed for the leagues: each rolls over on its player's next request.
const Command endLeagues("end-leagues", [](Driver& driver, const Arguments&, Json&) {
    services::LocalServices* services = driver.connections().localServices();
    if (!services)
        throw DriverError("the game runs on other services");
    services->backend().endLeagues();
});

} // namespace
} // namespace app
