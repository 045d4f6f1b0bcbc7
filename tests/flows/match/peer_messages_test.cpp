/*
 * Runs one device of an online match against a scripted opponent and checks how the match answers
 * late, senseless or false messages, in its turns, chat, money and trophies. ScriptedRoom takes
 * the place of the room service and records what the game calls, while the tests emit the peer's
 * messages straight into roomSignals. SetUp fills in the seats, strikers and stakes, loads the
 * match and then clears the recorded calls, so that a test sees only those it caused.
 */
#include "flows/match/match_test.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "game/core/economy_manager.h"
#include "game/core/match_seats.h"
#include "game/core/player_profile_manager.h"
#include "game/items/striker_store_data.h"
#include "game/match/match_stakes.h"
#include "game/match/online_room.h"
#include "game/online/photon_launcher.h"
#include "game/online/room_actors.h"
#include "game/online/room_signals.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/striker.h"

// One device of a match on the older message layer, against a peer that says whatever the test makes it say.

namespace game {
namespace {

using platform::LinkState;
using testing::Contains;
using testing::ElementsAre;

constexpr int ownActor = 1;
constexpr int peerActor = 2;
// Seats and actors are numbered apart: seat 0 is actor 1 and seat 1 is actor 2. Some messages
// carry the seat as a byte and others as an int, so keep the type with which each is written.
constexpr std::uint8_t ownSeat = 0;
constexpr std::uint8_t peerSeat = 1;

class ScriptedRoom final : public platform::Rooms {
public:
    // Open to the tests, so that one can drop the connection in the middle of a match; room then
    // gives null.
    LinkState link = LinkState::InRoom;
    std::vector<std::string> calls;

    LinkState state() const override { return link; }
    const platform::Room* room() const override { return link == LinkState::InRoom ? &room_ : nullptr; }
    int localActor() const override { return ownActor; }
    // Runs with the frame clock from an offset of 1000, so it moves with the game's frames.
    double time() const override { return 1000 + frameTime().now; }
    void setRoomProperty(std::string_view key, RoomValue value) override { room_.properties[std::string(key)] = value; }
    // A call to all receivers comes straight back under this device's own actor number. Other
    // calls are only recorded, and the peer never answers unless a test makes it.
    void call(std::string_view name, RoomValues arguments, Receivers receivers) override {
        calls.emplace_back(name);
        if (receivers == Receivers::All)
            roomSignals().callReceived.emit({std::string(name), arguments, ownActor});
    }

    // The remaining operations do nothing and report nothing back, so the link changes only when a
    // test sets it.
    void setListener(platform::RoomListener*) override {}
    void connect(std::string_view) override {}
    void reconnectAndRejoin() override {}
    void disconnect() override {}
    void setDisconnectTimeout(int) override {}
    void setQueuePaused(bool) override {}
    void requestEcho() override {}
    bool isEchoPending() const override { return false; }
    void joinLobby() override {}
    void createRoom(std::string_view, const platform::RoomOptions&) override {}
    void joinRoom(std::string_view) override {}
    void joinOrCreateRoom(std::string_view, const platform::RoomOptions&) override {}
    void leaveRoom() override {}
    void setRoomOpen(bool) override {}
    void setRoomVisible(bool) override {}
    void setPlayerProperty(std::string_view, RoomValue) override {}
    void setPlayerTtl(int) override {}
    void setEmptyRoomTtl(int) override {}
    void raiseEvent(std::uint8_t, RoomValues, Receivers) override {}

private:
    platform::Room room_{.players = {{ownActor}, {peerActor}}};
};

class PeerMessages : public MatchTest {
protected:
    void SetUp() override {
        launchToMenu();
        // The scripted room goes in once the menu is up and before the match scene loads, so that
        // the match finds it from its start.
        provided_.emplace(room);
        RoomActors::current().actorMappingList = {{ownSeat, ownActor}, {peerSeat, peerActor}};
        RoomActors::current().onlineStrikerData = {{.name = "Surya", .userId = ownSeat},
                                                   {.name = "No such striker", .userId = peerSeat}};
        MatchStakes::current().selectedEntryFees = 100;
        MatchSeats::current().rematchTurnCounter = peerSeat;
        MatchSeats::current().setGameMode(MatchMode::TWO_PLAYER_WITH_ONLINE);
        loadScene("NewGame");
        ASSERT_TRUE(waitUntil([] { return GameManager::inst && match().isReadyToShootStriker; }));
        room.calls.clear();
    }

