/*
 * Exercises the Json value type through text that is parsed and dumped again, through values built
 * and edited in place, and through reads that either report failure or fall back to a default.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Json, KeepsKeyOrderAndExactIntegers) {
    // The first number is 2 to the 53 plus 1, which a double cannot hold, so the round trip fails
    // if integers pass through floating point.
    const std::string text = R"({"z":9007199254740993,"a":[1.5,true,null,"é\n"],"m":{"b":-9223372036854775808}})";
    const Json parsed = Json::parse(text);
    EXPECT_EQ(parsed.dump(), text);
    EXPECT_EQ(parsed["z"].asLong(), 9007199254740993);

    Json built = Json::object({{"b", 1}, {"a", Json::array({0.1f, "x"})}});
    // Replacing "b" keeps its first place, and edit("c") creates the missing member.
    built.set("b", 2).edit("c").set("d", false);
    EXPECT_EQ(built.dump(), R"({"b":2,"a":[0.1,"x"],"c":{"d":false}})");
    // The source is a part of the value being replaced, so assignment must not destroy it before
    // it is taken over.
    built = built["c"];
    EXPECT_EQ(built.dump(), R"({"d":false})");
}

TEST(Json, AMissingLinkReadsAsAbsentAndChangesNothing) {
    Json value = Json::parse(R"({"a":[1],"n":null})");
    EXPECT_EQ(value["x"]["y"][3]["z"].asInt(7), 7);
    EXPECT_FALSE(value["a"][-1].exists());
    EXPECT_FALSE(value.has("n"));
    EXPECT_EQ(value.size(), 2u);
}

TEST(Json, ReadsNumbersCheckedOrLeniently) {
    struct Case {
        const char* text;
        std::optional<int> checked;
        int lenient;
    };
    for (const auto& [text, checked, lenient] :
         {Case{"12", 12, 12}, Case{"\"-12\"", -12, -12}, Case{"2.9", {}, 2}, Case{"\"12x\"", {}, 0},
          Case{"3000000000", {}, 0}, Case{"1e300", {}, 0}, Case{"[1]", {}, 0}}) {
        EXPECT_EQ(Json::parse(text).toInt(), checked) << text;
        EXPECT_EQ(Json::parse(text).asInt(), lenient) << text;
    }
    EXPECT_EQ(Json("True").toBool(), true);
    EXPECT_EQ(Json("yes").toBool(), std::nullopt);
    EXPECT_EQ(Json(12).asString(), "12");
}

TEST(Json, RefusesBrokenAndBottomlessDocuments) {
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("{} x"),
                                    std::string(100'000, '[') + std::string(100'000, ']')}) {
        std::string error;
        EXPECT_FALSE(Json::tryParse(text, &error));
        EXPECT_FALSE(error.empty());
    }
    // The string stops inside a three-byte UTF-8 sequence, yet dump() must still write text that
    // parses.
    EXPECT_TRUE(Json::tryParse(Json("cut \xe0\xa4").dump()));
}

} // namespace
} // namespace platform
