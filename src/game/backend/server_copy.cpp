#include "game/backend/server_copy.h"

#include "engine/errors.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/replies/account_chain.h"
#include "game/backend/replies/dispatch.h"
#include "game/backend/replies/welcome.h"
#include "game/backend/stored_documents.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "platform/device.h"
#include "platform/json.h"
#include "platform/preferences.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace game {

using platform::Json;
using enum HTTP_STATE;

namespace {

/// The uploads owed, oldest first, as the numbers of their operations.
constexpr const char* owedKey = "uploadsOwed";
/// The server's version that the device's copy last stood on.
constexpr const char* versionKey = "serverVersionSeen";
/// The server's version that the device's documents were last merged with or uploaded onto, which its uploads of
/// documents name; it is the one above but after a restore that found a document damaged.
constexpr const char* mergedKey = "serverVersionMerged";
/// The services refuse an upload of documents made on a version that is not theirs: another device uploaded since.
constexpr int codeMovedOn = 409;

/// What a restore replaces on the device, so that an upload of it has nothing left to say.
constexpr HTTP_STATE restoredUploads[] = {STRIKER_STORE_DATA_API, PUCK_STORE_DATA_API,  ALL_STORE_DATA_API,
                                          STORE_CHALLENGES_DATA,  Board_STORE_DATA_API, SEASON_STORE_DATA_API};

enum class Standing {
    waiting, ///< for a welcome's answer, or the restore that it set going; uploads wait
    open,    ///< uploads go
    unknown, ///< a welcome failed, or its restore did; uploads wait for the next start's welcome
};

struct State {
    std::optional<Standing> standing; ///< none until first asked
    bool restoring = false;
    bool merging = false;                    ///< the server's copy moved on while the device ran, and is fetched
    bool unanswered = false;                 ///< an upload found no services, and waits for them to answer
    std::set<HTTP_STATE> refused;            ///< in this launch: they go again after the next start's welcome
    std::set<HTTP_STATE> dropped;            ///< by the restore under way
    std::vector<void (*)()> steps;           ///< that wait for the start to settle
    std::vector<void (*)()> beforeRestoring; ///< for the whole launch
    std::vector<void (*)()> afterTakingIn;   ///< for the whole launch
};

State& state() {
    static State kept;
    return kept;
}

/// At a start, a registered player's device waits for the welcome that the menu asks for. That is settled when it is
/// first asked, once the saved profile has been read.
Standing standing() {
    if (!state().standing)
        state().standing = SaveLoad::savedGames.user_Id == -1 ? Standing::open : Standing::waiting;
    return *state().standing;
}

bool isRegistered() {
    return PlayerProfileManager::instance && PlayerProfileManager::instance->isUserPresent();
}

bool isQueued(HTTP_STATE operation) {
    const HttpRequestHandler* client = HttpRequestHandler::Instance();
    return client && client->requestList && client->requestList->holds(operation);
}

std::vector<HTTP_STATE> owed() {
    std::vector<HTTP_STATE> operations;
    const std::optional<Json> stored = Json::tryParse(platform::preferences().getString(owedKey));
    if (!stored || !stored->isArray())
        return operations;
    for (const Json& number : stored->items())
        if (number.isInteger() && ServerCopy::isUpload(static_cast<HTTP_STATE>(number.asInt())))
            operations.push_back(static_cast<HTTP_STATE>(number.asInt()));
    return operations;
}

void keepOwed(const std::vector<HTTP_STATE>& operations) {
    Json numbers = Json::array();
    for (const HTTP_STATE operation : operations)
        numbers.push(static_cast<int>(operation));
    platform::preferences().setString(owedKey, numbers.dump());
    platform::preferences().save();
}

void owe(HTTP_STATE operation) {
    std::vector<HTTP_STATE> operations = owed();
    if (std::ranges::find(operations, operation) != operations.end())
        return;
    operations.push_back(operation);
    keepOwed(operations);
}

template <class Range>
void forgive(const Range& paid) {
    std::vector<HTTP_STATE> operations = owed();
    const auto removed = std::ranges::remove_if(
        operations, [&](HTTP_STATE operation) { return std::ranges::find(paid, operation) != std::end(paid); });
    if (removed.begin() == operations.end())
        return;
    operations.erase(removed.begin(), removed.end());
    keepOwed(operations);
}

int knownVersion() {
    // A save from before the device kept it goes by its own count of changes.
    return platform::preferences().getInt(versionKey, SaveLoad::savedGames.localVersion);
}

void setKnownVersion(int version) {
    platform::preferences().setInt(versionKey, version);
    platform::preferences().setInt(mergedKey, version);
    platform::preferences().save();
}

/// Each owed upload that is not on its way, built from the copy that stands now.
void sendOwed() {
    state().unanswered = false;
    HttpRequestHandler* client = HttpRequestHandler::Instance();
    if (!client)
        return;
    for (const HTTP_STATE operation : owed())
        if (!state().refused.contains(operation) && !isQueued(operation))
            client->addHttpRequest(operation);
}

void settle(Standing settled) {
    state().standing = settled;
    state().restoring = false;
    // Each runs once; one that a step adds waits for the standing that it finds.
    for (const auto step : std::exchange(state().steps, {}))
        guarded("a step that waited for the server's copy", step);
    if (standing() == Standing::open)
        sendOwed();
}

void welcomeEnded(const Json& reply) {
    // The last of several welcomes settles it.
    if (isQueued(WELCOME_API))
        return;
    const Json& account = reply["Data"]["Profile"];
    // The device's copy stands over a damaged one, and goes whole. The version in such a reply is not the profile's,
    // since the server cannot read whose profile it holds, so the device keeps the one that its copy stands on.
    if (replySucceeded(WELCOME_API, reply) && account["Code"].asInt() == codeDamagedProfile)
        return settle(Standing::open);
    if (!replySucceeded(WELCOME_API, reply) || account["Result"].asString() != resultOk ||
        !reply["GlobalVersion"].isInteger()) {
        // A profile deleted elsewhere owes nothing.
        if (account["Code"].asInt() == codeUnknownProfile)
            keepOwed({});
        return settle(Standing::unknown);
    }
    if (state().restoring)
        return;
    // The device's copy stands, and its uploads go on top of the server's version.
    setKnownVersion(reply["GlobalVersion"].asInt());
    settle(Standing::open);
}

void restoreEnded(bool restored) {
    settle(restored ? Standing::open : Standing::unknown);
}

/// Another device has uploaded while this one ran: its documents are fetched and merged with the device's own, and
/// then what the device owes goes on top of them.
void mergeInLaunch() {
    if (state().merging || isQueued(FETCH_DATA_API))
        return;
    state().merging = true;
    if (HttpRequestHandler* client = HttpRequestHandler::Instance())
        client->addHttpRequest(FETCH_DATA_API);
}

void mergeEnded(const Json& reply) {
    state().merging = false;
    if (replySucceeded(FETCH_DATA_API, reply))
        return sendOwed();
    // Without an answer, the uploads go again once the services answer, and are refused again until a fetch comes. A
    // fetch refused leaves the documents for the next welcome, which fetches the server's copy.
    if (!reply.exists()) {
        state().unanswered = true;
        return;
    }
    state().refused.insert(std::begin(restoredUploads), std::end(restoredUploads));
}

void uploadEnded(HTTP_STATE operation, const Json& reply) {
    if (!reply.exists()) {
        state().unanswered = true;
        return;
    }
    if (!replySucceeded(operation, reply)) {
        // It stays owed, and goes once the server's copy has been merged in.
        if (reply["Code"].asInt() == codeMovedOn)
            return mergeInLaunch();
        state().refused.insert(operation);
        return;
    }
    state().refused.erase(operation);
    // A later request of it, still queued, carries what changed since.
    if (!isQueued(operation))
        forgive(std::initializer_list<HTTP_STATE>{operation});
}

} // namespace

