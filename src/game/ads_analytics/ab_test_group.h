#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Json;
}

namespace game {

struct ABTest {
    std::string name;
    std::string defaultOption;   // the current option
    bool isReceivedData = false; // the server has assigned it, or the client has frozen it
};

/// The order in which the two ad mediation groups are tried.
enum class AdSetting { Unknown = -1, AdmobThenIronSource = 0, IronSourceThenAdmob = 1, IronSourceOnly = 2 };

/// The player's server-assigned tests. The stored record is positional, so the list only ever grows at its end.
class ABTestGroup {
public:
    static constexpr const char* PREF_KEY = "ABTestGroupKey";
    static constexpr const char* analyticsTest = "analtyics";
    static constexpr const char* adsTest = "AdsAB";

    ABTest* getAbTestObject(std::string_view name);
    /// Empty for a test that the group does not have.
    std::string getAbTestOption(std::string_view abTestName) const;
    bool isAnalyticsOn() const;
    AdSetting getAdSetting() const;

    /// Freezes a test at its current option.
    void disable(std::string_view name);
    /// Takes the assignments under "Data"."ABTestResult" of a server reply.
    void parseConfig(const platform::Json& node);
    /// {"ABTestResult": [...]}, as the backend wants it.
    platform::Json serializeTestGroup() const;

    void writeAll() const;
    /// A record that cannot be read counts as absent.
    void readAll();

    std::vector<ABTest> allAbTest;
};

} // namespace game
