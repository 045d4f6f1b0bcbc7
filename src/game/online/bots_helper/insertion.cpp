// When a search gets bots.
#include "game/online/bots_helper.h"

#include "game/ai/carrom_ai.h"
#include "game/backend/replies/configuration.h"
#include "game/online/photon_launcher.h"
#include "platform/json.h"
#include "platform/preferences.h"
#include "platform/random.h"

#include <algorithm>

namespace game {

using platform::rooms;

namespace {
constexpr int secondsBeforeFirstBot = 3;
constexpr int mostExtraSeconds = 5;

/// The computer's board sets out an online match's pieces, and aims a bot's shots.
[[maybe_unused]] const bool computerKnowsTheRoom = [] {
    // This runs during static initialisation. The lambdas read the launcher only when called, so
    // its instance need not exist yet.
    CarromAI::peersShareVersion = [] { return PhotonLauncher::instance->bothPlayerBackendVersionSame(); };
    CarromAI::onlineArena = [] { return PhotonLauncher::gameArena; };
    CarromAI::botsAreOverTheirFirstMatch = &BotsHelper::isBotFTUEOver;
    return true;
}();

/// The search's wait and its bots come with the backend's configuration.
[[maybe_unused]] const bool readsItsSettings = [] {
    // The wait time is replaced only if the configuration holds one.
    readSettings(SettingsStep::rules, [](const platform::Json& config) {
        if (const platform::Json& wait = config["matchMakingWaitTime"]; wait.exists())
            PhotonLauncher::waitMatchTime = wait.asInt();
        BotsHelper::setConfig(config);
    });
    return true;
}();

} // namespace

// A key that is absent leaves its setting as it was, so a partial configuration is fine.
void BotsHelper::setConfig(const platform::Json& settings) {
    if (settings.has("useBots"))
        useBots = settings["useBots"].asBool();
    if (settings.has("insertBotsAfterTimer"))
        insertBotsAfterTimer = settings["insertBotsAfterTimer"].asInt();
    if (settings.has("maxLobbiesOpenedForBots"))
        maxLobbiesOpenedForBots = settings["maxLobbiesOpenedForBots"].asInt();
}

void BotsHelper::resetBots() {
    platform::Random& random = platform::random();
    botsCreated = false;
    replyToUsersChat = random.range(0, 2) == 0;
    replyToUsersChatCouner = random.range(1, 3);
    // With a timer of 17 this gives 17 to 22 seconds. The timer is read here, so a later
    // configuration counts only from the next reset.
    currentBotsInsertTime = insertBotsAfterTimer + random.range(0, mostExtraSeconds + 1);
}

bool BotsHelper::isBotFTUEOver() {
    return platform::preferences().hasKey(tutorialOverKey);
}

int BotsHelper::lowestActiveActor() {
    // Takes the first active player in the list, which is the lowest actor only if the list is in
    // actor order.
    const auto lowest = std::ranges::find(rooms().players(), false, &platform::RoomPlayer::inactive);
    return lowest == rooms().players().end() ? 0 : lowest->actorNumber;
}

bool BotsHelper::amIBotsInitiatator() {
    return rooms().inRoom() && rooms().localActor() == lowestActiveActor();
}

bool BotsHelper::insertBot(int time) {
    if (rooms().activePlayerCount() >= seatsOf(PhotonLauncher::gameModeNew))
        return false;
    // The first bot match comes before the tests below, so neither useBots nor the arena limit
    // holds it back.
    if (!isBotFTUEOver() && time >= secondsBeforeFirstBot)
        return true;
    const bool arenaHasBots = PhotonLauncher::gameModeNew == MatchMode::MODE_EVENT_CIRCULAR_MULTIPLAYER ||
                              PhotonLauncher::gameArena <= maxLobbiesOpenedForBots;
    // The comparison is strict: a drawn time of 17 lets bots in from second 18. The last test
    // leaves the call to one device in the room.
    return arenaHasBots && useBots && !botsCreated && time > currentBotsInsertTime && amIBotsInitiatator();
}

void BotsHelper::startBotsInsertion() {
    if (!rooms().inRoom() || !rooms().room()->open)
        return;
    botsCreated = true;
    // The room is closed before the bots are added, so that no new player joins while they take
    // the free seats. A later call then stops at the check above.
    rooms().setRoomOpen(false);
    PhotonLauncher::instance->insertBots();
}

} // namespace game
