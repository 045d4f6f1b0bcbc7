#include "app/connections.h"

#include "engine/errors.h"
#include "host/common/curl_http.h"
#include "host/common/host.h"
#include "platform/build_settings.h"
#include "platform/clock.h"
#include "services/local_services.h"
#include "services/recorded_notifications.h"

namespace app {

Connections::Connections(const LaunchOptions& options, host::Host& host) : host_(host), offline_(options.offline) {
    const services::ClientConfig config = findServices(options);
    connectBackend(config);
    addStandIns();
    setNetworkOn(true);
}

services::ClientConfig Connections::findServices(const LaunchOptions& options) {
    if (options.offline)
        return {};
    if (!options.servicesFile.empty())
        return services::ClientConfig::load(options.servicesFile);
    localServices_ = &facilities_.own<services::LocalServices>(options.dataFolder / "services", platform::clock());
    return localServices_->clientConfig();
}

void Connections::connectBackend(const services::ClientConfig& config) {
    facilities_.provide<platform::BuildSettings>(config.settings);
    http_ = &facilities_.provide<platform::Http, host::CurlHttp>(config.settings.certificate);
}

// The services that live wholly on the device. One that shows something takes its presenter:
//     auto& presenter = facilities_.own<SheetPresenter>();
//     facilities_.provide<platform::Store, services::LocalStore>(presenter);
void Connections::addStandIns() {
    facilities_.provide<platform::Notifications, services::RecordedNotifications>();
}

void Connections::setNetworkOn(bool on) {
    on = on && !offline_;
    host_.device().setNetworkReachable(on);
    http_->setNetworkOn(on);
}

void Connections::settle() {
    for (platform::Polled* service : facilities_.polled())
        service->settle();
}

void Connections::poll() {
    for (platform::Polled* service : facilities_.polled())
        engine::guarded("a service's answer", [&] { service->poll(); });
}

} // namespace app
