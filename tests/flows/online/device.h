#pragma once

#include "app/driver/driver.h"
#include "game/core/match_types.h"
#include "platform/json.h"

#include <functional>
#include <string>

namespace services {
class FaultyLink;
}

namespace game {

/// One phone and the person who holds it. Each step throws if the game does not get there.
class Device : public app::Driver {
public:
    explicit Device(int itsNumber) : number(itsNumber) {}

    /// Launches as a player who is past the login and the tutorial, and waits for the home screen.
    void start(app::LaunchOptions options);
    services::FaultyLink& link();
    void expectSoon(const std::string& what, const std::function<bool()>& condition, float seconds = 60);
    /// Waits for the control, and for its popup to settle.
    void tapSoon(const std::string& control);
    /// Expects a sound layout. With MATCH_GALLERY set to a folder, a picture goes there.
    void look(std::string_view view);

    // From the home screen to the search screen.
    /// A fresh install would meet a bot.
    void becomeVeteran();
    /// As for a player who has claimed the aim booster and played a match: its button shows in one against one.
    void offerAimBooster();
    /// Devices search one after the other, by their numbers, so that each finds the room of the first.
    void search(int seats, PlayType type = PlayType::POOL_TYPE);
    void createFriendRoom(PlayType type);
    void joinFriendRoom(const std::string& code);

    /// Waits for the match scene, and notes the wallet after the entry fee.
    void enterMatch();
    /// From the home screen to the first turn of a match between people.
    void sitDown(int seats);
    /// Shoots when it may and presses "Retry" when it must, until `done` holds or the match is decided.
    void play(const std::function<bool()>& done = [] { return false; });
    /// Plays on to the result screen, and notes the outcome and the wallet.
    void finishMatch();
    void askForRematch();
    void goHome();

    const int number;
    /// The turns, by `onlyTurnSyncCounter`, that this player lets run out.
    std::function<bool(int turn)> dawdles = [](int) { return false; };
    /// Before this turn the player mostly just nudges the striker, so that the match lasts.
    int firstSeriousTurn = 0;

    /// What the test gets to see: "home" is a wallet; each of "matches" has "seat", "newerLayer", "boards" by turn,
    /// "shots", "won", "retries", and the wallets "paid" and "settled".
    platform::Json report = platform::Json::object();

private:
    void closePopups();
    void noteBoard();
    void takeShot();

    platform::Json match_;
    int lastTurn_ = 0;
};

/// "coins", "trophies" and "shields".
platform::Json wallet();

} // namespace game
