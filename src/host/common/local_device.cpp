/*
 * Gives the game the identity of this computer and passes web addresses and copied text on to the
 * desktop. The constructor settles the identifier once, from the data folder or newly drawn, and
 * later calls return that member. Model and system names are asked of uname() at each call, and
 * the version comes from a constant fixed at compile time.
 */
#include "host/common/local_device.h"

#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/text.h"

#include <fmt/format.h>

#include <random>

#include <sys/utsname.h>

namespace host {
namespace {

constexpr std::string_view identifierFile = "device-id";

/// 128 bits of the system's entropy, not of the game's random source: two devices started from one seed are still two.
std::string drawnKey() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

// A missing file and an empty one lead to the same step: a key is drawn and written at once, so
// the next start reads the same one back.
std::string storedIdentifier(platform::DataFolder& folder) {
    std::string identifier = platform::trim(folder.read(identifierFile).value_or(""));
    if (identifier.empty()) {
        identifier = drawnKey();
        folder.write(identifierFile, identifier);
    }
    return identifier;
}

utsname systemNames() {
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

LocalDevice::LocalDevice(platform::DataFolder& folder, UrlOpener openUrl)
    : identifier_(storedIdentifier(folder)), openUrl_(std::move(openUrl)) {}

std::string LocalDevice::freshKey() const {
    return drawnKey();
}

std::string LocalDevice::model() const {
    return fmt::format("PC ({})", systemNames().machine);
}

std::string LocalDevice::operatingSystem() const {
    const utsname names = systemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

// Drops the last dot and what follows it: "1.4.2" gives "1.4".
std::string LocalDevice::appVersion() const {
    return std::string(programVersion().substr(0, programVersion().rfind('.')));
}

void LocalDevice::openUrl(std::string_view url) {
    if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:"))
        openUrl_(std::string(url));
    else
        platform::log(platform::LogLevel::Warning, fmt::format("Not a web address, so not opened: {}", url));
}

void LocalDevice::copyText(std::string_view text) {
    copied_ = text;
    if (writeClipboard_)
        writeClipboard_(copied_);
}

std::string_view programVersion() {
    return TARNWICK_VERSION;
}

} // namespace host
