#include "app/storage.h"

#include "platform/assets.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"
#include "services/client_config.h"

namespace app {
namespace {

/// A profile means nothing to other services than those that made it, so each set of them gets its own save.
std::filesystem::path saveFolder(const LaunchOptions& options) {
    if (options.servicesFile.empty())
        return options.dataFolder;
    return services::ClientConfig::load(options.servicesFile).saveFolder(options.dataFolder);
}

} // namespace

Storage::Storage(const LaunchOptions& options) {
    const auto& assets = facilities_.provide<platform::Assets>(platform::Assets::besideProgram());
    if (!assets.exists("scenes"))
        throw std::runtime_error("the game's assets are missing from " + assets.path("").string());

    auto& folder = facilities_.provide<platform::DataFolder>(saveFolder(options));
    folder.lock();
    facilities_.provide<platform::Preferences>(folder);
}

} // namespace app
