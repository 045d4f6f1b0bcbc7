/*
 * Looks up A/B tests by name, takes the server's assignments and keeps the results in the
 * preferences. The list must be filled with its tests before a stored record is read, because the
 * record holds no names and is matched by position. Changes from the server or from freezing a
 * test are written back at once.
 */
#include "game/ads_analytics/ab_test_group.h"

#include "game/core/debug.h"
#include "game/core/zyndar_network_reader.h"
#include "game/core/zyndar_network_writer.h"
#include "platform/base64.h"
#include "platform/json.h"
#include "platform/preferences.h"

#include <algorithm>
#include <stdexcept>

namespace game {

using platform::Json;

// The pointer leads into the list, so it is good only until the list is replaced or resized.
ABTest* ABTestGroup::getAbTestObject(std::string_view name) {
    const auto found = std::ranges::find(allAbTest, name, &ABTest::name);
    return found == allAbTest.end() ? nullptr : &*found;
}

std::string ABTestGroup::getAbTestOption(std::string_view abTestName) const {
    const auto found = std::ranges::find(allAbTest, abTestName, &ABTest::name);
    return found == allAbTest.end() ? std::string() : found->defaultOption;
}

bool ABTestGroup::isAnalyticsOn() const {
    return getAbTestOption(analyticsTest) == "On";
}

// A missing test and an unfamiliar option both end as Unknown.
AdSetting ABTestGroup::getAdSetting() const {
    const std::string option = getAbTestOption(adsTest);
    if (option == "admob_ironsource")
        return AdSetting::AdmobThenIronSource;
    if (option == "ironsource_admob")
        return AdSetting::IronSourceThenAdmob;
    if (option == "ironsource_only")
        return AdSetting::IronSourceOnly;
    return AdSetting::Unknown;
}

void ABTestGroup::disable(std::string_view name) {
    if (ABTest* test = getAbTestObject(name))
        test->isReceivedData = true;
    writeAll();
}

void ABTestGroup::parseConfig(const Json& node) {
    // A reply without assignments leaves both the list and the stored record alone.
    const Json& assignments = node["Data"]["ABTestResult"];
    if (!assignments.exists())
        return;
    for (const Json& assignment : assignments.items()) {
        ABTest* test = getAbTestObject(assignment["name"].asString());
        std::string option = assignment["result"].asString();
        // Tests that the list lacks are ignored, as are options that reach the length limit of the
        // network buffer's strings.
        if (!test || option.size() >= ZyndarNetBuffer::k_MaxStringLength)
            continue;
        test->isReceivedData = true;
        test->defaultOption = std::move(option);
    }
    writeAll();
}

Json ABTestGroup::serializeTestGroup() const {
    Json tests = Json::array();
    for (const ABTest& test : allAbTest)
        tests.push(Json::object(
            {{"name", test.name}, {"result", test.defaultOption}, {"isResultReceived", test.isReceivedData}}));
    return Json::object({{"ABTestResult", tests}});
}

// The layout is the count, then a flag and an option for each test. readAll must take them in the
// same order. Base64 lets the binary record be stored as a string.
void ABTestGroup::writeAll() const {
    ZyndarNetworkWriter writer;
    writer.Write(static_cast<std::int32_t>(allAbTest.size()));
    for (const ABTest& test : allAbTest) {
        writer.Write(test.isReceivedData);
        writer.Write(test.defaultOption);
    }
    const auto record = writer.ToArray();
    platform::preferences().setString(PREF_KEY, platform::base64Encode(std::string(record.begin(), record.end())));
    platform::preferences().save();
}

void ABTestGroup::readAll() {
    const auto record = platform::base64Decode(platform::preferences().getString(PREF_KEY));
    if (!record || record->empty())
        return;
    ZyndarNetworkReader reader(std::vector<std::uint8_t>(record->begin(), record->end()));
    // Reading fills a copy, so a record that breaks off halfway leaves the current list as it was.
    std::vector<ABTest> tests = allAbTest;
    try {
        // With two tests stored and three in the list, the third keeps its default; surplus stored
        // tests are left unread.
        const int count = std::min(reader.ReadInt32(), static_cast<int>(tests.size()));
        for (int i = 0; i < count; ++i) {
            tests[i].isReceivedData = reader.ReadBoolean();
            tests[i].defaultOption = reader.ReadString();
        }
        allAbTest = std::move(tests);
    } catch (const std::out_of_range& error) {
        Debug::LogWarning("The stored A/B tests are cut short: {}", error.what());
    }
}

} // namespace game
