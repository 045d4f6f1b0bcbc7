// A player who logged in with Facebook or Google starts the game again, and meets what the welcome brings a guest.
#include "app/driver/menu_tour.h"
#include "flows/backend/backend_flow.h"
#include "game/backend/replies/account_chain.h"
#include "game/backend/server_copy.h"
#include "game/core/loading_manager.h"
#include "game/core/menu_facets/item_panels.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/core/scene_names.h"
#include "game/items/striker_store_data.h"
#include "host/headless/headless_host.h"
#include "platform/compression.h"
#include "platform/preferences.h"
#include "services/facebook_stand_in.h"
#include "services/google_stand_in.h"

#include <fmt/ranges.h>

namespace game {
namespace {

constexpr std::int64_t fortune = 90'000;
constexpr int hour = 3600;

enum class Login { Facebook, Google };

/// What a welcome at the next start brings: what the other device or the server did between the two starts, and what
/// the player then meets.
struct Meeting {
    const char* name;
    std::function<void(class SocialPlayer&)> between;
    std::function<void(class SocialPlayer&)> meets;
};

void PrintTo(const Meeting& meeting, std::ostream* out) {
    *out << meeting.name;
}

/// The name of a case of a login and something else that has a name.
template <class Other>
std::string nameWithLogin(const testing::TestParamInfo<std::tuple<Login, Other>>& test) {
    return fmt::format("{}{}", std::get<Login>(test.param) == Login::Facebook ? "Facebook" : "Google",
                       std::get<Other>(test.param).name);
}

bool showsDailyRewards() {
    return MenuNavigation::instance && MenuNavigation::instance->currentState == GameState::DailyRewardPanel;
}

class SocialPlayer : public BackendFlow {
public:
    using BackendFlow::askBackend;
    using BackendFlow::backend;

    /// The first run logs in with the social account, whose id the backend then holds, and plays past the tutorial.
    void firstRunLogsIn() {
        const bool isFacebook = login == Login::Facebook;
        if (isFacebook)
            dynamic_cast<services::FacebookStandIn&>(platform::facility<platform::Facebook>())
                .setIdentity(socialId, "Asha");
        else
            dynamic_cast<services::GoogleStandIn&>(platform::facility<platform::GoogleSignIn>())
                .setIdentity(socialId, "Asha", "https://photos.tarnwick.example/asha.png");
        waitForControl("Use");
        tap("Use");
        waitForControl(isFacebook ? "FacebookLogin" : "GoogleLogin");
        tap(isFacebook ? "FacebookLogin" : "GoogleLogin");
        ASSERT_TRUE(waitUntil([&] { return userId() > 0 && serverProfile(userId())[idKey()] == socialId; }, 20));
        drainQueue();
        app::enterMenu(*this);
        drainQueue();
        user = userId();
    }

    const char* idKey() const { return login == Login::Facebook ? "fb_id" : "g_id"; }

    /// Another profile, further on, holds the player's social id, and his own holds it no more: as when the other had
    /// it first. Returns the other's id.
    int anotherProfileHoldsTheSocialId() {
        askBackend(UPDATE_PROFILE, {{"userId", userId()}, {idKey(), ""}});
        const Json data =
            Json::object({{idKey(), socialId}, {"masterXpLevel", 3}, {"masterXp", 0}, {"coins", 0}, {"diamonds", 0}});
        return askBackend(WELCOME_API, {{"userId", -1}, {"data", data}})["Data"]["Profile"]["Data"]["userId"].asInt();
    }

    /// The next start, with every request that it makes on the wire, spoiled as `spoil` says.
    void startAgain(const std::function<void(Wiretap&)>& spoil = [](Wiretap&) {}) {
        launch();
        wire.emplace();
        spoil(*wire);
        waitForScene(scenes::mainMenu);
    }

