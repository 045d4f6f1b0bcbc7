#pragma once

#include "platform/facility.h"

#include <string>

namespace platform {

/// The addresses and credentials that are not part of the code. All are empty when the game runs offline.
struct BuildSettings {
    /// HTTPS, ending in "/".
    std::string backendUrl;
    /// PEM. If given, it is the only certificate trusted; otherwise the system's are.
    std::string certificate;
    std::string backendSecretKey;
    /// 32 and 16 ASCII characters.
    std::string requestCipherKey;
    std::string requestCipherIv;

    /// The in-house analytics: HTTPS, ending in "/".
    std::string analyticsUrl;
    std::string analyticsSecretKey;

    /// 32 and 16 ASCII characters.
    std::string profileCipherKey;
    std::string profileCipherIv;

    std::string adNetworkAppKey;

    /// Pages that the menus open in the browser. They need no service, so they are there offline too.
    std::string storePageUrl = "https://tarnwick.example/store";
    std::string privacyPolicyUrl = "https://tarnwick.example/privacy";
    /// Where invitation links lead: HTTPS, without a final "/". They are read back by the game of `packageId`.
    std::string linkDomainUrl = "https://tarnwick.example/invite";
    std::string packageId = "com.tarnwick.carrom";
    /// Followed by a social id, it leads to that user's public picture.
    std::string socialPictureUrl;
};

inline BuildSettings& buildSettings() {
    return facility<BuildSettings>();
}

} // namespace platform
