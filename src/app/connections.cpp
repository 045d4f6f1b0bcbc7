/*
 * Chooses and builds what stands behind each platform service, keeps it all in one facility set,
 * and drives it from the frame loop. The configuration is found first, because the HTTP client and
 * the realtime connection are made from it. Plain pointers to some members of the set are kept for
 * later calls, and the constructor's last steps rely on them.
 */
#include "app/connections.h"

#include "app/ad_stand_ins.h"
#include "app/share_note.h"
#include "app/store_sheet.h"
#include "engine/errors.h"
#include "game/core/data_table.h"
#include "host/common/curl_http.h"
#include "host/common/host.h"
#include "platform/build_settings.h"
#include "platform/clock.h"
#include "services/facebook_stand_in.h"
#include "services/google_stand_in.h"
#include "services/local_services.h"
#include "services/push_stand_in.h"
#include "services/realtime/realtime_connection.h"
#include "services/recorded_notifications.h"
#include "services/recorded_sharing.h"

namespace app {

Connections::Connections(const LaunchOptions& options, host::Host& host) : host_(host), offline_(options.offline) {
    const services::ClientConfig config = findServices(options);
    connectBackend(config);
    facilities_.provide<platform::PushMessaging, services::PushStandIn>(options.dataFolder, config.settings, *http_);
    facilities_.provide<platform::Facebook, services::FacebookStandIn>(options.dataFolder);
    auto& google = facilities_.provide<platform::GoogleSignIn, services::GoogleStandIn>(options.dataFolder);
    // The same Google object also answers for authentication, so both interfaces share one state.
    facilities_.own<platform::Provide<platform::Authentication>>(google);
    connectRealtime(config, options.lockstepDevice);
    addStandIns();
    // This and the invitation below use pointers that addStandIns has just set. No choice about
    // ads counts as yes.
    ads_->setFill(options.ads.value_or(true));
    if (!options.inviteLink.empty())
        sharing_->receive(options.inviteLink);
    // Last, because it reaches through the HTTP client and the realtime connection, which must
    // both exist.
    setNetworkOn(true);
}

services::ClientConfig Connections::findServices(const LaunchOptions& options) {
    // Offline wins over a services file, and a file over the built-in services. Only the last case
    // sets localServices_, so it stays null in the other two.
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

// After the backend: in lockstep, a frame must not end while a request is in flight.
void Connections::connectRealtime(const services::ClientConfig& config, std::optional<int> lockstepDevice) {
    // A host may have no audio for voice; nothing is then provided for it, and the connection is
    // made all the same.
    if (platform::VoiceAudio* audio = host_.voiceAudio())
        facilities_.own<platform::Provide<platform::VoiceAudio>>(*audio);
    realtime_ = &facilities_.own<services::RealtimeConnection>(config, platform::clock(), lockstepDevice);
    facilities_.own<platform::Provide<platform::Rooms>>(realtime_->rooms());
    facilities_.own<platform::Provide<platform::Voice>>(realtime_->voice());
}

services::FaultyLink& Connections::realtimeLink() const {
    return realtime_->link();
}

// The services that live wholly on the device. One that shows something takes its presenter.
void Connections::addStandIns() {
    facilities_.provide<platform::Notifications, services::RecordedNotifications>();
    sharing_ = &facilities_.provide<platform::Sharing, services::RecordedSharing>(&facilities_.own<ShareNote>());
    ads_ = &facilities_.own<AdStandIns>(facilities_);
    store_ = &facilities_.provide<platform::Store, services::TestStore>(game::loadDataTable("test_store"),
                                                                        facilities_.own<StoreSheet>());
}

void Connections::setNetworkOn(bool on) {
    // An offline launch turns every request into off, so the device, HTTP and the realtime link
    // stay cut together whatever the caller asks.
    on = on && !offline_;
    host_.device().setNetworkReachable(on);
    http_->setNetworkOn(on);
    realtimeLink().setUnplugged(!on);
}

void Connections::settle() {
    for (platform::Polled* service : facilities_.polled())
        service->settle();
}

void Connections::poll() {
    // Each service has a guard of its own, not one around the loop, so that trouble with one
    // answer is kept apart from the services after it.
    for (platform::Polled* service : facilities_.polled())
        engine::guarded("a service's answer", [&] { service->poll(); });
}

} // namespace app