    /// The start attached the social id first, asked for one welcome after it, and left no loading behind.
    void expectOneWelcomeAfterTheAttachment() {
        drainQueue();
        const std::vector<Wiretap::Sent>& sent = wire->all();
        const auto first = [&](HTTP_STATE operation, const char* key) {
            const std::string url = HttpRequestHandler::getAbsoluteUrl(scriptPathOf(operation));
            return std::ranges::find_if(
                sent, [&](const Wiretap::Sent& each) { return each.request.url == url && each.body.has(key); });
        };
        const auto attachment =
            first(login == Login::Facebook ? UPDATE_PROFILE_FBID : UPDATE_PROFILE_GOOGLE_ID, idKey());
        EXPECT_NE(attachment, sent.end());
        EXPECT_LT(attachment, first(WELCOME_API, "userId"));
        EXPECT_EQ(wire->sent(WELCOME_API).size(), 1u);
        wait(1);
        EXPECT_FALSE(LoadingManager::instance->isShowing());
    }

    static constexpr const char* socialId = "4711000042";
    Login login = Login::Facebook;
    int user = 0;
};

class SocialStart : public SocialPlayer, public testing::WithParamInterface<std::tuple<Login, Meeting>> {};

TEST_P(SocialStart, MeetsAtLaunchWhatTheWelcomeBrings) {
    login = std::get<Login>(GetParam());
    const Meeting& meeting = std::get<Meeting>(GetParam());
    inLaunch({}, [&] {
        firstRunLogsIn();
        meeting.between(*this);
    });
    startAgain();
    meeting.meets(*this);
    expectOneWelcomeAfterTheAttachment();
}

const Meeting meetings[] = {
    {"TheDailyReward", [](SocialPlayer& test) { test.host().clock().advance(25 * hour); },
     [](SocialPlayer& test) {
         ASSERT_TRUE(test.waitUntil(showsDailyRewards, 20)) << fmt::format("{}", fmt::join(test.texts(), " | "));
         const std::int64_t coins = EconomyManager::instance->masterCoins();
         test.waitForControl("Collect");
         test.wait(0.5f);
         test.tap("Collect");
         EXPECT_TRUE(test.waitUntil([&] { return EconomyManager::instance->masterCoins() > coins; }, 5));
     }},
    {"TheDeletionOfHisProfileOnAnotherDevice",
     [](SocialPlayer& test) { test.askBackend(DELETE_PROFILE, {{"userId", test.user}}); },
     [](SocialPlayer& test) {
         test.waitForControl("ExitGame", 20);
         EXPECT_TRUE(test.shows("Account Deleted"));
     }},
    {"AnotherDevicesNewerCopy",
     [](SocialPlayer& test) {
         test.askBackend(UPDATE_PROFILE, {{"userId", test.user}, {"coins", fortune}, {"masterXpLevel", 4}});
     },
     [](SocialPlayer& test) {
         EXPECT_TRUE(test.waitUntil([] { return EconomyManager::instance->masterCoins() == fortune; }, 20));
         EXPECT_EQ(EconomyManager::instance->MasterXpLevel, 4);
     }},
    {"TheDailyRewardOverAnotherDevicesNewerCopy",
     [](SocialPlayer& test) {
         test.host().clock().advance(25 * hour);
         test.askBackend(UPDATE_PROFILE,
                         {{"userId", test.user}, {"coins", fortune}, {"masterXpLevel", 4}, {"IsFtueComplete", true}});
     },
     [](SocialPlayer& test) {
         // The restored copy loads the menu again, which offers the day's reward again.
         ASSERT_TRUE(test.waitUntil([] { return EconomyManager::instance->masterCoins() == fortune; }, 20));
         EXPECT_TRUE(test.waitUntil(showsDailyRewards, 20)) << fmt::format("{}", fmt::join(test.texts(), " | "));
     }},
    {"TheBlockedNotice",
     [](SocialPlayer& test) { test.askBackend(UPDATE_PROFILE, {{"userId", test.user}, {"IsBlocked", true}}); },
     [](SocialPlayer& test) { EXPECT_TRUE(test.waitUntil([&] { return test.canTap("BlockedOk"); }, 20)); }},
    {"TheLeagueResult",
     [](SocialPlayer& test) {
         test.askBackend(GET_LEAGUE_LEADERBOARD, {{"userId", test.user}});
         test.backend().endLeagues();
     },
     [](SocialPlayer& test) {
         EXPECT_TRUE(test.waitUntil(
             [&] {
                 const Node* popup = findNode("NewPosition");
                 return popup && popup->isShown();
             },
             20));
     }},
    {"TheInvitationReward",
     [](SocialPlayer& test) {
         const Json joined = test.askBackend(WELCOME_API, {{"userId", -1}, {"data", Json::object()}});
         const int invited = joined["Data"]["Profile"]["Data"]["userId"].asInt();
         test.askBackend(SEND_GIFT_TO_INVITED_USER_ID,
                         {{"userId", invited},
                          {"toUserId", Json::array({test.user})},
                          {"giftId", 100},
                          {"giftOtherInformation", Json::object({{"userId", invited}, {"recievedFrom", "device-B"}})}});
     },
     [](SocialPlayer& test) { EXPECT_TRUE(test.waitUntil([&] { return test.canTap("ClaimInvite"); }, 20)); }},
};

INSTANTIATE_TEST_SUITE_P(Meetings, SocialStart,
                         testing::Combine(testing::Values(Login::Facebook, Login::Google), testing::ValuesIn(meetings)),
                         nameWithLogin<Meeting>);

} // namespace
} // namespace game

