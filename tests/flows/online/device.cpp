#include "flows/online/device.h"

#include "app/connections.h"
#include "app/driver/match_play.h"
#include "app/driver/menu_tour.h"
#include "engine/inspector.h"
#include "engine/ui/button.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/ai/carrom_ai.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/match_status.h"
#include "game/core/save_load.h"
#include "game/items/booster_handler.h"
#include "game/match/facets/match_board.h"
#include "game/match/facets/online_turns.h"
#include "game/match/facets/quit_popups.h"
#include "game/match/facets/rematch.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/online/bots_helper.h"
#include "game/online/photon_callbacks.h"
#include "game/physics/board_copy.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/piece_id_generator.h"
#include "game/progression/global_info.h"
#include "platform/preferences.h"
#include "services/realtime/faulty_link.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

namespace game {

using platform::Json;

namespace {

/// Longer than a turn, a replay and the longest absence together.
constexpr float longestTurnSeconds = 120;
constexpr int mostTurns = 600;

const char* cardOf(PlayType type) {
    return std::array{"Pool", "Carrom", "FreeStyle"}.at(static_cast<std::size_t>(type));
}

/// Exact to the bit, and the same from every seat.
std::string describeBoard() {
    const MatchStatus& match = *MatchStatus::instance;
    const BoardCopy& copy = *BoardCopy::instance;
    const MatchBoard& table = *MatchBoard::instance;
    std::set<std::string> pieces;
    for (const Ref<Node>& piece : table.computerPlayer().allPieces) {
        const Vec3 place = piece->get<CustomRigidbody>()->position();
        pieces.insert(fmt::format("{}:{},{}", piece->get<PieceIdGenerator>()->actualColorId, place.x, place.z));
    }
    std::pair scores{copy.firstTeamScore, copy.secondTeamScore};
    if (MatchSeats::current().userId % 2 == 1)
        std::swap(scores.first, scores.second);
    return fmt::format("seat {} scores {} pieces {}", match.whichUserIdHasTurn, scores, fmt::join(pieces, " "));
}

} // namespace

Json wallet() {
    const Game& saved = SaveLoad::savedGames;
    return Json::object({{"coins", saved.coins}, {"trophies", saved.playerTrophies}, {"shields", saved.playerShields}});
}

void Device::start(app::LaunchOptions options) {
    options.prepare = [] {
        platform::preferences().setInt(menu_keys::hasLoggedIn, 1);
        platform::preferences().setInt(menu_keys::editorOffered, 1);
        app::passOverFreeBooster();
        app::passOverEventsReminder();
    };
    launch(std::move(options));
    expectSoon("the profile", [] { return static_cast<bool>(GlobalInfo::inst); });
    SaveLoad::savedGames.setIsFtueComplete(true);
    SaveLoad::savedGames.setItemHelpShown(true);
    waitForScene("MainMenu");
    wait(2);
    closePopups();
    report.set("home", wallet());
}

services::FaultyLink& Device::link() {
    return connections().realtimeLink();
}

void Device::expectSoon(const std::string& what, const std::function<bool()>& condition, float seconds) {
    if (!waitUntil(condition, seconds))
        throw app::DriverError(fmt::format("waited in vain for {}; the screen shows {}", what, texts()));
}

void Device::tapSoon(const std::string& control) {
    waitForControl(control);
    wait(0.4f);
    tap(control);
}

void Device::look(std::string_view view) {
    wait(0.5f);
    EXPECT_THAT(layoutFaults(), testing::IsEmpty()) << view;
    EXPECT_THAT(overlappingControls(), testing::IsEmpty()) << view;
    if (const char* folder = std::getenv("MATCH_GALLERY")) {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        savePicture(fmt::format("{}/{}_{}_{}.png", folder, test.substr(0, test.find('/')), view, number));
    }
}

void Device::closePopups() {
    for (int popups = 0; popups < 5 && !waitUntil([this] { return canTap("PlayOnline"); }, 1); ++popups)
        back();
}

void Device::becomeVeteran() {
    platform::preferences().setInt(BotsHelper::tutorialOverKey, 0);
}

void Device::offerAimBooster() {
    platform::preferences().setInt(booster_keys::everClaimed, 1);
    AnalyticsData::totalMatches = std::max<std::int64_t>(AnalyticsData::totalMatches, 1);
}

void Device::search(int seats, PlayType type) {
    tapSoon("PlayOnline");
    if (seats == 4)
        tapSoon("TwoOnTwo");
    tapSoon(cardOf(type));
    wait(2 + 1.5f * static_cast<float>(number));
    tapSoon("PlayArena0");
}

void Device::createFriendRoom(PlayType type) {
    tapSoon("PlayFriends");
    tapSoon("CreateRoom");
    tapSoon(cardOf(type));
}

void Device::joinFriendRoom(const std::string& code) {
    tapSoon("PlayFriends");
    tapSoon("JoinRoom");
    tapSoon("ClearCode");
    tapSoon("CodeInput");
    type(code);
    tapSoon("Join");
}

void Device::enterMatch() {
    expectSoon("a match", [] {
        return MatchStatus::instance && !MatchStatus::instance->isWinLoseOccured &&
               !MatchRematch::instance->isRematchStarting;
    });
    runFrames(2);
    match_ = Json::object({{"seat", MatchSeats::current().userId},
                           {"newerLayer", MatchStatus::instance->canUseNewMultiplayerSystem()},
                           {"paid", wallet()},
                           {"boards", Json::object()}});
    lastTurn_ = 0;
}

void Device::sitDown(int seats) {
    becomeVeteran();
    search(seats);
    enterMatch();
    wait(8);
}

void Device::noteBoard() {
    const MatchStatus& match = *MatchStatus::instance;
    const BoardCopy& copy = *BoardCopy::instance;
    const MatchOnlineTurns& online = *MatchOnlineTurns::instance;
    const bool isInStep = !match.isDisconnected && MatchSeats::current().getMyUserInfo()->isGameRunningFine;
    if (isInStep && online.isReadyToShootStriker && copy.onlyTurnSyncCounter != lastTurn_) {
        lastTurn_ = copy.onlyTurnSyncCounter;
        match_.edit("boards").set(std::to_string(lastTurn_), describeBoard());
    }
}

/// Like a good bot, but with the pointer.
void Device::takeShot() {
    MatchStatus& match = *MatchStatus::instance;
    BoardCopy& copy = *BoardCopy::instance;
    MatchBoard& table = *MatchBoard::instance;
    MatchOnlineTurns& online = *MatchOnlineTurns::instance;
    const int botsLevel = std::exchange(online.getBotsHelper().aiDifficuilityLevel, 4);
    const auto shot = table.computerPlayer().completeAIBot(
        MatchSeats::current().getUserInfo(match.whichUserIdHasTurn)->targetPieceId);
    online.getBotsHelper().aiDifficuilityLevel = botsLevel;

    const int turn = copy.onlyTurnSyncCounter;
    app::shoot(*this, shot && (turn >= firstSeriousTurn || turn % 3 == 0)
                          ? app::flickFor(shot->strikerPosition, shot->fource)
                          : app::Flick{.power = 0.2f});
    if (!online.isReadyToShootStriker && copy.onlyTurnSyncCounter == turn)
        match_.edit("shots").push(match.whichUserIdHasTurn);
}

void Device::play(const std::function<bool()>& done) {
    const MatchStatus& match = *MatchStatus::instance;
    const BoardCopy& copy = *BoardCopy::instance;
    const PhotonCallbacks& popups = *PhotonCallbacks::instance;
    int turn = 0;
    for (float turnBegan = frameTime().now; !match.isWinLoseOccured && !done(); runFrames()) {
        noteBoard();
        if (std::exchange(turn, copy.onlyTurnSyncCounter) != copy.onlyTurnSyncCounter)
            turnBegan = frameTime().now;
        if (frameTime().now - turnBegan > longestTurnSeconds || turn > mostTurns)
            throw app::DriverError(fmt::format("stuck in turn {} of seat {}; the screen shows {}", turn,
                                               match.whichUserIdHasTurn, texts()));

        if (popups.reconnectPanel->isShown() || popups.disconnectedNewMultiplayer->isShown()) {
            if (!link().isCut() && canTap("Retry")) {
                tap("Retry");
                match_.set("retries", match_["retries"].asInt() + 1);
            }
        } else if (app::canShoot() && !PhotonCallbacks::isPauseGameIfUserGone() && !dawdles(turn)) {
            takeShot();
        }
    }
}

void Device::finishMatch() {
    play();
    expectSoon("the result screen", [&] { return app::showsResultButtons(); });
    wait(3);
    report.edit("matches").push(match_.set("won", MatchKind::didYouWonTheGame).set("settled", wallet()));
    if (app::showsLevelUp())
        tap(controls().back().position);
}

void Device::askForRematch() {
    tapSoon(app::rematchButton());
    const MatchStatus* finished = MatchStatus::instance.get();
    expectSoon("the rematch", [&] { return MatchStatus::instance.get() != finished; });
}

void Device::goHome() {
    tapSoon(app::resultHomeButton());
    waitForScene("MainMenu");
    wait(1);
    closePopups();
}

void Device::leaveMatch() {
    for (int attempt = 0; attempt < 20 && scene() != "MainMenu"; ++attempt) {
        const MatchQuitPopups& match = *MatchQuitPopups::instance;
        const auto isAskingToLeave = match.quitPopup().isShown() || match.confirmLeavingPopup().isShown();
        if (isAskingToLeave && canTap("Leave"))
            tap("Leave");
        else if (app::showsLevelUp())
            tap(controls().back().position);
        else if (canTap("Home"))
            tap("Home");
        else
            back();
        wait(1);
    }
    EXPECT_EQ(scene(), "MainMenu");
    closePopups();
}

} // namespace game