bool ServerCopy::isSettled() {
    return standing() != Standing::waiting;
}

void ServerCopy::afterSettling(void (*step)()) {
    if (isSettled())
        step();
    else
        state().steps.push_back(step);
}

void ServerCopy::beforeRestoring(void (*step)()) {
    if (std::ranges::find(state().beforeRestoring, step) == state().beforeRestoring.end())
        state().beforeRestoring.push_back(step);
}

void ServerCopy::afterTakingIn(void (*step)()) {
    if (std::ranges::find(state().afterTakingIn, step) == state().afterTakingIn.end())
        state().afterTakingIn.push_back(step);
}

bool ServerCopy::isOwed(HTTP_STATE operation) {
    const std::vector<HTTP_STATE> operations = owed();
    return std::ranges::find(operations, operation) != operations.end();
}

bool ServerCopy::isUpload(HTTP_STATE operation) {
    switch (operation) {
    case STRIKER_STORE_DATA_API:
    case PUCK_STORE_DATA_API:
    case ALL_STORE_DATA_API:
    case STORE_CHALLENGES_DATA:
    case Board_STORE_DATA_API:
    case SEASON_STORE_DATA_API:
    case STORE_ACHIEVEMENT_DATA:
    case UPDATE_PROFILE_ECONOMY:
    case UPDATE_PROFILE_STATICSTICS:
    case UPDATE_PROFILE:
    case UPDATE_PROFILE_TROPHIES:
    case UPDATE_PROFILE_LEAGUEDATA:
    case UPDATE_SEASON_STATICSTICS:
    case UPDATE_PROFILE_STATICSTICS_NORMAL_COMBINED: return true;
    default: return false;
    }
}