namespace game {
namespace {

using SocialStartQuestion = SocialPlayer;

// Another profile holds the player's social id, and further on: the start asks which to keep. Put off, the question
// comes again at the next start, and this one goes on as any start does.
TEST_F(SocialStartQuestion, PutOffLetsTheWelcomeCome) {
    inLaunch({}, [&] {
        firstRunLogsIn();
        const Json data = Json::object({{"fb_id", socialId}, {"masterXpLevel", 3}, {"masterXp", 0}, {"coins", 0}});
        askBackend(WELCOME_API, {{"userId", -1}, {"data", data}});
        host().clock().advance(25 * hour);
    });
    startAgain();
    waitForControl("RestoreFoundProfile", 20);
    const int other = AccountChain::foundUserId;
    ASSERT_NE(other, userId());
    EXPECT_TRUE(wire->sent(WELCOME_API).empty()) << "the answer decides whose welcome it is";
    back();
    EXPECT_TRUE(waitUntil(showsDailyRewards, 20)) << fmt::format("{}", fmt::join(texts(), " | "));
    EXPECT_FALSE(canTap("RestoreFoundProfile"));
    EXPECT_TRUE(serverProfile(other).exists());
    expectOneWelcomeAfterTheAttachment();
}

/// However the backend answers the attachment of the social id, the welcome follows it.
struct Attachment {
    const char* name;
    std::function<void(Wiretap&)> spoil;
};

void PrintTo(const Attachment& attachment, std::ostream* out) {
    *out << attachment.name;
}

class SocialStartAttachment : public SocialPlayer, public testing::WithParamInterface<Attachment> {};

TEST_P(SocialStartAttachment, IsFollowedByTheWelcome) {
    inLaunch({}, [&] {
        firstRunLogsIn();
        host().clock().advance(25 * hour);
    });
    startAgain([](Wiretap& wire) {
        wire.only(UPDATE_PROFILE_FBID, [](const Json& body) { return body.has("fb_id"); });
        GetParam().spoil(wire);
    });
    EXPECT_TRUE(waitUntil(showsDailyRewards, 20)) << fmt::format("{}", fmt::join(texts(), " | "));
    expectOneWelcomeAfterTheAttachment();
}

INSTANTIATE_TEST_SUITE_P(Answers, SocialStartAttachment,
                         testing::Values(Attachment{"Refused",
                                                    [](Wiretap& wire) {
                                                        wire.rewrite(UPDATE_PROFILE_FBID, [](Json& reply) {
                                                            reply = Json::object({{"Result", "Error"}, {"Code", 500}});
                                                        });
                                                    }},
                                         Attachment{"Unanswered",
                                                    [](Wiretap& wire) { wire.drop(UPDATE_PROFILE_FBID); }}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace game

namespace game {
namespace {

constexpr int foundStrikerLevel = 3;

/// What the found profile's documents meet after Yes.
struct Failure {
    const char* name;
    void (*spoil)(Wiretap& wire);
};

void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.name;
}

class FoundProfileAdoption : public SocialPlayer {
protected:
    /// The first run, and another profile that holds the player's social id, with its first striker upgraded.
    void firstRunAndAFoundProfile() {
        firstRunLogsIn();
        upgradeFirstStrikerOf(anotherProfileHoldsTheSocialId());
    }

    /// The found profile's documents hold its first striker upgraded.
    void upgradeFirstStrikerOf(int found) {
        Strikers& striker = StrikerStoreData::instance->striker(0);
        const int level = std::exchange(striker.upgradeLevel, foundStrikerLevel);
        const std::string zipped = HttpRequestHandler::ZipData(StrikerStoreData::instance->GetStrikerDataString());
        striker.upgradeLevel = level;
        const Json document = Json::object(
            {{"key", "StrikerData"}, {"data", zipped}, {"checksum", std::to_string(platform::crc32(zipped))}});
        askBackend(ALL_STORE_DATA_API, {{"userId", found}, {"data", Json::array({document})}});
    }

    /// A new device's first run logs in with an account whose profile another device made, further on, past the
    /// tutorial and with its first striker upgraded, and is asked about it over the tutorial's welcome.
    void newDeviceFindsAProfile(const std::function<void()>& beforeLogin = [] {}) {
        const Json data = Json::object({{idKey(), socialId},
                                        {"masterXpLevel", 3},
                                        {"masterXp", 0},
                                        {"coins", 0},
                                        {"diamonds", 0},
                                        {"IsFtueComplete", true}});
        const int found =
            askBackend(WELCOME_API, {{"userId", -1}, {"data", data}})["Data"]["Profile"]["Data"]["userId"].asInt();
        dynamic_cast<services::FacebookStandIn&>(platform::facility<platform::Facebook>())
            .setIdentity(socialId, "Asha");
        waitForControl("Use");
        upgradeFirstStrikerOf(found);
        beforeLogin();
        tap("Use");
        waitForControl("FacebookLogin");
        tap("FacebookLogin");
        waitForControl("RestoreFoundProfile", 20);
    }

    /// The found profile has come whole, within `seconds`, and the player is past the loading, with no tutorial over
    /// it.
    void expectTheFoundProfileIn(float seconds = 40) {
        EXPECT_TRUE(waitUntil(
            [] {
                return StrikerStoreData::instance &&
                       StrikerStoreData::instance->striker(0).upgradeLevel == foundStrikerLevel;
            },
            seconds))
            << "the found profile's documents are taken in";
        ASSERT_TRUE(waitUntil(
            [] { return !MenuProfilePanels::isProfileUpdate && !LoadingManager::instance->isShowing(); }, 30));
        wait(2);
        EXPECT_EQ(EconomyManager::instance->MasterXpLevel, 3);
        EXPECT_FALSE(platform::preferences().hasKey("adoptionOwed"));
        EXPECT_FALSE(canTap("LetsGo")) << "the found profile has finished the tutorial: "
                                       << fmt::format("{}", fmt::join(texts(), " | "));
        EXPECT_FALSE(shows(notBrought));
    }

    /// The player is told that his saved game could not be brought, and nothing lies over the notice.
    void expectToldNotBrought(const char* when) {
        EXPECT_TRUE(waitUntil([&] { return !LoadingManager::instance->isShowing() && shows(notBrought); }, 5))
            << when << ": " << fmt::format("{}", fmt::join(texts(), " | "));
        EXPECT_FALSE(canTap("LetsGo")) << when << ": nothing leads into a new player's tutorial";
        EXPECT_FALSE(showsDailyRewards()) << when;
    }

    static constexpr const char* notBrought = "We couldn't bring your saved game";
};

class SocialStartAdoption : public FoundProfileAdoption, public testing::WithParamInterface<Failure> {};

// Yes with the network off says so at once, and so does a Retry that fails; the found profile comes once the network
// is back, in the same launch, with nothing tapped.
TEST_F(FoundProfileAdoption, WithTheNetworkOffIsToldAndComesOnceTheServicesAnswer) {
    inLaunch({}, [&] {
        newDeviceFindsAProfile();
        setNetwork(false);
        tap("RestoreFoundProfile");
        expectToldNotBrought("Yes");
        wait(5);
        expectToldNotBrought("a while after Yes");
        EXPECT_EQ(StrikerStoreData::instance->striker(0).upgradeLevel, 0);
        tap("Retry");
        expectToldNotBrought("Retry");
        setNetwork(true);
        expectTheFoundProfileIn();
    });
}

// The player closes the game on the notice, and starts it again still without the network: he is told again, and so
// after a Retry, until the services answer.
TEST_F(FoundProfileAdoption, OwedFromAnEarlierLaunchIsToldAtTheNextStartAndComesOnceTheServicesAnswer) {
    inLaunch({}, [&] {
        newDeviceFindsAProfile();
        setNetwork(false);
        tap("RestoreFoundProfile");
        expectToldNotBrought("Yes");
    });
    inLaunch({}, [&] {
        setNetwork(false);
        waitForScene(scenes::mainMenu);
        expectToldNotBrought("the next start");
        tap("Retry");
        expectToldNotBrought("its Retry");
        setNetwork(true);
        expectTheFoundProfileIn();
    });
}

// Yes adopts the found profile, whose documents then fail to come. The player is told, and the device, which holds the
// found profile's balance over its own documents, sends nothing of that mix; once the services answer, the found
// profile comes whole in the same launch.
TEST_P(SocialStartAdoption, WhoseDocumentsFailToComeIsToldAndComesOnceTheServicesAnswer) {
    inLaunch({}, [&] { firstRunAndAFoundProfile(); });
    startAgain([](Wiretap& wire) { GetParam().spoil(wire); });
    waitForControl("RestoreFoundProfile", 20);
    tap("RestoreFoundProfile");
    ASSERT_TRUE(waitUntil([&] { return !wire->sent(FETCH_DATA_API).empty(); }, 20));
    EXPECT_TRUE(waitUntil([&] { return !LoadingManager::instance->isShowing() && shows(notBrought); }, 30))
        << fmt::format("{}", fmt::join(texts(), " | "));
    EXPECT_TRUE(ServerCopy::isSettled()) << "what waits for the start runs";
    // The services answer the requests that the welcome set going, and the found profile is asked for again.
    EXPECT_TRUE(waitUntil(
        [] {
            return StrikerStoreData::instance &&
                   StrikerStoreData::instance->striker(0).upgradeLevel == foundStrikerLevel;
        },
        10))
        << "the found profile's documents are taken in";
    ASSERT_TRUE(
        waitUntil([] { return !MenuProfilePanels::isProfileUpdate && !LoadingManager::instance->isShowing(); }, 30));
    EXPECT_FALSE(platform::preferences().hasKey("adoptionOwed"));
    drainQueue();

    const std::vector<Wiretap::Sent>& sent = wire->all();
    const std::string fetch = HttpRequestHandler::getAbsoluteUrl(scriptPathOf(FETCH_DATA_API));
    const auto isFetch = [&](const Wiretap::Sent& each) { return each.request.url == fetch; };
    const auto failed = std::ranges::find_if(sent, isFetch);
    const auto fetchedAgain = std::find_if(std::next(failed), sent.end(), isFetch);
    ASSERT_NE(fetchedAgain, sent.end()) << "the found profile is asked for again";
    for (const HTTP_STATE upload : {ALL_STORE_DATA_API, UPDATE_PROFILE}) {
        const std::string url = HttpRequestHandler::getAbsoluteUrl(scriptPathOf(upload));
        EXPECT_TRUE(
            std::none_of(failed, fetchedAgain, [&](const Wiretap::Sent& each) { return each.request.url == url; }))
            << "a mix of the two profiles goes nowhere: " << url;
    }
    const Json profile = serverProfile(userId());
    EXPECT_EQ(profile[idKey()], socialId);
    EXPECT_EQ(profile["masterXpLevel"], 3);
    EXPECT_EQ(serverDocument(userId(), "StrikerData")["Strikers"][0]["level"], foundStrikerLevel)
        << "nothing of the device's own documents went over the found profile's";
}

// A new device's first run logs in with an account whose profile another device made, further on and past the
// tutorial, and adopts it over the tutorial's welcome that the first run has opened. Its documents fail to come: the
// player is told so over the tutorial, which is no longer his, and the found profile comes once the services answer.
TEST_P(SocialStartAdoption, WhoseDocumentsFailToComeAtANewDevicesFirstRunIsToldAndComeOnceTheServicesAnswer) {
    inLaunch({}, [&] {
        newDeviceFindsAProfile([&] {
            wire.emplace();
            GetParam().spoil(*wire);
        });
        ASSERT_TRUE(MenuItemPanels::instance->ftueObject.at(FTUE_WELCOME)->isActive())
            << "the question lies over the tutorial's welcome";
        tap("RestoreFoundProfile");
        ASSERT_TRUE(waitUntil([&] { return !wire->sent(FETCH_DATA_API).empty(); }, 20));
        EXPECT_TRUE(waitUntil([&] { return !LoadingManager::instance->isShowing() && shows(notBrought); }, 30))
            << fmt::format("{}", fmt::join(texts(), " | "));
        EXPECT_FALSE(canTap("LetsGo")) << "nothing lies over the notice, nor leads into a tutorial";
        // The services answer the requests that the welcome set going, and the found profile is asked for again.
        expectTheFoundProfileIn(10);
    });
}

INSTANTIATE_TEST_SUITE_P(Failures, SocialStartAdoption,
                         testing::Values(Failure{"Unanswered", [](Wiretap& wire) { wire.drop(FETCH_DATA_API); }},
                                         Failure{"Refused", [](Wiretap& wire) { wire.refuse(FETCH_DATA_API); }},
                                         Failure{"AnsweredWithoutTheirVersion",
                                                 [](Wiretap& wire) {
                                                     wire.rewrite(FETCH_DATA_API,
                                                                  [](Json& reply) { reply.erase("GlobalVersion"); });
                                                 }}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace game

namespace game {
namespace {

/// How the question about the found profile comes to the player's No.
struct Path {
    const char* name;
    /// Whether the found profile could be read; if so, the first deletion fails, and the question comes again.
    bool isFoundProfileRead;
};

void PrintTo(const Path& path, std::ostream* out) {
    *out << path.name;
}

class SocialStartRefusal : public SocialPlayer, public testing::WithParamInterface<std::tuple<Login, Path>> {};

// Whichever way the question came, No deletes the found profile and ties the id of the player's own login to the
// profile that he keeps.
TEST_P(SocialStartRefusal, AttachesTheIdOfTheLoginUsed) {
    login = std::get<Login>(GetParam());
    const Path& path = std::get<Path>(GetParam());
    const SocialAccount& account = login == Login::Facebook ? facebookAccount : googleAccount;
    inLaunch({}, [&] {
        firstRunLogsIn();
        anotherProfileHoldsTheSocialId();
    });
    startAgain([&](Wiretap& wire) { wire.drop(path.isFoundProfileRead ? account.deleteFound : account.getFound); });
    waitForControl("KeepThisProfile", 20);
    const int found = AccountChain::foundUserId;
    ASSERT_NE(found, userId());
    if (path.isFoundProfileRead) {
        tap("KeepThisProfile");
        tap("ConfirmDeleteFoundGame");
        ASSERT_TRUE(waitUntil(
            [&] {
                return !wire->sent(account.deleteFound).empty() && !LoadingManager::instance->isShowing() &&
                       canTap("KeepThisProfile");
            },
            20))
            << "the question comes again";
    }
    tap("KeepThisProfile");
    tap("ConfirmDeleteFoundGame");
    EXPECT_TRUE(waitUntil([&] { return serverProfile(userId())[idKey()] == socialId; }, 20))
        << "the kept profile is given the id of his login";
    drainQueue();
    EXPECT_FALSE(serverProfile(found).exists());
    EXPECT_FALSE(canTap("KeepThisProfile"));
    EXPECT_FALSE(LoadingManager::instance->isShowing());
}

INSTANTIATE_TEST_SUITE_P(Paths, SocialStartRefusal,
                         testing::Combine(testing::Values(Login::Facebook, Login::Google),
                                          testing::Values(Path{"AfterAnUnreadFoundProfile", false},
                                                          Path{"AgainAfterADeletionThatFailed", true})),
                         nameWithLogin<Path>);

} // namespace
} // namespace game
