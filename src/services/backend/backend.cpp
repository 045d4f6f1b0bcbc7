/*
 * Answers the game's server requests from one database file. The constructor fills scripts_, which
 * maps a path to who may call it, what it runs and which room its writes draw on. A request passes
 * through serve(), which unpacks the body and packs the reply, then answer(), which checks access
 * and takes mutex_, then carryOut(), which runs the script in a transaction. The functions called
 * directly take the same mutex, and so does the thread that looks through the profiles for damage
 * in the background.
 */
#include "services/backend/backend.h"

#include "platform/base64.h"
#include "platform/cipher.h"
#include "platform/clock.h"
#include "platform/compression.h"
#include "platform/log.h"
#include "services/backend/balance_ledgers.h"
#include "services/backend/word_filter.h"

#include <cmath>
#include <fmt/format.h>

namespace services {

namespace {

constexpr int gameAppId = 18;
constexpr int analyticsAppId = 15;
constexpr int httpOk = 200;
// The limit given to decompress() for a ciphered body, 2,097,152 bytes, since a small packed body
// can unpack to a very large one.
constexpr std::size_t maxInflatedRequest = std::size_t{2} << 20;

/// The tables of a new file, made by the parts that keep their records in them.
void makeTables(Database& database) {
    // These objects are made for what their constructors do to the database and are then dropped.
    // Profiles comes first because Social takes it.
    Profiles profiles(database, 0);
    BalanceLedgers::makeTable(database);
    const Leaderboards leaderboards(database);
    const Leagues leagues(database);
    const Reports reports(database);
    const Social social(database, profiles);
}

/// "Tarn", in the header of every database file that is ours.
constexpr Database::Ownership ownership{
    .applicationId = 0x5461726e, .makeTables = makeTables, .tableOfEveryVersion = "profiles"};
constexpr std::int64_t megabyte = 1024 * 1024;

const std::string gameScripts = "/com/zyndar/api/client/";
const std::string analyticsScripts = "/com/zyndar/analyticsnew/client/profile/";

/// The addresses' hours are counted on the clock that never goes back: the date may be set back or ahead.
std::int64_t forwardMilliseconds(const platform::Clock& clock) {
    return std::llround(clock.monotonicSeconds() * platform::millisecondsPerSecond);
}

/// A request that could not even be understood is an HTTP error as well; the rest are ordinary answers.
int httpStatusOf(const Json& reply) {
    // The three codes picked out here double as HTTP statuses, so their values must stay valid
    // ones. Every other refusal goes out with 200 and tells its code in the body.
    const auto code = static_cast<ErrorCode>(reply["Code"].asInt());
    const bool failed = code == ErrorCode::Malformed || code == ErrorCode::WrongKey || code == ErrorCode::Internal;
    return failed ? static_cast<int>(code) : httpOk;
}

} // namespace

// The parts keep their records in database_, and social_ uses profiles_ as well, so the class has
// to declare them in that order: members are built as declared, whatever the order written here.
Backend::Backend(const std::filesystem::path& databaseFile, platform::BuildSettings keys, UserId firstUserId,
                 const platform::Clock& clock)
    : keys_(std::move(keys)),
      clock_(clock),
      database_(databaseFile, ownership),
      profiles_(database_, firstUserId),
      leaderboards_(database_),
      leagues_(database_),
      reports_(database_),
      social_(database_, profiles_),
      capacity_(database_) {
    addGameScripts();
    addSocialScripts();
    addUtilityScripts();
    addAnalyticsScripts();
    // Started last, because the thread uses profiles_ and mutex_ at once and runs alongside
    // whatever follows.
    lookout_ = std::thread([this] { lookForDamage(); });
}

Backend::~Backend() {
    // Set before the join, so that the thread stops after its current round instead of going
    // through all the profiles. The join is needed because the thread uses members that are about
    // to be destroyed.
    stopping_ = true;
    finishLookingForDamage();
}

void Backend::finishLookingForDamage() {
    // Without stopping_ set this waits until the whole look is done. The test lets it be called
    // twice, as happens when the destructor follows an earlier call.
    if (lookout_.joinable())
        lookout_.join();
}

/// A few milliseconds at a time, so that no request waits longer for it.
void Backend::lookForDamage() {
    constexpr std::int64_t profilesAtATime = 2000;
    // An exception that left the thread's function would end the whole process, so it is logged
    // and only the look is given up.
    try {
        for (bool more = true; more && !stopping_;) {
            // Taken anew for each round and released at its end, which lets waiting requests in
            // between.
            const std::lock_guard lock(mutex_);
            more = profiles_.lookForDamage(profilesAtATime);
        }
    } catch (const std::exception& failure) {
        platform::log(platform::LogLevel::Error,
                      fmt::format("backend: the look for damaged profiles stopped: {}", failure.what()));
    }
}

void Backend::addGameScripts() {
    // Replaces the whole entry, so a `need` must be set after the call; set before, it would be
    // lost. Scripts that set none keep the one that Script starts with.
    const auto add = [this](const char* name, auto run) { scripts_[gameScripts + name] = {Access::Game, run}; };
    add("config/GetConfig.php",
        [this](const Json& request) { return okReply(config_.forRequest(request, clock_.utcMilliseconds())); });
    add("profile/WelcomeAPIForCarrom.php", [this](const Json& request) { return welcome(request); });
    // Takes the user from the reply that welcome() builds, where the other scripts here read the
    // id from the request.
    scripts_[gameScripts + "profile/WelcomeAPIForCarrom.php"].need = [this](const Json&, const Json& reply) {
        return profileNeed(reply["Data"]["Profile"]["Data"]["userId"].asLong());
    };
    add("profile/GetProfile.php", [this](const Json& request) { return profiles_.get(request); });
    add("profile/UpdateProfile.php", [this](const Json& request) {
        const UserId user = profiles_.requireUser(request);
        // Read before the update, which may replace the token; afterwards the two could not be
        // compared.
        const std::string token = profiles_.pushTokenOfUser(user);
        Json reply = profiles_.update(request);
        // What waits was sent to the device of the old key, and is not for whoever holds the new one.
        if (!token.empty() && profiles_.pushTokenOfUser(user) != token)
            social_.emptyMailbox(user);
        // welcome() announces a waiting league result as "Available"; an update that sends back
        // "Not Available" settles it.
        if (request["LeagueResult"].asString() == "Not Available")
            leagues_.settle(user);
        return reply;
    });
    // carryOut() asks this after the script has run, so the size that counts is that of the
    // updated profile.
    scripts_[gameScripts + "profile/UpdateProfile.php"].need = [this](const Json& request, const Json&) {
        return profileNeed(requireInteger(request, "userId"));
    };
    add("profile/UpdateDailyReward.php", [this](const Json& request) { return profiles_.reportLoginStreak(request); });
    scripts_[gameScripts + "profile/UpdateDailyReward.php"].need = [this](const Json& request, const Json&) {
        return profileNeed(requireInteger(request, "userId"));
    };
    add("profile/DeleteProfile.php", [this](const Json& request) { return deleteProfile(request); });
    add("storage/StoreData.php", [this](const Json& request) {
        const UserId user = profiles_.requireUser(request);
        // Measured before the documents are stored. Going from 900 bytes to 880 calls
        // addsNothing(), going from 900 to 950 does not.
        const std::int64_t before = profiles_.documentBytes(user);
        Json reply = profiles_.storeDocuments(request);
        // A save that replaces documents with no longer ones is never refused for room.
        if (profiles_.documentBytes(user) <= before)
            capacity_.addsNothing();
        return reply;
    });
    // Judged by all the player's documents together after the save, not by the size of the
    // request; exactly smallSaveBytes still counts as small.
    scripts_[gameScripts + "storage/StoreData.php"].need = [this](const Json& request, const Json&) {
        return profiles_.documentBytes(requireInteger(request, "userId")) <= Capacity::smallSaveBytes
                   ? Capacity::Need::Player
                   : Capacity::Need::Shared;
    };
    add("storage/FetchDataMultiple.php", [this](const Json& request) { return profiles_.fetchDocuments(request); });
    for (const char* name :
         {"leaderboard/UpdateAndGetLeaderboard.php", "leaderboard/UpdateAndGetLeaderboardWithFilter.php"}) {
        // Both paths run the same code, so a filter can only make itself felt through the
        // request's own fields.
        add(name, [this](const Json& request) {
            return leaderboards_.updateAndGet(profiles_.requireUser(request), request, clock_.utcMilliseconds());
        });
    }
}

void Backend::addSocialScripts() {
    const auto add = [this](const char* name, auto run) { scripts_[gameScripts + name] = {Access::Game, run}; };
    add("social/AddCustomFriends.php", [this](const Json& request) { return social_.askFriend(request); });
    add("social/ApproveCustomFriends.php", [this](const Json& request) { return social_.approveFriend(request); });
    add("social/UnfriendCustomFriends.php", [this](const Json& request) { return social_.unfriend(request); });
    add("social/FetchCustomFriendsProfiles.php",
        [this](const Json& request) { return social_.friendsOf(profiles_.requireUser(request)); });
    add("profile/SendGift.php",
        [this](const Json& request) { return social_.sendGift(request, clock_.utcMilliseconds()); });
    add("profile/ReceiveGifts.php",
        [this](const Json& request) { return social_.giftsOf(profiles_.requireUser(request)); });
    add("profile/ConsumeGift.php",
        [this](const Json& request) { return social_.consumeGifts(request, clock_.utcMilliseconds()); });
    // What a consume keeps is its claim, small and one for each gift that came to the player.
    scripts_[gameScripts + "profile/ConsumeGift.php"].need = [](const Json&, const Json&) {
        return Capacity::Need::Player;
    };
    add("social/SendPushNotification.php", [this](const Json& request) { return social_.sendPush(request); });
    // A message is small, and bounded for each receiver as a player's own records are.
    scripts_[gameScripts + "social/SendPushNotification.php"].need = [](const Json&, const Json&) {
        return Capacity::Need::Player;
    };
    add("social/TakePushMessages.php", [this](const Json& request) { return social_.takePushes(request); });
    add("leaderboard/UpdateLeague.php", [this](const Json& request) {
        return leagues_.update(profiles_.requireUser(request), request, clock_.utcMilliseconds(), leagueMilliseconds());
    });
    add("leaderboard/GetLeagueLeaderboard.php", [this](const Json& request) {
        return leagues_.table(profiles_.requireUser(request), request, clock_.utcMilliseconds(), leagueMilliseconds());
    });
    // Built once and copied into the handler, which outlives this function. The code is not among
    // those that httpStatusOf() turns into an HTTP error, so the client gets it with status 200.
    const Json switchedOff = errorReply(ErrorCode::SwitchedOff, "this feature is switched off");
    scripts_[gameScripts + "social/FetchFriendsProfile.php"] = {Access::Game,
                                                                [switchedOff](const Json&) { return switchedOff; }};
}

void Backend::addUtilityScripts() {
    // Needs neither application id nor key, and ignores the request, so an empty body will do.
    scripts_["/util/GetCountry.php"] = {Access::Anyone, [this](const Json&) { return timeAndCountry(); }};
    scripts_["/util/RemoveAbusiveWords.php"] = {
        Access::Game,
        [](const Json& request) { return okReply().set("clean", maskAbusiveWords(requireText(request, "text"))); }};
    scripts_["/util/FeedBackAPI.php"] = {
        Access::Game, [this](const Json& request) { return reports_.addFeedback(request, clock_.utcMilliseconds()); }};
}

void Backend::addAnalyticsScripts() {
    // The same scheme as for the game's scripts, but under another path and checked against the
    // analytics id and key.
    const auto add = [this](const char* name, auto run) {
        scripts_[analyticsScripts + name] = {Access::Analytics, run};
    };
    add("CreateProfileAnalytics.php", [this](const Json& request) { return reports_.createInstallation(request); });
    add("UpdateOrGetAnalytics.php", [this](const Json& request) { return reports_.updateInstallation(request); });
    add("FireEvent.php", [this](const Json& request) { return reports_.addEvent(request, clock_.utcMilliseconds()); });
}

Backend::Reply Backend::serve(std::string_view path, std::string_view body, bool ciphered, std::string_view client) {
    // The server-time request has no body at all.
    const Json request = body.empty() ? Json::object() : ciphered ? Json::parse(decipher(body)) : Json::parse(body);
    // The request is passed on even if it is not an object; answer() refuses it as Malformed, and
    // the reply is packed like any other.
    const Json reply = answer(path, request, client);
    std::string text = reply.dump();
    // A ciphered request gets its reply as base64 of gzip, so the client undoes base64 first.
    if (ciphered)
        text = platform::base64Encode(platform::compress(text, platform::Compression::Gzip));
    // An unknown path is recognised by the table and not by the reply's code, because a script may
    // itself answer NotFound, and that goes out with 200.
    return {scripts_.contains(path) ? httpStatusOf(reply) : static_cast<int>(ErrorCode::NotFound), std::move(text)};
}

Json Backend::answer(std::string_view path, const Json& request, std::string_view client) {
    const auto script = scripts_.find(path);
    if (script == scripts_.end())
        return errorReply(ErrorCode::NotFound, "no such script");
    if (!request.isObject())
        return errorReply(ErrorCode::Malformed, "the body is not a JSON object");
    try {
        // Comes before the lock, so a request with a wrong key is turned away without waiting for
        // the others.
        checkAccess(script->second.access, request);
        // Held until the reply is ready: requests are carried out one at a time, and the scripts
        // need no locks of their own.
        const std::lock_guard lock(mutex_);
        // welcome() reads this to know where the request came from; it holds for the current
        // request only, which the lock ensures.
        client_ = client;
        Json reply = carryOut(script->second, request);
        // Reached only once the transaction is committed, so a request that was refused or failed
        // is not counted.
        capacity_.countAdmitted(forwardMilliseconds(clock_));
        return reply;
    } catch (const Refusal& refusal) {
        // The text of a refusal is meant for the client. That of any other exception goes to the
        // log, and the client gets a general sentence instead.
        return errorReply(refusal.code, refusal.what());
    } catch (const std::exception& failure) {
        platform::log(platform::LogLevel::Error, fmt::format("backend: {}: {}", script->first, failure.what()));
        return errorReply(ErrorCode::Internal, "the request could not be carried out");
    }
}

/// In one transaction. A write that finds no room, in whichever part of the file, is refused as the room checks refuse.
/// One that meets an index entry that disagrees with its row, as a record garbled on the disk leaves it, would fail at
/// every try: the indexes of that table are made again, and the request is carried out once more.
Json Backend::carryOut(const Script& script, const Json& request) {
    // Runs twice at most: `mended` turns true after a successful mending, and a second Malformed
    // is then thrown on to answer(). A script may thus run twice for one request.
    for (bool mended = false;; mended = true) {
        try {
            Database::Transaction transaction(database_);
            // Measured before the script writes, so that checkGrowth() has something to compare
            // with.
            const std::int64_t usedBefore = capacity_.measure();
            Json reply = script.run(request);
            // Stands between the script and the commit: `need` may depend on the reply and on what
            // was written, and a refusal thrown here leaves the transaction uncommitted.
            capacity_.checkGrowth(script.need(request, reply), usedBefore);
            transaction.commit();
            return reply;
        } catch (const Database::Full&) {
            // Has to throw, since returning would start the loop again. The transaction has
            // already ended here, as it went out of scope on the way to the handler.
            capacity_.refuseForRoom();
        } catch (const Database::Malformed&) {
            // If no index disagreed, another try would meet the same error, so it is thrown on at
            // once.
            if (mended || !mendIndexes())
                throw;
        }
    }
}

bool Backend::mendIndexes() {
    const std::vector<std::string> tables = database_.mendIndexes();
    for (const std::string& table : tables)
        platform::log(
            platform::LogLevel::Error,
            fmt::format("backend: the indexes of the table {} disagree with its rows, and are made again", table));
    // False tells carryOut() that there was nothing to mend.
    return !tables.empty();
}

void Backend::checkAccess(Access access, const Json& request) const {
    if (access == Access::Anyone)
        return;
    const bool game = access == Access::Game;
    // A wrong id and a wrong key get the same refusal, so the reply does not tell which it was.
    // Access other than Anyone and Game is measured against the analytics id and key.
    if (request["appId"].asInt() != (game ? gameAppId : analyticsAppId) ||
        !platform::secretsEqual(request["secretKey"].asString(),
                                game ? keys_.backendSecretKey : keys_.analyticsSecretKey))
        throw Refusal(ErrorCode::WrongKey, "wrong application id or key");
}

/// Empty if any of the four layers is damaged.
std::string Backend::decipher(std::string_view body) const {
    // Undoes the layers from the outside in: base64, gzip, base64 again, then AES with the key and
    // vector of the build settings. The client must wrap in exactly the opposite order.
    const std::string packed = platform::base64Decode(body).value_or("");
    const std::string inner =
        platform::decompress(packed, platform::Compression::Gzip, maxInflatedRequest).value_or("");
    const std::string ciphered = platform::base64Decode(inner).value_or("");
    return platform::aesDecrypt(ciphered, keys_.requestCipherKey, keys_.requestCipherIv).value_or("");
}

Json Backend::welcome(const Json& request) {
    // A request from within this process (a test, a tool) comes from no address.
    if (!client_.empty() && !profiles_.has(requireInteger(request, "userId")))
        capacity_.admitNewcomer(client_, forwardMilliseconds(clock_));
    // From here on the reply is put together: the profile and the configuration in any case,
    // friends and gifts only if the profile came back with "OK".
    Json profile = profiles_.welcome(request, clock_.utcMilliseconds());
    if (profile["Result"] == "OK" &&
        leagues_.resultWaits(profile["Data"]["userId"].asLong(), clock_.utcMilliseconds(), leagueMilliseconds())) {
        // The mark goes into the reply alone; nothing is stored in profiles_. It has to be set
        // before `data` is built, which takes the profile as it stands then.
        Json fields = profile["Data"];
        profile.set("Data", std::move(fields.set("LeagueResult", "Available")));
    }
    Json data = Json::object(
        {{"Profile", profile}, {"Config", okReply(config_.forRequest(request, clock_.utcMilliseconds()))}});
    if (profile["Result"] == "OK") {
        const UserId user = profile["Data"]["userId"].asLong();
        data.set("FetchCustomFriendsProfiles", social_.friendsOf(user)).set("ReceiveGifts", social_.giftsOf(user));
    }
    Json reply = okReply(std::move(data));
    reply.set("GlobalVersion", profiles_.versionOf(profile["Data"]["userId"].asLong()));
    reply.set("time", clock_.utcMilliseconds());
    return reply;
}

Json Backend::deleteProfile(const Json& request) {
    // Refuses a request without a proper user before anything is removed. The profile itself goes
    // last, so the other parts forget the player while it still exists. As all of it runs in one
    // transaction, a failure on the way leaves nothing half deleted.
    const UserId user = profiles_.requireUser(request);
    leaderboards_.forget(user);
    leagues_.forget(user);
    social_.forget(user);
    return profiles_.remove(request);
}

/// A player's own while his profile is small.
Capacity::Need Backend::profileNeed(UserId user) {
    // A profile of exactly smallProfileBytes still counts as small.
    return profiles_.profileBytes(user) <= Capacity::smallProfileBytes ? Capacity::Need::Player
                                                                       : Capacity::Need::Shared;
}

Json Backend::timeAndCountry() const {
    return Json::object({{"Result", "OK"},
                         {"Time", std::to_string(clock_.utcMilliseconds())},
                         {"Country", config_["Country"]},
                         {"Code", config_["CountryCode"]}});
}

/// A week unless the setting says otherwise; from a minute to a year.
std::int64_t Backend::leagueMilliseconds() const {
    // In minutes, like the setting: 10,080. A setting of 0 becomes 1 and one of 1,000,000 becomes
    // 525,600, so a league's length is never zero or negative.
    constexpr std::int64_t week = 7 * 24 * 60;
    const std::int64_t minutes =
        std::clamp<std::int64_t>(config_["leagueLengthMinutes"].asLong(week), 1, 365 * 24 * 60);
    return minutes * 60 * platform::millisecondsPerSecond;
}

void Backend::endLeagues() {
    // This call does not come through answer(), so it takes the lock itself, as the functions
    // below do.
    const std::lock_guard lock(mutex_);
    leagues_.endAll(clock_.utcMilliseconds());
}

void Backend::grantSeasonPass(UserId user) {
    const std::lock_guard lock(mutex_);
    profiles_.grantSeasonPass(user);
}

void Backend::configure(const Json& changes) {
    const std::lock_guard lock(mutex_);
    Json settings = changes;
    // Concerns the file and not the game, so a valid value is applied to the database and taken
    // out before the rest reaches config_, from which clients are answered. A value of 64 allows
    // 67,108,864 bytes. The reference points into `settings`, so it must not be used after the
    // erase.
    if (const Json& megabytes = settings["databaseMegabytes"]; megabytes.isInteger() && megabytes.asLong() > 0) {
        database_.setMostBytes(megabytes.asLong() * megabyte);
        settings.erase("databaseMegabytes");
    }
    config_.change(settings);
}

std::vector<Json> Backend::feedback() {
    // The list is returned by value, so the caller can read it after the lock is released.
    const std::lock_guard lock(mutex_);
    return reports_.feedback();
}

std::vector<Json> Backend::analyticsProfiles() {
    const std::lock_guard lock(mutex_);
    return reports_.installations();
}

std::vector<Json> Backend::analyticsEvents() {
    const std::lock_guard lock(mutex_);
    return reports_.events();
}

} // namespace services
