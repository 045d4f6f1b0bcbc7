#pragma once

#include "platform/device.h"

#include <functional>

namespace platform {
class DataFolder;
}

namespace host {

/// This computer, as one device: its identity lives in the data folder.
class LocalDevice final : public platform::Device {
public:
    using UrlOpener = std::function<void(const std::string& url)>;
    using ClipboardWriter = std::function<void(const std::string& text)>;

    LocalDevice(platform::DataFolder& folder, UrlOpener openUrl);

    std::string uniqueIdentifier() const override { return identifier_; }
    std::string freshKey() const override;
    std::string model() const override;
    std::string operatingSystem() const override;
    std::string appVersion() const override;

    bool isNetworkReachable() const override { return networkReachable_; }
    void setNetworkReachable(bool reachable) { networkReachable_ = reachable; }

    /// Only web and mail addresses are opened: a server may have supplied the text, and the desktop would
    /// as happily run a file.
    void openUrl(std::string_view url) override;

    /// The last text is kept here too, and reaches the system's clipboard where a host gives a writer.
    void copyText(std::string_view text) override;
    void setClipboardWriter(ClipboardWriter write) { writeClipboard_ = std::move(write); }
    const std::string& copiedText() const { return copied_; }

private:
    std::string identifier_;
    UrlOpener openUrl_;
    ClipboardWriter writeClipboard_;
    std::string copied_;
    bool networkReachable_ = true;
};

/// "major.minor.patch"
std::string_view programVersion();

} // namespace host
