#pragma once

#include "flows/online/device.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace game {

/// Devices that play each other through `carrom-services`, each in a process of its own, all in lockstep.
class OnlineTest : public testing::Test {
protected:
    using Script = std::function<void(Device&)>;
    using Reports = std::vector<platform::Json>;

    /// Runs `script` on every device, from its home screen, and answers their reports. An exception, a failed
    /// expectation or a recorded error on any device fails the test. A single device gets no shared services.
    Reports run(int devices, const Script& script, std::uint64_t seed = 1);

    /// Every turn that two devices both saw began with the same pieces, scores and seat. Answers how many there were.
    static int expectSameBoards(const Reports& reports, int match = 0);
    /// The winners are one side, and the losers the other.
    static void expectOneWinningSide(const Reports& reports, int match = 0);

    /// Devices may leave files for each other here.
    const std::filesystem::path& folder() const { return folder_.path(); }

    /// By device; those beyond it have the default.
    std::vector<host::PixelSize> windows;
    /// If set, even a single device plays through `carrom-services`, and this is called with its `client.json` before
    /// any device starts.
    std::function<void(const std::filesystem::path& clientFile)> beforeDevices;
    /// When the services' simulated time begins, in UTC milliseconds; by default the devices' own first day.
    std::optional<std::int64_t> servicesStart;

private:
    support::TemporaryFolder folder_;
};

} // namespace game
