/*
 * Builds room listings from match properties and checks which one a searching player joins, or
 * whether the player should create a room instead. Further tests cover friend rooms, found by
 * name, and updates to the room list. A chosen room is a pointer into the caller's list, so that
 * list must stay unchanged while the pointer is used.
 */
#include "game/online/room_choice.h"

#include <gtest/gtest.h>

namespace {

using namespace game;
using platform::RoomListing;

// The two arrays pair up by index: 450 shields fall under the slab of 500, whose gap of 500 admits
// a room with 700 but not one with 1200.
constexpr int slabs[] = {300, 500, 1000, 1500};
constexpr int gaps[] = {300, 500, 1500, 3500};
const RankRules rules{slabs, gaps, [](std::int64_t) { return false; }};

MatchRoomProperties withShields(std::int64_t shields) {
    return {.version = 3, .trophies = 100, .shields = shields};
}

RoomListing listed(const MatchRoomProperties& properties, std::string name = "room", int players = 1) {
    return {std::move(name), properties.toOptions().properties, true, true, players, seatsOf(properties.mode)};
}

TEST(RoomChoice, TakesTheNearestRoomWithinTheAllowedGap) {
    constexpr int none = -1;
    const struct {
        int own;
        std::vector<int> rooms;
        int chosen;
    } cases[] = {
        {450, {700, 1200, 350}, 2}, {450, {1200, 700}, 1}, {450, {1200}, none},     {2000, {1200}, none},
        {400, {450, 350}, 0},       {2000, {5000}, 0},     {2000, {5000, 1600}, 1},
    };
    for (const auto& each : cases) {
        std::vector<RoomListing> rooms;
        for (int shields : each.rooms)
            rooms.push_back(listed(withShields(shields)));
        const RoomChoice choice = getRoomAvailable(rooms, withShields(each.own), rules);
        EXPECT_EQ(choice.room ? choice.room - rooms.data() : none, each.chosen) << each.own << " vs " << each.rooms[0];
        EXPECT_EQ(choice.createCorr, each.chosen == none);
        // The second search ignores the gap and takes the first room here, even where the first
        // search chose none.
        EXPECT_EQ(getRoomAvailableAgain(rooms, withShields(each.own)), &rooms[0]);
    }
}

TEST(RoomChoice, RoomsWithoutShieldsGoByTrophiesAndTeamRoomsByNothing) {
    // The player has 100 trophies: 1100 is exactly 1000 away and still fits, 1101 does not.
    const std::vector old{listed({.version = 3, .trophies = 1101}), listed({.version = 3, .trophies = 1100})};
    EXPECT_EQ(getRoomAvailable(old, withShields(100), rules).room, &old[1]);

    MatchRoomProperties teams = withShields(9000);
    teams.mode = MatchMode::FOUR_PLAYER_WITH_ONLINE;
    const std::vector rooms{listed(teams)};
    teams.shields = 0;
    EXPECT_EQ(getRoomAvailable(rooms, teams, rules).room, &rooms[0]);
}

TEST(RoomChoice, PassesOverRoomsOfAnotherKindAndMalformedOnes) {
    // Each of the first six rooms gets one disqualifying change, which leaves the last. The mode
    // is refused for its integer type, and a missing property also rules a room out.
    std::vector rooms(7, listed(withShields(100)));
    rooms[0].open = false;
    rooms[1].properties["friend"] = 1;
    rooms[2].properties["arena"] = 1;
    rooms[3].properties["version"] = 2;
    rooms[4].properties["mode"] = std::int64_t{2};
    rooms[5].properties.erase("friend");
    EXPECT_EQ(getRoomAvailable(rooms, withShields(100), rules).room, &rooms[6]);

    rooms[1].name = "123456";
    EXPECT_TRUE(findFriendRoom(rooms, "123456", 3));
    rooms[1].properties["type"] = 9;
    EXPECT_FALSE(findFriendRoom(rooms, "123456", 3));
}

TEST(RoomList, AnUpdateReplacesTheEntryOfTheSameName) {
    MatchRoomProperties teams{.mode = MatchMode::FOUR_PLAYER_WITH_ONLINE};
    std::vector<RoomListing> rooms;
    applyRoomListUpdate(rooms, std::vector{listed(teams, "a"), listed(teams, "b"), listed(teams, "c")});
    // Room a is now empty and room c has its four seats taken, so both leave the list; b stays
    // with its new count.
    applyRoomListUpdate(rooms, std::vector{listed(teams, "a", 0), listed(teams, "b", 2), listed(teams, "c", 4)});
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].playerCount, 2);
}

} // namespace