bool ServerCopy::mayQueue(HTTP_STATE operation) {
    if (operation == WELCOME_API) {
        // A new player's welcome makes his profile from the device's: there is nothing to wait for.
        if (isRegistered()) {
            state().standing = Standing::waiting;
            state().restoring = false;
        }
        return true;
    }
    // The server's copy has won: what the device owed of the documents that it replaces has nothing left to say (the
    // device's own season that an adoption has just forgotten among them), and what the restore sets going is owed
    // afresh.
    if (operation == FETCH_DATA_API && standing() == Standing::waiting) {
        state().restoring = true;
        for (const auto step : state().beforeRestoring)
            guarded("a step before a restore", step);
        state().dropped.clear();
        for (const HTTP_STATE upload : restoredUploads)
            if (ServerCopy::isOwed(upload))
                state().dropped.insert(upload);
        forgive(restoredUploads);
    }
    // Nothing of a player without a profile on the server is kept there.
    if (!isUpload(operation) || !isRegistered())
        return true;
    owe(operation);
    return standing() == Standing::open;
}

void ServerCopy::ended(HTTP_STATE operation, const Json& reply) {
    switch (operation) {
    case WELCOME_API: welcomeEnded(reply); break;
    case FETCH_DATA_API:
        if (state().restoring)
            restoreEnded(replySucceeded(operation, reply));
        else if (state().merging)
            mergeEnded(reply);
        break;
    default:
        if (isUpload(operation))
            uploadEnded(operation, reply);
        break;
    }
    if (reply.exists() && state().unanswered && standing() == Standing::open)
        sendOwed();
    // The services answer: an adoption that did not come goes again. Not on the answer of its own failed ask, which
    // would ask again at once, for as long as the services refuse it.
    if (reply.exists() && operation != WELCOME_API && operation != FETCH_DATA_API)
        askAdoptionAgain();
}

bool ServerCopy::owesAny() {
    return !owed().empty();
}

bool ServerCopy::sendOwedNow() {
    if (standing() != Standing::open)
        return false;
    // Those that the services refused in this launch are asked once more: they go again after the next start's welcome
    // otherwise, and this device is about to have no next start with its copy.
    state().refused.clear();
    sendOwed();
    return true;
}

void ServerCopy::tryAgain() {
    const HttpRequestHandler* client = HttpRequestHandler::Instance();
    if (!platform::device().isNetworkReachable() || !client || !client->requestList || !client->requestList->isIdle())
        return;
    if (state().unanswered && standing() == Standing::open)
        sendOwed();
    askAdoptionAgain();
}

bool ServerCopy::isAheadOfDevice(int serverVersion) {
    return serverVersion > knownVersion();
}

int ServerCopy::versionStoodOn() {
    return platform::preferences().getInt(mergedKey, knownVersion());
}

void ServerCopy::documentsStored(HTTP_STATE operation, int serverVersion, const Json& sent) {
    // Only an upload made on the version that the device knew leaves the server's copy its own. A server that stores
    // an upload made on an older version has let it replace what another device uploaded in between: the device
    // fetches that copy and merges it with its own in this launch, so that the next upload carries both.
    if (serverVersion > knownVersion() + 1)
        return mergeInLaunch();
    if (serverVersion != knownVersion() + 1)
        return;
    setKnownVersion(serverVersion);
    keepUploadedBases(sent);
    if (operation == ALL_STORE_DATA_API)
        SaveLoad::savedGames.setLocalVersion(serverVersion);
}

void ServerCopy::takenIn(int serverVersion) {
    setKnownVersion(serverVersion);
    for (const auto step : state().afterTakingIn)
        guarded("a step after a restore", step);
}

void ServerCopy::mergedWith(int serverVersion) {
    platform::preferences().setInt(mergedKey, serverVersion);
    platform::preferences().save();
}

bool ServerCopy::wasOwedBeforeRestoring(HTTP_STATE operation) {
    return state().restoring && state().dropped.contains(operation);
}

bool ServerCopy::isMergingInLaunch() {
    return state().merging;
}

} // namespace game