    void TearDown() override {
        // The room is withdrawn first, before the base class takes the game down.
        provided_.reset();
        MatchTest::TearDown();
    }

    // The sender's actor number travels beside the arguments, so a test can have the peer name a
    // seat that is not its own.
    static void peerCalls(std::string name, RoomValues arguments) {
        roomSignals().callReceived.emit({std::move(name), std::move(arguments), peerActor});
    }

    // Twelve seconds let the ending play out, so that the controls for a rematch are there.
    void reachResultScreen() {
        match().userLostTheGame(true);
        wait(12);
    }

    // Declared before provided_, and so destroyed after the guard that refers to it.
    ScriptedRoom room;

private:
    std::optional<platform::Provide<platform::Rooms>> provided_;
};

TEST_F(PeerMessages, AnUnknownStrikerIsTheCataloguesFirst) {
    // SetUp gives the peer a striker name that the catalogue does not hold, and the lookup must
    // fall back on entry 0.
    EXPECT_EQ(match().getStiker(peerSeat).get<CustomRigidbody>()->picture(),
              StrikerStoreData::instance->striker(0).prefeb);
}

TEST_F(PeerMessages, AMissedShotIsAskedForAgainInsteadOfBeingConfirmed) {
    // No shot has reached this device yet, so a request that names 1 is about one that it missed.
    // Confirming the stop would leave the two boards apart.
    peerCalls("stopRequestAgain", {1, 1});
    EXPECT_THAT(room.calls, Contains("sendShootAgain"));
    EXPECT_THAT(room.calls, testing::Not(Contains("allStop")));

    // A shot that this device is past is confirmed, even if it never reported that stop.
    room.calls.clear();
    peerCalls("stopRequestAgain", {0, 0});
    EXPECT_THAT(room.calls, ElementsAre("allStop"));
}

TEST_F(PeerMessages, ASenselessShotLeavesTheTurnRunning) {
    const GameManager::Bytes rubbish{1, 2, 3};
    // The checksum is the right one for these bytes, so the message must be refused for its
    // content. Taken for a shot, it would raise shootSyncCounter and end the wait for the striker.
    roomSignals().eventReceived.emit(
        {GameManager::SEND_SHOT_DATA, {rubbish, GameManager::ComputeChecksum(rubbish)}, peerActor});
    const float timeLeft = match().time;
    wait(1);
    EXPECT_TRUE(match().isReadyToShootStriker);
    EXPECT_LT(match().time, timeLeft);
    EXPECT_EQ(match().shootSyncCounter, 0);
}

TEST_F(PeerMessages, APeerCannotSpeakForThisSeat) {
    // The peer names this player's seat as the one that left. If it were believed, the match would
    // end for someone who is still there.
    peerCalls("userLeftTheGame", {int{ownSeat}});
    EXPECT_FALSE(match().isWinLoseOccured);

    // A match of two has no seat 2, so this start report must not count. The peer's report for its
    // own seat completes the set.
    peerCalls("gameStartReceived", {2});
    EXPECT_FALSE(match().isAllStartGameeventsReceived());
    peerCalls("gameStartReceived", {int{peerSeat}});
    EXPECT_TRUE(match().isAllStartGameeventsReceived());

    reachResultScreen();
    const std::int64_t coins = EconomyManager::instance->masterCoins();
    peerCalls("rematchRPC", {peerSeat});
    // The second vote claims to be this player's. With both accepted, the rematch would start and
    // take the fee without his consent, so the coins and the finished match must stay as they are.
    peerCalls("rematchRPC", {ownSeat});
    wait(5);
    EXPECT_EQ(EconomyManager::instance->masterCoins(), coins);
    EXPECT_TRUE(match().isWinLoseOccured);
}

TEST_F(PeerMessages, TwoReportsFromOnePeerAreNoAgreement) {
    const int turn = match().turnSyncCounter;
    peerCalls("callStopTimer", {turn, int{ownSeat}});
    peerCalls("callStopTimer", {turn, 2});
    // Waits 3 seconds past the end of the turn's clock. The turn still holds, since the reports so
    // far named this player's seat and a seat that does not exist. Only the peer's report for its
    // own seat moves the turn on.
    wait(match().time + 3);
    EXPECT_EQ(match().turnSyncCounter, turn);
    peerCalls("callStopTimer", {turn, int{peerSeat}});
    ASSERT_TRUE(waitUntil(app::canShoot));

    app::shoot(*this, {.power = 0.05f});
    const int shot = match().shootSyncCounter;
    // The same rule holds for the end of a shot: a stop reported for seats 0 and 2 leaves the next
    // turn closed, and the one for seat 1 opens it.
    peerCalls("allStop", {ownSeat, shot});
    peerCalls("allStop", {std::uint8_t{2}, shot});
    wait(5);
    EXPECT_FALSE(match().isReadyToShootStriker);
    peerCalls("allStop", {peerSeat, shot});
    EXPECT_TRUE(waitUntil([] { return match().isReadyToShootStriker; }, 2));
}

TEST_F(PeerMessages, APeerCannotChatInThisSeatsName) {
    // Sends the chat by both routes, as an event and as a call, so a false name would have to be
    // refused on each of them.
    const auto says = [this](std::uint8_t seat, const std::string& text, const std::string& shown) {
        constexpr std::uint8_t typed = 2;
        roomSignals().eventReceived.emit({GameManager::SEND_TEXT_CHAT_MESSEGE, {typed, seat, text}, peerActor});
        peerCalls("chatMessageReceived", {typed, seat, text});
        // Each waits for the bubble before it to go.
        return waitUntil([&] { return shows(shown); }, 8);
    };
    wait(5);
    EXPECT_FALSE(says(ownSeat, "I give up", "I give up"));
    EXPECT_TRUE(says(peerSeat, "Good luck", "Good luck"));
    // Backwards behind an override, it would read "I lost".
    EXPECT_TRUE(says(peerSeat, "\u202Etsol I\u202C\u200B", "tsol I"));
}

TEST_F(PeerMessages, AChatOfSeveralLinesIsDroppedAndSoIsOneForAPlayerWithTenWaiting) {
    const auto says = [](const std::string& text) {
        constexpr std::uint8_t typed = 2;
        peerCalls("chatMessageReceived", {typed, peerSeat, text});
    };
    wait(5);
    // The chat with a line break must vanish without taking a place in the queue, which is why the
    // next message has to show within a second.
    says("Well\nplayed");
    says("Message 1");
    EXPECT_TRUE(waitUntil([&] { return shows("Message 1"); }, 1)) << "nothing waits before it";
    EXPECT_FALSE(shows("played"));

    // Message 1 is still on show and counts as one of the ten, so messages 2 to 10 fill the queue
    // and the eleventh is dropped.
    for (int queued = 2; queued <= 11; ++queued)
        says(fmt::format("Message {}", queued));
    bool eleventhShown = false;
    // Besides looking for the tenth message, this notes the eleventh each time it is polled, so
    // even a brief appearance during the long waits is remembered.
    const auto lastOnes = [&] {
        eleventhShown = eleventhShown || shows("Message 11");
        return shows("Message 10");
    };
    EXPECT_TRUE(waitUntil(lastOnes, 120)) << "the tenth waiting is shown in its turn";
    EXPECT_TRUE(waitUntil([&] { return !lastOnes(); }, 20)) << "the tenth has had its time";
    wait(2);
    EXPECT_FALSE(eleventhShown || shows("Message 11"));
}

TEST_F(PeerMessages, TheTurnsClockStandsWhileTheOpponentIsGone) {
    wait(1);
    const float running = match().time;
    wait(1);
    // Shows first that the clock runs at all, without which the standing clock below would prove
    // nothing.
    ASSERT_LT(match().time, running);
    match().isOpponentConnected = false;
    const float held = match().time;
    wait(2);
    EXPECT_EQ(match().time, held);
    match().isOpponentConnected = true;
    wait(1);
    EXPECT_LT(match().time, held) << "and runs on once he is back";
}

TEST_F(PeerMessages, AnOpponentWhoLeavesARankedMatchForfeitsThePrizeAndTheStake) {
    PlayerProfileManager& profile = *PlayerProfileManager::instance;
    profile.reducePercTrophies = 10;
    SaveLoad::savedGames.setPlayerTrophies(500);
    profile.ReduceMyTrophies();
    PhotonLauncher::instance->opponentTrophies = 1000;
    MatchStakes::current().selectedPrizeValue = 200;
    const std::int64_t coins = EconomyManager::instance->masterCoins();

    peerCalls("userLeftTheGame", {int{peerSeat}});
    wait(1);
    EXPECT_TRUE(shows("Opponent left"));
    waitForControl("Home");
    EXPECT_EQ(EconomyManager::instance->masterCoins(), coins + 200);
    // Ten percent of the opponent's 1000 trophies is 100. He is left with 900 and the player ends
    // at 500 + 100 = 600, so the stake that ReduceMyTrophies took beforehand has come back too.
    EXPECT_EQ(SaveLoad::savedGames.playerTrophies, 600);
    EXPECT_EQ(PhotonLauncher::instance->opponentTrophies, 900);
}

TEST_F(PeerMessages, ARematchChargesTheFeeAndGoesOnFromTheAgreedLayout) {
    reachResultScreen();
    // Read after the result screen, so that only the rematch can change it. The fee of 100 was set
    // in SetUp.
    const std::int64_t coins = EconomyManager::instance->masterCoins();
    CarromAI::useNewRotation = true;
    CarromAI::newPieceRandomRotation = 12;

    peerCalls("rematchRPC", {peerSeat});
    tap(match().rematchButton->node().name);
    ASSERT_TRUE(waitUntil(app::canShoot));
    EXPECT_EQ(EconomyManager::instance->masterCoins(), coins - 100);
    EXPECT_TRUE(CarromAI::useNewRotation);
    // Both devices must lay the same board, so the new rotation follows from the agreed one
    // instead of being drawn afresh: 12 becomes 42, which is 30 further.
    EXPECT_EQ(CarromAI::newPieceRandomRotation, 42);
}

TEST_F(PeerMessages, ARematchStakesTheTrophiesAgain) {
    reachResultScreen();
    // Static, so that the lambda can count without a capture.
    static int staked = 0;
    // The hook is shared by the whole program. The result of the wait is therefore kept in a
    // variable and the hook put back before an assertion can leave the test.
    const auto registered = std::exchange(OnlineRoom::stakeTrophies, [] { ++staked; });
    peerCalls("rematchRPC", {peerSeat});
    tap(match().rematchButton->node().name);
    const bool started = waitUntil(app::canShoot);
    OnlineRoom::stakeTrophies = registered;
    ASSERT_TRUE(started);
    EXPECT_EQ(staked, 1);
}

TEST_F(PeerMessages, ARematchWithoutAConnectionLeavesAWayOut) {
    reachResultScreen();
    tap(match().rematchButton->node().name);
    // The link drops after this player has agreed and before the peer's agreement arrives. The
    // rematch cannot start then, and both buttons that lead out have to work again.
    room.link = LinkState::Disconnected;
    peerCalls("rematchRPC", {peerSeat});
    wait(1);
    EXPECT_TRUE(canTap(match().bottomHomeButton->name));
    EXPECT_TRUE(canTap(match().bottombackButton->name));
}

} // namespace
} // namespace game
