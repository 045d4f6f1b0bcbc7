/*
 * Hands out the web addresses held by the build settings, by reference and without a copy.
 */
#include "game/core/app_links.h"

#include "platform/build_settings.h"

namespace game {

const std::string& AppLinks::appUrl() {
    return platform::buildSettings().storePageUrl;
}

const std::string& AppLinks::privacyPolicy() {
    return platform::buildSettings().privacyPolicyUrl;
}

} // namespace game
