#include "game/social/facebook_login_script.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(FacebookName, IsCutToTwelveUnitsWithoutSplittingACharacter) {
    const struct {
        std::string name;
        std::string kept;
    } cases[] = {
        {"", ""},
        {"Abcdefghijkl", "Abcdefghijkl"},
        {"Abcdefghijklm", "Abcdefghijkl"},
        {"मीरा शंकरनारायणन", "मीरा शंकरनार"},       // twelve units of the basic plane, three bytes each
        {"Abcdefghijk\U0001F600", "Abcdefghijk"}, // the pair would be the 12th and 13th unit
        {"Abcdefghij\U0001F600x", "Abcdefghij\U0001F600"},
    };
    for (const auto& [name, kept] : cases)
        EXPECT_EQ(StringExt::Truncate(name, FacebookLoginScript::nameLength), kept) << name;
}

} // namespace
} // namespace game
