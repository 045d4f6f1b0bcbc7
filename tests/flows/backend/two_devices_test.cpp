// One player on two devices. Each launch is one device's, in a process of its own, on the services that the two share;
// the older device, started later, must take what the other did before it sends anything of its own.
#include "app/driver/menu_tour.h"
#include "flows/backend/one_player.h"
#include "game/core/loading_manager.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/events/challenges_handler.h"
#include "game/items/striker_store_data.h"
#include "game/progression/season_handler.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "services/facebook_stand_in.h"
#include "support/temporary_folder.h"

#include <fmt/ranges.h>

namespace game {
namespace {

class TwoDevices : public OnePlayer, public testing::WithParamInterface<std::tuple<Became, Later>> {
protected:
    TwoDevices() : OnePlayer(std::get<Became>(GetParam())) {}
};

TEST_P(TwoDevices, WhatOneDidReachesTheOtherOlderOneAndStaysOnTheServer) {
    registerOnBoth();
    // B is used once more before A's upgrade, put away and taken out again as a phone is: each pause counts as a
    // change of its own copy.
    onDevice(b.path(), hour, [&] {
        settle();
        for (int again = 0; again < 5; ++again) {
            pause();
            resume();
        }
    });
    // A upgrades its first striker, and has claimed the first reward of the season that runs.
    onDevice(a.path(), hour, [&] {
        settle();
        upgradeFirstStriker();
        firstSeasonReward() = RewardState::Collected;
        SeasonHandler::instance->SaveDataSeason(false);
        queue(ALL_STORE_DATA_API);
        settle();
        ASSERT_EQ(onThisDevice(), upgraded);
        ASSERT_EQ(onServer(), upgraded);
        ASSERT_EQ(firstSeasonRewardOnServer(), RewardState::Collected);
    });

    const Later& later = std::get<Later>(GetParam());
    const RewardState claimed = later.isNewSeason ? RewardState::Lock : RewardState::Collected;
    onDevice(b.path(), later.seconds, [&] {
        settle();
        EXPECT_EQ(onThisDevice(), upgraded) << "the older device takes the other's upgrade";
        EXPECT_EQ(onServer(), upgraded) << "and leaves it on the server";
        const std::size_t fetch = firstSent([](const Wiretap::Sent& sent) { return isTo(sent, FETCH_DATA_API); });
        ASSERT_LT(fetch, wire->all().size());
        EXPECT_GT(firstSent(isUpload), fetch) << "nothing of its own goes up before the other's copy is in";
        EXPECT_EQ(firstSeasonReward(), claimed) << "a new season starts afresh from the copy taken in";
        EXPECT_EQ(firstSeasonRewardOnServer(), claimed);
        const auto isOffered = [](const Json& striker) { return striker["isOneTimeUse"].asBool(); };
        EXPECT_TRUE(std::ranges::any_of(serverDocument("StrikerData")["Strikers"].items(), isOffered))
            << "the day's offers are drawn on the copy taken in, and go up with it";
    });

    onDevice(a.path(), hour, [&] {
        settle();
        EXPECT_EQ(onThisDevice(), upgraded) << "the first device keeps its upgrade and its coins";
        EXPECT_EQ(onServer(), upgraded);
        EXPECT_EQ(firstSeasonReward(), claimed);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Starts, TwoDevices,
    testing::Combine(testing::Values(Became::ACopyOfTheSave, Became::TheFacebookLoginOfANewDevice),
                     testing::Values(Later{"ADayLater", day + hour, false}, Later{"AWeekLater", 7 * day + hour, false},
                                     // Seasons of 30 days from 1 January 2024: the next begins on
                                     // 25 January.
                                     Later{"InANewSeason", 11 * day, true})),
    [](const auto& test) { return nameOf(std::get<Became>(test.param)) + std::get<Later>(test.param).name; });

/// Lost matches against the computer on A, whose XP and season points no coin change carries.
class LostMatches : public OnePlayer {
protected:
    LostMatches() : OnePlayer(Became::TheFacebookLoginOfANewDevice) {}

    /// The XP and the season points.
    static std::pair<int, int> progress() { return {economy().MasterXp, SeasonHandler::instance->MyRewardPoint()}; }
    std::pair<int, int> progressOnServer() {
        return {serverProfile(userId())["masterXp"].asInt(-1),
                serverDocument("SeasonData")["myRewardPoints"].asInt(-1)};
    }

    /// Four losses at the easiest level, of 5 XP and 2 points each.
    static constexpr std::pair<int, int> earned{20, 8};
};

TEST_F(LostMatches, StayWithTheFirstDeviceOnceTheOtherHasUploadedAChangeOfItsOwn) {
    registerOnBoth();
    onDevice(a.path(), hour, [&] {
        settle();
        ASSERT_EQ(progress(), std::pair(0, 0));
        for (int match = 0; match < 4; ++match)
            loseToTheComputer();
        settle();
        ASSERT_EQ(progress(), earned);
        EXPECT_EQ(progressOnServer(), earned) << "they went up as they were earned";
    });
    onDevice(b.path(), hour, [&] {
        settle();
        EXPECT_EQ(progress(), earned) << "the other device takes them in";
        upgradeFirstStriker();
        settle();
    });
    onDevice(a.path(), hour, [&] {
        settle();
        ASSERT_FALSE(wire->sent(FETCH_DATA_API).empty()) << "the other's upload put the server's copy ahead";
        EXPECT_EQ(progress(), earned) << "the copy taken in holds them";
        EXPECT_EQ(progressOnServer(), earned);
    });
}

/// A new season resets the player's copy once, on whichever device starts in it first; the other takes in the copy as
/// it stands, in the season that it belongs to.
class SeasonOnTwoDevices : public OnePlayer {
protected:
    using OnePlayer::OnePlayer;
    using Track = std::tuple<RewardState, int, int>;

    static SeasonHandler& pass() { return *SeasonHandler::instance; }

    /// Where the player stands on the season's track: the first free reward, the stage and the points.
    static Track track() { return {firstSeasonReward(), pass().MyCurrentStage(), pass().MyRewardPoint()}; }

    /// As the season screen has it done: the first stage's points are earned and a few more, and its free reward is
    /// taken, which moves the track on a stage. The claim's save sends the season's copy up.
    void claimTheFirstStage() {
        pass().AddSeasonPoint(pass().seasonStages.front().requiredPoints + claimed.points);
        pass().updateSeasonPoint();
        ASSERT_EQ(firstSeasonReward(), RewardState::Avaliable);
        firstSeasonReward() = RewardState::Collected;
        pass().updateSeasonPoint_AT_COLLECT_REWARD();
        pass().updateSeasonPoint();
        pass().SaveDataSeason(true);
        settle();
        ASSERT_EQ(track(), claimed.track());
        ASSERT_EQ(firstSeasonRewardOnServer(), RewardState::Collected);
    }

    struct Stand {
        RewardState first;
        int stage, points;
        Track track() const { return {first, stage, points}; }
    };
    static constexpr Stand claimed{RewardState::Collected, 1, 3};
    static constexpr Stand afresh{RewardState::Lock, 0, 0};
    /// Seasons of 30 days from 1 January 2024: the next begins on 25 January.
    static constexpr double inTheNextSeason = 11 * day;

    /// B starts again, and takes in the server's copy, which A's uploads have put ahead of its own; then A starts.
    void bothStandAt(const Stand& stand, const char* why) {
        onDevice(b.path(), hour, [&] {
            settle();
            EXPECT_FALSE(wire->sent(FETCH_DATA_API).empty()) << "the server's copy is ahead";
            EXPECT_EQ(track(), stand.track()) << why;
            EXPECT_EQ(firstSeasonRewardOnServer(), stand.first);
        });
        onDevice(a.path(), hour, [&] {
            settle();
            EXPECT_EQ(track(), stand.track()) << "the first device stands there too";
        });
    }
};

class NewSeason : public SeasonOnTwoDevices, public testing::WithParamInterface<Became> {
protected:
    NewSeason() : SeasonOnTwoDevices(GetParam()) {}
};

TEST_P(NewSeason, TheFirstDeviceToStartInItResetsTheCopyAndTheOtherTakesItInAsItStands) {
    registerOnBoth();
    // B is last used in the season that runs, and earns points in it.
    onDevice(b.path(), hour, [&] {
        settle();
        pass().AddSeasonPoint(7);
    });
    // A starts first in the new season, which resets the copy, and it moves a stage on there.
    onDevice(a.path(), inTheNextSeason, [&] {
        settle();
        ASSERT_EQ(track(), afresh.track());
        EXPECT_EQ(serverDocument("SeasonData")["seasonStartTime"].asLong(), SeasonHandler::server_SeasonStartTime)
            << "the copy that the reset sends says which season it is of";
        claimTheFirstStage();
    });
    bothStandAt(claimed, "a copy of the new season is not reset again, nor are B's old points kept");
}

INSTANTIATE_TEST_SUITE_P(Starts, NewSeason,
                         testing::Values(Became::ACopyOfTheSave, Became::TheFacebookLoginOfANewDevice),
                         [](const auto& test) { return nameOf(test.param); });

/// A new device of the player logs in and answers Yes: it takes his season whole, and so do the server and the device
/// that he played on.
class AYes : public SeasonOnTwoDevices {
protected:
    AYes() : SeasonOnTwoDevices(Became::TheFacebookLoginOfANewDevice) {}

    /// What the player has of the season: the first free reward, the stage and the points, the second stage's video
    /// reward (a striker's skin), the skins won, and the picture worn.
    using Won = std::tuple<Track, RewardState, std::size_t, int>;
    static Won won() {
        return {track(), pass().seasonStages.at(1).video.state, pass().strikerSkinList.size(),
                PlayerProfileManager::instance->playerImageValue};
    }

    /// Four stages claimed on the season's screen: among them the striker's skin of the second stage's video reward,
    /// and the fourth's picture, which the player then wears.
    static constexpr const char* claims[] = {"Free1", "Video1", "Video2", "Free2", "Free3", "Free4"};
    static constexpr int stagesClaimed = 4;
    static constexpr int pointsBeyond = 4;
    static constexpr Won claimed{{RewardState::Collected, stagesClaimed, pointsBeyond},
                                 RewardState::Collected,
                                 1,
                                 PlayerProfileManager::firstRewardValue};

    void expectClaimedOnServer() {
        const Json season = serverDocument("SeasonData");
        EXPECT_EQ(RewardState(season["Season"][0]["freeRewardState"].asInt()), RewardState::Collected);
        EXPECT_EQ(RewardState(season["Season"][1]["videoRewardState"].asInt()), RewardState::Collected);
        EXPECT_EQ(RewardState(season["Season"][3]["freeRewardState"].asInt()), RewardState::Collected);
        EXPECT_EQ(serverProfile(userId())["playerimagevalue"], PlayerProfileManager::firstRewardValue);
    }
};

TEST_F(AYes, KeepsTheFoundSeasonOnTheServerTheNewDeviceAndTheOldOne) {
    onDevice(a.path(), 0, [&] {
        logInWithFacebook();
        ASSERT_TRUE(waitUntil([&] { return serverProfile(userId())["fb_id"].asString() == facebookId; }, 20));
        settle();
        backend().grantSeasonPass(userId());
        perform(WELCOME_API);
        app::enterMenu(*this);
        int points = pointsBeyond;
        for (int stage = 0; stage < stagesClaimed; ++stage)
            points += pass().seasonStages[std::size_t(stage)].requiredPoints;
        pass().AddSeasonPoint(points);
        MenuSeasonPanels::instance->Active_SeasonPanel();
        settle();
        for (const char* control : claims) {
            tap(control);
            // A row that the claim unlocks opens in a second or two.
            wait(2.5);
            settle();
        }
        queue(UPDATE_PROFILE);
        settle();
        ASSERT_EQ(won(), claimed);
        expectClaimedOnServer();
    });
    onDevice(b.path(), hour, [&] {
        // The new device has a season of its own, which the player gives up.
        pass().AddSeasonPoint(7);
        logInWithFacebook();
        waitForControl("RestoreFoundProfile", 20);
        tap("RestoreFoundProfile");
        ASSERT_TRUE(waitUntil(
            [&] { return !MenuProfilePanels::isProfileUpdate && !LoadingManager::instance->isShowing(); }, 30));
        settle();
        EXPECT_EQ(won(), claimed) << "the new device";
        expectClaimedOnServer();
        // Tapped again, the third stage's coins are not paid twice.
        const std::int64_t coins = economy().masterCoins();
        app::enterMenu(*this);
        MenuSeasonPanels::instance->Active_SeasonPanel();
        settle();
        tap("Free3");
        settle();
        EXPECT_EQ(economy().masterCoins(), coins);
    });
    onDevice(a.path(), hour, [&] {
        settle();
        EXPECT_EQ(won(), claimed) << "the old device";
        expectClaimedOnServer();
    });
}

/// How a device's start came to reset its own copy, with the server's unknown.
struct Unknown {
    const char* name;
    HTTP_STATE fails;
    /// Whether the player then opens the online play, which asks for the configuration again.
    bool playsOnline;
};

void PrintTo(const Unknown& unknown, std::ostream* out) {
    *out << unknown.name;
}

class OldSeasonsCopy : public SeasonOnTwoDevices, public testing::WithParamInterface<std::tuple<Became, Unknown>> {
protected:
    OldSeasonsCopy() : SeasonOnTwoDevices(std::get<Became>(GetParam())) {}
};

TEST_P(OldSeasonsCopy, TakenInAfterAStartThatDidNotKnowTheServersIsResetForTheNewSeason) {
    const Unknown& unknown = std::get<Unknown>(GetParam());
    registerOnBoth();
    onDevice(a.path(), hour, [&] {
        settle();
        claimTheFirstStage();
    });
    // B's first start in the new season resets its own copy, and sends none of it.
    onDevice(
        b.path(), inTheNextSeason,
        [&] {
            settle();
            if (unknown.playsOnline) {
                app::enterMenu(*this);
                tap("PlayOnline");
                settle();
            }
            EXPECT_TRUE(SeasonHandler::IsSeasonEnable) << "the new season's configuration has come";
            EXPECT_EQ(firstSeasonRewardOnServer(), RewardState::Collected);
        },
        [&] { wire->drop(unknown.fails); });
    // Its next start takes in A's copy, which is of the season before.
    bothStandAt(afresh, "the old season's claim goes with the new season");
}

INSTANTIATE_TEST_SUITE_P(
    Starts, OldSeasonsCopy,
    testing::Combine(testing::Values(Became::ACopyOfTheSave, Became::TheFacebookLoginOfANewDevice),
                     testing::Values(Unknown{"ItsRestoreFailed", FETCH_DATA_API, false},
                                     Unknown{"ItsWelcomeFailedAndItPlayedOnline", WELCOME_API, true})),
    [](const auto& test) { return nameOf(std::get<Became>(test.param)) + std::get<Unknown>(test.param).name; });

/// A reward of the season that the player takes on the season's screen, and the taps that lead to it from a track
/// with the points of `stages` stages.
struct Claim {
    const char* name;
    int stages;
    std::vector<const char*> taps;
    std::size_t stage;
    bool isVideo;
};

void PrintTo(const Claim& claim, std::ostream* out) {
    *out << claim.name;
}

class ClaimOnTwoDevices : public SeasonOnTwoDevices, public testing::WithParamInterface<std::tuple<Became, Claim>> {
protected:
    ClaimOnTwoDevices() : SeasonOnTwoDevices(std::get<Became>(GetParam())) {}

    static const Claim& claim() { return std::get<Claim>(GetParam()); }

    static RewardState stateIn(const Json& document) {
        const Json& row = document["Season"][claim().stage];
        return RewardState(row[claim().isVideo ? "videoRewardState" : "freeRewardState"].asInt());
    }
    static RewardState& onThisDevice() {
        SeasonStage& stage = pass().seasonStages.at(claim().stage);
        return claim().isVideo ? stage.video.state : stage.free.state;
    }
    RewardState onServer() { return stateIn(serverDocument("SeasonData")); }

    /// The season's documents that each upload of the store's documents sent, read.
    std::vector<Json> seasonsSent() const {
        std::vector<Json> documents;
        for (const Wiretap::Sent& sent : wire->sent(ALL_STORE_DATA_API))
            for (const Json& item : sent.body["data"].items())
                if (item["key"].asString() == "SeasonData")
                    documents.push_back(Json::parse(HttpRequestHandler::UnzipData(item["data"].asString()).value()));
        return documents;
    }

    static void openTheSeason() { MenuSeasonPanels::instance->Active_SeasonPanel(); }
};

TEST_P(ClaimOnTwoDevices, ReachesTheServerAndTheOtherDeviceAndIsNeverPaidTwice) {
    registerOnBoth();
    onDevice(a.path(), hour, [&] {
        settle();
        backend().grantSeasonPass(userId());
        perform(WELCOME_API);
        app::enterMenu(*this);
        int points = 0;
        for (int stage = 0; stage < claim().stages; ++stage)
            points += pass().seasonStages[std::size_t(stage)].requiredPoints;
        pass().AddSeasonPoint(points);
        openTheSeason();
        settle();
        // Opened again with nothing changed, the screen owes the server nothing.
        back();
        const std::size_t opened = seasonsSent().size();
        openTheSeason();
        settle();
        EXPECT_EQ(seasonsSent().size(), opened);
        for (const char* control : claim().taps) {
            const std::size_t before = seasonsSent().size();
            tap(control);
            drainQueue();
            EXPECT_EQ(seasonsSent().size(), before + 1) << control << " sends the season once, whatever it asked";
            // A row that the claim unlocks opens in a second or two, and makes its rewards available.
            wait(2.5);
            settle();
        }
        ASSERT_EQ(onThisDevice(), RewardState::Collected);
        ASSERT_FALSE(seasonsSent().empty());
        EXPECT_EQ(stateIn(seasonsSent().back()), RewardState::Collected) << "what the claim sent holds it";
        EXPECT_EQ(onServer(), RewardState::Collected);
    });
    // B takes the claim in with the copy that A's upload put ahead of its own, and leaves it on the server.
    onDevice(b.path(), hour, [&] {
        settle();
        EXPECT_FALSE(wire->sent(FETCH_DATA_API).empty()) << "the server's copy is ahead";
        EXPECT_EQ(onThisDevice(), RewardState::Collected);
        EXPECT_EQ(onServer(), RewardState::Collected);
    });
    onDevice(a.path(), hour, [&] {
        settle();
        EXPECT_EQ(onThisDevice(), RewardState::Collected) << "the first device keeps its claim";
        app::enterMenu(*this);
        openTheSeason();
        settle();
        const std::int64_t coins = economy().masterCoins();
        const std::int64_t gems = economy().masterDiamonds();
        tap(claim().taps.back());
        settle();
        EXPECT_EQ(onThisDevice(), RewardState::Collected);
        EXPECT_EQ(economy().masterCoins(), coins) << "the reward is not paid again";
        EXPECT_EQ(economy().masterDiamonds(), gems);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, ClaimOnTwoDevices,
    testing::Combine(testing::Values(Became::ACopyOfTheSave, Became::TheFacebookLoginOfANewDevice),
                     testing::Values(Claim{"TheFirstStagesCoins", 1, {"Free1"}, 0, false},
                                     // Video rewards go in order: the gold name first, then the striker's skin.
                                     Claim{"TheSecondStagesStrikerSkin", 2, {"Free1", "Video1", "Video2"}, 1, true})),
    [](const auto& test) { return nameOf(std::get<Became>(test.param)) + std::get<Claim>(test.param).name; });

/// How a start of the older device came to leave the server's copy unknown, and draw the day's offers on its own.
enum class NoCopyKnown { TheWelcomeFailed, TheRestoresFetchFailed };

/// The day's draw of offers for one match, which B makes on a copy that another device's then replaces.
class TheDaysDraw : public OnePlayer {
protected:
    /// The guest's adoption below makes its second device itself.
    explicit TheDaysDraw(Became became = Became::TheFacebookLoginOfANewDevice) : OnePlayer(became) {}

    /// The items offered for one match, as "document position", in a copy whose documents `read` gives.
    static std::vector<std::string> offersIn(const std::function<Json(const char* document)>& read) {
        std::vector<std::string> offers;
        for (const auto& [document, member] : {std::pair{"StrikerData", "Strikers"}, std::pair{"PucksData", "Pucks"},
                                               std::pair{"BoardsData", "Boards"}}) {
            const Json copy = read(document);
            const Json::Array& items = copy[member].items();
            for (std::size_t position = 0; position < items.size(); ++position)
                if (items[position]["isOneTimeUse"].asBool())
                    offers.push_back(fmt::format("{} {}", document, position));
        }
        return offers;
    }

    static std::vector<std::string> offersOnDevice() {
        return offersIn([](const char* document) {
            const StrikerStoreData& store = *StrikerStoreData::instance;
            const std::string_view key = document;
            return Json::parse(key == "StrikerData" ? store.GetStrikerDataString()
                               : key == "PucksData" ? store.GetPuckDataString()
                                                    : store.GetBoardDataString());
        });
    }

    std::vector<std::string> offersOnServer() {
        return offersIn([&](const char* document) { return serverDocument(document); });
    }

    /// As the end of the matches that the player plays with them does: none is left.
    static void takeEveryOffer() {
        StrikerStoreData& store = *StrikerStoreData::instance;
        for (Strikers& striker : store.strikers)
            striker.isOneTimeUse = false;
        for (Pucks& puck : store.pucks)
            puck.isOneTimeUse = false;
        for (Board& board : store.boards)
            board.isOneTimeUse = false;
        store.SaveDataBoards(true);
        store.SaveDataPucks(true);
        store.SaveDataStriker(true);
    }
};

class AfterAStartThatKnewNoCopy : public TheDaysDraw,
                                  public testing::WithParamInterface<std::tuple<Became, NoCopyKnown>> {
protected:
    AfterAStartThatKnewNoCopy() : TheDaysDraw(std::get<Became>(GetParam())) {}
};

TEST_P(AfterAStartThatKnewNoCopy, RunsOnTheCopyTakenInAndAStoredDrawCountsForTheDay) {
    const NoCopyKnown unknown = std::get<NoCopyKnown>(GetParam());
    registerOnBoth();
    // Within the day of the first start, so that no draw has offered anything yet.
    onDevice(a.path(), hour, [&] {
        upgradeOnceSettled();
        ASSERT_TRUE(offersOnServer().empty());
    });
    onDevice(
        b.path(), day + hour,
        [&] {
            settle();
            ASSERT_FALSE(offersOnDevice().empty()) << "the start draws on the device's own copy";
            ASSERT_TRUE(offersOnServer().empty()) << "and sends nothing of it";
        },
        [&] {
            if (unknown == NoCopyKnown::TheWelcomeFailed)
                setNetwork(false);
            else
                wire->drop(FETCH_DATA_API);
        });
    onDevice(b.path(), hour, [&] {
        settle();
        ASSERT_EQ(onThisDevice(), upgraded) << "the next start takes in the other's copy";
        EXPECT_FALSE(offersOnDevice().empty()) << "the day's draw runs on it, since the one that it replaced is gone";
        EXPECT_EQ(offersOnServer(), offersOnDevice()) << "and goes up with it";
    });
    // A takes that copy in, and the offers: the next copy that B takes in has none.
    onDevice(a.path(), hour, [&] {
        settle();
        ASSERT_FALSE(offersOnDevice().empty());
        takeEveryOffer();
        settle();
        ASSERT_TRUE(offersOnServer().empty());
    });
    onDevice(b.path(), hour, [&] {
        settle();
        EXPECT_TRUE(offersOnDevice().empty()) << "the day's draw reached the server, and is not made twice";
        EXPECT_TRUE(offersOnServer().empty());
        // Offline, the striker's look is chosen again: a change that is owed, after the draw has reached the server.
        setNetwork(false);
        StrikerStoreData::instance->wearStrikerSkin(noSkin);
        settle();
    });
    onDevice(a.path(), hour, [&] {
        settle();
        queue(ALL_STORE_DATA_API);
        settle();
    });
    onDevice(b.path(), hour, [&] {
        settle();
        ASSERT_EQ(onThisDevice(), upgraded);
        EXPECT_TRUE(offersOnDevice().empty()) << "nor once a copy replaces a change owed since the draw";
        EXPECT_TRUE(offersOnServer().empty());
    });
}

INSTANTIATE_TEST_SUITE_P(Starts, AfterAStartThatKnewNoCopy,
                         testing::Combine(testing::Values(Became::ACopyOfTheSave, Became::TheFacebookLoginOfANewDevice),
                                          testing::Values(NoCopyKnown::TheWelcomeFailed,
                                                          NoCopyKnown::TheRestoresFetchFailed)),
                         [](const auto& test) {
                             const bool welcome = std::get<NoCopyKnown>(test.param) == NoCopyKnown::TheWelcomeFailed;
                             return nameOf(std::get<Became>(test.param)) + (welcome ? "WelcomeFailed" : "FetchFailed");
                         });

// B's start draws the day's offers on its own copy, with the server's unknown. Later that day a start finds A's copy
// ahead, and its fetch fails: B keeps its draw for the day, and draws again only on the copy that a restore takes in.
TEST_F(TheDaysDraw, StaysForTheDayWhenARestoresFetchFailsAndRunsOnTheCopyTakenIn) {
    registerOnBoth();
    onDevice(a.path(), hour, [&] { upgradeOnceSettled(); });
    // What B drew, and when, kept beside its data as a player would remember it.
    const auto theDraw = [] {
        return fmt::format("{} at {}", fmt::join(offersOnDevice(), ", "),
                           platform::preferences().getString("miliForAssignOneTime"));
    };
    onDevice(
        b.path(), day + hour,
        [&] {
            settle();
            ASSERT_FALSE(offersOnDevice().empty());
            platform::DataFolder(b.path()).write("drawn", theDraw());
        },
        [&] { setNetwork(false); });
    onDevice(
        b.path(), hour,
        [&] {
            settle();
            ASSERT_FALSE(wire->sent(FETCH_DATA_API).empty()) << "the server's copy is ahead";
            EXPECT_EQ(theDraw(), platform::DataFolder(b.path()).read("drawn").value_or(""))
                << "no second draw on the same day";
        },
        [&] { wire->drop(FETCH_DATA_API); });
    onDevice(b.path(), hour, [&] {
        settle();
        ASSERT_EQ(onThisDevice(), upgraded) << "the copy is taken in";
        EXPECT_FALSE(offersOnDevice().empty()) << "the day's draw runs on it";
        EXPECT_EQ(offersOnServer(), offersOnDevice()) << "and goes up with it";
    });
}

/// A fetch of the server's copy that says OK, but not which of the server's versions its documents are of.
struct Unversioned {
    const char* name;
    void (*spoil)(Json& reply);
};

void PrintTo(const Unversioned& unversioned, std::ostream* out) {
    *out << unversioned.name;
}

class AnUnversionedFetch : public OnePlayer, public testing::WithParamInterface<Unversioned> {
protected:
    AnUnversionedFetch() : OnePlayer(Became::ACopyOfTheSave) {}

    /// The server's version that the device's copy stands on.
    static int versionSeen() { return platform::preferences().getInt("serverVersionSeen", -1); }
};

// B's start finds A's copy ahead, and its fetch answers OK without a version that can be read: no documents came. B
// holds A's balance over its own documents, a mix that must go nowhere.
TEST_P(AnUnversionedFetch, LeavesTheServersCopyUnknownForTheLaunchAndTheNextStartTakesItIn) {
    registerOnBoth();
    onDevice(a.path(), hour, [&] { upgradeOnceSettled(); });
    int seen = -1;
    onDevice(
        b.path(), day + hour,
        [&] {
            settle();
            ASSERT_FALSE(wire->sent(FETCH_DATA_API).empty()) << "the server's copy is ahead";
            EXPECT_EQ(versionSeen(), seen) << "the device's copy stands on no version of the server's";
            // Its own change, and long enough for an upload that is owed to be sent again.
            upgradeFirstStriker();
            wait(35);
            EXPECT_EQ(firstSent(isUpload), wire->all().size()) << "nothing of the device's state goes up";
            EXPECT_EQ(onServer(), upgraded);
        },
        [&] {
            seen = versionSeen();
            wire->rewrite(FETCH_DATA_API, GetParam().spoil);
        });
    onDevice(b.path(), hour, [&] {
        settle();
        // The level that this device paid for meanwhile stands on top of the other's, and so do its coins spent.
        const std::pair<int, std::int64_t> withItsOwn{upgraded.first + 1, upgraded.second - upgradeCost};
        EXPECT_EQ(onThisDevice(), withItsOwn) << "the next start takes in the other's copy";
        EXPECT_EQ(onServer(), withItsOwn);
        EXPECT_EQ(versionSeen(), serverProfile(userId())["GlobalVersion"].asInt()) << "and stands on it";
        EXPECT_LT(firstSent(isUpload), wire->all().size()) << "what it owes goes, built on that copy";
    });
}

INSTANTIATE_TEST_SUITE_P(Replies, AnUnversionedFetch,
                         testing::Values(Unversioned{"WithoutOne", [](Json& reply) { reply.erase("GlobalVersion"); }},
                                         Unversioned{"WithOneGarbled",
                                                     [](Json& reply) { reply.set("GlobalVersion", "1O"); }}),
                         [](const auto& test) { return std::string(test.param.name); });

// B's guest profile drew the day's offers and has them on the server; then he logs in and adopts another profile of
// his, whose copy holds none of them.
TEST_F(TheDaysDraw, DrawnForAGuestsOwnProfileRunsAgainOnTheProfileThatHeAdopts) {
    // The first profile of a new database.
    constexpr int account = 101;
    onDevice(a.path(), 0, [&] {
        logInWithFacebook();
        ASSERT_TRUE(waitUntil([&] { return serverProfile(userId())["fb_id"].asString() == facebookId; }, 20));
        drainQueue();
        // So that the profile found holds something of its own, and the player is asked.
        upgradeFirstStriker();
        settle();
        ASSERT_EQ(userId(), account);
    });
    onDevice(b.path(), 0, [&] {
        tap("Use");
        waitForControl("Guest");
        tap("Guest");
        drainQueue();
        ASSERT_NE(userId(), account);
    });
    onDevice(b.path(), day + hour, [&] {
        settle();
        ASSERT_FALSE(offersOnDevice().empty());
        ASSERT_EQ(offersOnServer(), offersOnDevice()) << "the guest's draw reached his own profile";
        logInWithFacebookInSettings(facebookId);
        tap("RestoreFoundProfile");
        ASSERT_TRUE(waitUntil([&] { return userId() == account && !MenuProfilePanels::isProfileUpdate; }, 20));
        settle();
        ASSERT_EQ(onThisDevice(), upgraded);
        EXPECT_FALSE(offersOnDevice().empty()) << "the day's draw runs on the copy adopted";
        EXPECT_EQ(offersOnServer(), offersOnDevice());
    });
}

/// Changes made on each device without the other's: each device keeps what either made, and so does the server.
class MergedDocuments : public SeasonOnTwoDevices {
protected:
    MergedDocuments() : SeasonOnTwoDevices(Became::ACopyOfTheSave) {}

    static ChallengesHandler& challenges() { return *ChallengesHandler::instance; }

    /// The stars of the first two challenge levels.
    static std::pair<int, int> stars() {
        return {challenges().challengeDatas[0].noOfStar, challenges().challengeDatas[1].noOfStar};
    }
    std::pair<int, int> starsOnServer() {
        const Json levels = serverDocument("ChallengeData")["ChallengeData"];
        return {levels[0]["noOfStar"].asInt(), levels[1]["noOfStar"].asInt()};
    }
    static void winStars(std::size_t level, int count) {
        challenges().challengeDatas[level].noOfStar = count;
        challenges().challengeDatas[level].isPlayed = true;
        challenges().SaveData(true);
    }

    Track trackOnServer() {
        const Json season = serverDocument("SeasonData");
        return {RewardState(season["Season"][0]["freeRewardState"].asInt()), season["currentStage"].asInt(),
                season["myRewardPoints"].asInt()};
    }
};

TEST_F(MergedDocuments, TheSeasonsPointsAndClaimsOfBothDevicesAreKeptAndNoStageIsPaidTwice) {
    registerOnBoth();
    // B earns points below a stage, offline.
    onDevice(b.path(), hour, [&] {
        settle();
        setNetwork(false);
        pass().AddSeasonPoint(4);
        settle();
    });
    // A, on the copy from before, reaches the first stage and claims its reward.
    onDevice(a.path(), hour, [&] {
        settle();
        claimTheFirstStage();
    });
    const Track both{RewardState::Collected, claimed.stage, claimed.points + 4};
    onDevice(b.path(), hour, [&] {
        settle();
        EXPECT_EQ(track(), both) << "A's claim and stage stand on B, and B's points add to A's";
        EXPECT_EQ(trackOnServer(), both);
        app::enterMenu(*this);
        MenuSeasonPanels::instance->Active_SeasonPanel();
        settle();
        const std::int64_t coins = economy().masterCoins();
        tap("Free1");
        settle();
        EXPECT_EQ(economy().masterCoins(), coins) << "the stage that A claimed is not paid again";
        EXPECT_EQ(track(), both);
    });
    onDevice(a.path(), hour, [&] {
        settle();
        EXPECT_EQ(track(), both) << "and A takes in B's points";
    });
}

TEST_F(MergedDocuments, TheChallengeStarsWonOnEachDeviceStand) {
    registerOnBoth();
    onDevice(b.path(), hour, [&] {
        settle();
        setNetwork(false);
        winStars(1, 2);
        settle();
    });
    onDevice(a.path(), hour, [&] {
        settle();
        winStars(0, 3);
        settle();
        ASSERT_EQ(starsOnServer(), std::pair(3, 0));
    });
    onDevice(b.path(), hour, [&] {
        settle();
        EXPECT_EQ(stars(), std::pair(3, 2));
        EXPECT_EQ(starsOnServer(), std::pair(3, 2));
        // The fewer stars of a replay on B leave the more of A's.
        winStars(0, 1);
        settle();
    });
    onDevice(a.path(), hour, [&] {
        settle();
        EXPECT_EQ(stars(), std::pair(3, 2));
        EXPECT_EQ(starsOnServer(), std::pair(3, 2));
    });
}

TEST_F(MergedDocuments, ThreeDevicesKeepWhatEachMadeWithoutTheOthers) {
    registerOnBoth();
    support::TemporaryFolder c;
    for (const auto& entry : std::filesystem::directory_iterator(b.path()))
        if (entry.path().filename() != "services")
            std::filesystem::copy(entry.path(), c.path() / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
    // A unlocks the second striker and sends it; B upgrades the first and C wins stars, each offline.
    onDevice(a.path(), hour, [&] {
        settle();
        StrikerStoreData::instance->striker(1).isLockStriker = false;
        StrikerStoreData::instance->SaveDataStriker(true);
        settle();
    });
    onDevice(b.path(), hour, [&] {
        settle();
        setNetwork(false);
        upgradeFirstStriker();
    });
    onDevice(c.path(), hour, [&] {
        settle();
        setNetwork(false);
        winStars(0, 3);
        settle();
    });
    const auto holdsAll = [&](const char* device) {
        StrikerStoreData& store = *StrikerStoreData::instance;
        EXPECT_FALSE(store.striker(1).isLockStriker) << device << " owns A's striker";
        EXPECT_EQ(store.striker(0).upgradeLevel, 1) << device << " has B's upgrade";
        EXPECT_EQ(stars().first, 3) << device << " has C's stars";
    };
    onDevice(b.path(), hour, [&] { settle(); });
    onDevice(c.path(), hour, [&] {
        settle();
        holdsAll("C");
        const Json strikers = serverDocument("StrikerData")["Strikers"];
        EXPECT_FALSE(strikers[1]["islock"].asBool(true));
        EXPECT_EQ(strikers[0]["level"].asInt(), 1);
        EXPECT_EQ(starsOnServer().first, 3);
    });
    onDevice(a.path(), hour, [&] {
        settle();
        holdsAll("A");
    });
    onDevice(b.path(), hour, [&] {
        settle();
        holdsAll("B");
    });
}

// Each device upgrades the first striker from level 0 before hearing from the other: each paid for a level.
TEST_F(MergedDocuments, AnUpgradePaidOnTwoDevicesIsTwoLevels) {
    registerOnBoth();
    onDevice(b.path(), hour, [&] {
        settle();
        setNetwork(false);
        upgradeFirstStriker();
    });
    onDevice(a.path(), hour, [&] { upgradeOnceSettled(); });
    const std::pair<int, std::int64_t> both{2, Game::defaultCoins - 2 * upgradeCost};
    onDevice(b.path(), hour, [&] {
        settle();
        ASSERT_FALSE(wire->sent(FETCH_DATA_API).empty()) << "the other's upgrade put the server's copy ahead";
        EXPECT_EQ(onThisDevice(), both);
        EXPECT_EQ(onServer(), both);
        EXPECT_EQ(serverDocument("StrikerData")["Strikers"][0]["level"].asInt(), 2);
    });
    onDevice(a.path(), hour, [&] {
        settle();
        EXPECT_EQ(onThisDevice(), both) << "the first device takes in the other's level";
        EXPECT_EQ(onServer(), both);
    });
}

} // namespace
} // namespace game
