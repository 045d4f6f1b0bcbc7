#pragma once

#include "platform/facility.h"

#include <functional>
#include <string>

namespace platform {

/// The device's share sheet, and the links that the device opens with the game.
class Sharing {
public:
    virtual ~Sharing() = default;

    /// Offers a text to the apps that take one. Whether the player shares it is not reported.
    virtual void share(const std::string& title, const std::string& text) = 0;
    /// Hears of every link that the device opens with the game, on the main thread; those that came before are
    /// delivered too.
    virtual void onLinkReceived(std::function<void(const std::string& link)> handler) = 0;
};

inline Sharing* sharingIfAny() {
    return facilityIfAny<Sharing>();
}

} // namespace platform
