#pragma once

#include "platform/facility.h"

#include <string>
#include <string_view>

namespace platform {

/// What the on-screen keyboard covers, in pixels from the bottom of the view.
struct ScreenKeyboard {
    int height = 0;
    int inputHeight = 0; ///< of the system's own text field above it
};

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The same on every run with this data folder, and different for any other.
    virtual std::string uniqueIdentifier() const = 0;
    /// A key drawn afresh from the system's entropy at each call: no other call gives it, on this device or another,
    /// one started from a copy of this data folder or from the same seed included.
    virtual std::string freshKey() const = 0;
    virtual std::string model() const = 0;
    virtual std::string operatingSystem() const = 0;
    /// Empty where the system has none.
    virtual std::string advertisingIdentifier() const { return {}; }
    /// "major.minor", which the version gate compares as one decimal number.
    virtual std::string appVersion() const = 0;

    /// Whether there is any network; no request is made.
    virtual bool isNetworkReachable() const = 0;

    /// Shows a web address in the user's browser.
    virtual void openUrl(std::string_view url) = 0;

    /// Puts a text on the system's clipboard, for the player to paste elsewhere.
    virtual void copyText([[maybe_unused]] std::string_view text) {}

    /// All zero while none shows, and on a machine with real keys.
    virtual ScreenKeyboard screenKeyboard() const { return {}; }

    virtual bool isAppInstalled([[maybe_unused]] std::string_view packageId) const { return false; }

    virtual bool hasVibrator() const { return false; }
    virtual void vibrate([[maybe_unused]] int milliseconds) {}
};

inline Device& device() {
    return facility<Device>();
}

} // namespace platform
