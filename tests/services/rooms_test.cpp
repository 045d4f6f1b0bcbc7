/*
 * Tests rooms and voice from the client's side, against a network in memory and against a real
 * host over UDP. A Device joins a room client and a voice client on one link and writes what they
 * report into a log, which the tests compare line by line. In the RoomService tests time moves
 * only in `run`, which steps the simulated clock and polls the network and then the devices; a
 * request therefore shows its effect after a run. The RoomServerOverUdp tests use the system clock
 * instead, and poll until a condition holds or a time limit passes.
 */
#include "services/realtime/faulty_link.h"
#include "services/realtime/local_network.h"
#include "services/realtime/realtime_host.h"
#include "services/rooms/room_client.h"
#include "services/voice/voice_client.h"
#include "support/silent_crowd.h"
#include "support/tone_audio.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <list>

namespace {

using namespace platform;
using namespace services;
using testing::ElementsAre;
using testing::IsEmpty;

// What both the server and the honest clients are given; a Device made with another key plays the
// stranger.
constexpr const char* key = "the key";

/// A client that writes down what it is told.
struct Device : RoomListener, VoiceListener {
    // Both clients talk over the same faulty link, so a cut or a delay hits rooms and voice alike.
    // The clients keep `this` as their listener, so a Device must stay where it was built.
    Device(Link& wire, const Clock& clock, const std::string& itsKey = key)
        : link(wire, clock), rooms(link, clock, itsKey), voice(link, clock, itsKey) {
        rooms.setListener(this);
        voice.setListener(this);
    }

    void onConnectedToMaster() override { note("master"); }
    void onDisconnected(DisconnectCause cause) override { note("disconnected {}", int(cause)); }
    void onRoomListUpdate(const std::vector<RoomListing>& list) override {
        for (const RoomListing& room : list)
            note("list {} {} {}", room.name, room.playerCount, room.properties.size());
    }
    void onJoinRoomFailed(JoinError error) override { note("refused {}", int(error)); }
    void onJoinedRoom() override { note("joined as {}", rooms.localActor()); }
    void onLeftRoom() override { note("left"); }
    void onPlayerEnteredRoom(const RoomPlayer& player) override { note("enter {}", player.actorNumber); }
    // The second value tells whether the seat is kept: "gone 2 true" is a player who may come
    // back, "gone 2 false" one who has left for good.
    void onPlayerLeftRoom(const RoomPlayer& player) override {
        note("gone {} {}", player.actorNumber, player.inactive);
    }
    // Keeps the content of the latest event only; a test that compares it must know which event
    // came last.
    void onEvent(const RoomEvent& event) override {
        note("event {} from {}", event.code, event.sender);
        content = event.content;
    }
    void onRemoteCall(const RemoteCall& call) override { note("{} from {}", call.name, call.sender); }
    void onLoginStateChanged(VoiceLoginState state) override { note("voice {}", int(state)); }
    void onSpeechChanged(const VoiceParticipant& who) override { note("speaks {}", who.speechDetected); }

    template <class... Args>
    void note(fmt::format_string<Args...> format, Args&&... args) {
        log.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
    // Hands over the log and empties it, so each expectation covers just what happened since the
    // last call. Calling it for its effect alone discards lines a test doesn't care about.
    std::vector<std::string> heard() { return std::exchange(log, {}); }

    FaultyLink link;
    RoomClient rooms;
    VoiceClient voice;
    std::vector<std::string> log;
    RoomValues content;
    // Null for a device without sound; otherwise it belongs to the test and must outlive the runs
    // that use it.
    VoiceAudio* audio = nullptr;
};

// Provides the server and any number of devices in one process, all on one simulated clock, so
// that seconds of waiting cost no real time.
class RoomService : public testing::Test {
protected:
    void run(double seconds = 0.1) {
        // Frames are 0.02 seconds, 50 to the second: the default 0.1 gives 5 frames, and run(0.02)
        // a single one.
        for (int frame = 0; frame < seconds * 50; ++frame) {
            clock.advance(0.02);
            network.poll();
            for (Device& device : devices) {
                // Lives for one turn of the loop, so each device polls with its own audio and none
                // leaks into the next device's turn.
                std::optional<Provide<VoiceAudio>> audio;
                if (device.audio)
                    audio.emplace(*device.audio);
                device.rooms.poll();
                device.voice.poll();
            }
        }
    }

    Device& connected(const char* version = "1") {
        Device& device = devices.emplace_back(network.addLink(), clock);
        // Short enough that the cut of 5 in the dropped player's test ends the connection within
        // its run.
        device.rooms.setDisconnectTimeout(3000);
        device.rooms.connect(version);
        run();
        // Drops the "master" line, so that a test starts with an empty log.
        device.heard();
        return device;
    }

    // The first device asks first, so it is actor 1 and the second actor 2; tests rely on these
    // numbers. Both logs are empty on return.
    std::pair<Device&, Device&> twoInRoom(RoomOptions options = {}) {
        Device& first = connected();
        Device& second = connected();
        first.rooms.joinOrCreateRoom("table", options);
        second.rooms.joinOrCreateRoom("table", options);
        run();
        EXPECT_THAT(first.heard(), ElementsAre("joined as 1", "enter 2"));
        EXPECT_THAT(second.heard(), ElementsAre("joined as 2"));
        return {first, second};
    }

    SimulatedClock clock;
    LocalNetwork network{clock, key};
    // A list keeps its elements in place as it grows, which the references handed out by
    // `connected` and the listeners in each Device depend on. Declared last, so the devices go
    // before the network whose links they use.
    std::list<Device> devices;
};

// Rooms answer a wrong key with a disconnect, while voice goes to state 2 and back to 0; a good
// login goes from 2 to 1, as the tone test shows. The stranger doesn't learn the shared time
// either.
TEST_F(RoomService, OnlyTheKeyAdmits) {
    Device& stranger = devices.emplace_back(network.addLink(), clock, "a guess");
    stranger.rooms.connect("1");
    stranger.voice.login("");
    run();
    EXPECT_THAT(stranger.heard(),
                ElementsAre(fmt::format("disconnected {}", int(DisconnectCause::Refused)), "voice 2", "voice 0"));
    EXPECT_EQ(stranger.rooms.time(), 0);
}

TEST_F(RoomService, TheLobbyGetsAFullListAndThenChanges) {
    Device& host = connected();
    host.rooms.createRoom("a", {.properties = {{"shown", 1}, {"private", 2}}, .listedProperties = {"shown"}});
    // Neither this room nor the next may reach the watcher: one is not visible, the other was made
    // by a client of version "2".
    connected().rooms.createRoom("hidden", {.visible = false});
    connected("2").rooms.createRoom("other version", {});
    Device& watcher = connected();
    watcher.rooms.joinLobby();
    run();
    // One player and one property: of the two that the room has, just "shown" is listed.
    EXPECT_THAT(watcher.heard(), ElementsAre("list a 1 1"));

    host.heard();
    host.rooms.leaveRoom();
    run();
    EXPECT_THAT(host.heard(), ElementsAre("left", "master"));
    // The change alone is sent: room "a" with 0 players, which tells the lobby that it is gone.
    EXPECT_THAT(watcher.heard(), ElementsAre("list a 0 0"));
}

TEST_F(RoomService, MessagesKeepTheirTypesAndNameTheirTrueSender) {
    auto [first, second] = twoInRoom();
    // The number 7 in five types, then a flag, a text beyond ASCII, bytes, a vector and a nested
    // list that holds an empty value.
    const RoomValues sent{std::uint8_t{7},
                          7,
                          std::int64_t{7},
                          7.0f,
                          7.0,
                          true,
                          "७",
                          std::vector<std::uint8_t>{0, 255},
                          glm::vec3(1, 2, 3),
                          RoomValue(RoomValues{1, RoomValue()})};
    second.rooms.raiseEvent(5, sent, Receivers::All);
    second.rooms.raiseEvent(6, sent, Receivers::Others);
    second.rooms.call("hello", {}, Receivers::All);
    // Nothing has run yet: a call to All reaches its own sender at once, whereas event 5 comes
    // back to it after the next run.
    EXPECT_THAT(second.heard(), ElementsAre("hello from 2"));

    // A paused client stays connected through 5 seconds and holds back what arrives, then delivers
    // it in the order sent.
    first.rooms.setQueuePaused(true);
    run(5);
    EXPECT_THAT(first.heard(), IsEmpty());
    first.rooms.setQueuePaused(false);
    run();
    EXPECT_THAT(first.heard(), ElementsAre("event 5 from 2", "event 6 from 2", "hello from 2"));
    EXPECT_THAT(second.heard(), ElementsAre("event 5 from 2"));
    // Event 6 was the last to arrive, so this compares its content.
    EXPECT_EQ(first.content, sent);
}

// Both write before anything runs, so neither knows of the other's value. Which one wins is left
// open; the two copies must agree.
TEST_F(RoomService, CrossingWritesOfAPropertyEndTheSameEverywhere) {
    auto [first, second] = twoInRoom();
    first.rooms.setRoomProperty("winner", 1);
    second.rooms.setRoomProperty("winner", 2);
    run();
    EXPECT_EQ(first.rooms.room()->properties, second.rooms.room()->properties);
}

// A lost connection leaves the seat inactive until the player's time to live is over. Until then
// its owner can rejoin, even though the room is closed to others.
TEST_F(RoomService, ADroppedPlayerKeepsItsSeatAndNobodyElseGetsIt) {
    auto [first, second] = twoInRoom();
    // Set by the first player but valid for the second as well: 20 seconds, which the run of 21
    // below exceeds.
    first.rooms.setPlayerTtl(20'000);
    first.rooms.setRoomOpen(false);
    second.rooms.setPlayerProperty("ready", true);
    run();
    second.link.cut(5);
    first.rooms.raiseEvent(1, {}, Receivers::Others);
    run(5);
    EXPECT_THAT(first.heard(), ElementsAre("gone 2 true"));
    EXPECT_THAT(second.heard(), ElementsAre("left", "disconnected 1"));

    Link& wire = network.addLink();
    // Holds the right key but speaks the protocol directly, so it can ask for things RoomClient
    // might not. Had its Rejoin or Join been granted, the first player would have heard "enter".
    ClientSession thief(wire, Channel::Rooms, clock, key);
    thief.open();
    thief.send(RoomRequest::Identify, {"1"});
    thief.send(RoomRequest::Rejoin, {"table", ""});
    thief.send(RoomRequest::Join, {"table"});
    run();
    EXPECT_THAT(first.heard(), IsEmpty());

    second.rooms.reconnectAndRejoin();
    run();
    // The same actor number as before, and the property set before the cut is still there.
    EXPECT_THAT(second.heard(), ElementsAre("joined as 2"));
    EXPECT_THAT(first.heard(), ElementsAre("enter 2"));
    EXPECT_TRUE(second.rooms.findPlayer(2)->properties.contains("ready"));

    second.rooms.disconnect();
    // One second past the 20 that the seat is kept, so this time the return is refused and the
    // first player is alone.
    run(21);
    second.heard();
    second.rooms.reconnectAndRejoin();
    run();
    EXPECT_THAT(second.heard(), ElementsAre("refused 32748"));
    EXPECT_EQ(first.rooms.players().size(), 1u);
}

TEST_F(RoomService, AnEmptyRoomLivesOnlyAsLongAsItWasAskedTo) {
    Device& device = connected();
    // The seat lasts 60 seconds, longer than both absences, so the room's own 10 seconds decide
    // the outcome.
    device.rooms.createRoom("", {.playerTtlMs = 60'000, .emptyRoomTtlMs = 10'000});
    // After 9 seconds the room still stands and the player is actor 1 again. That return also ends
    // the first absence, so the 11 seconds are counted afresh and outlast the room.
    for (auto [secondsAway, answer] : {std::pair{9, "joined as 1"}, {11, "refused 32758"}}) {
        run();
        device.rooms.disconnect();
        run(secondsAway);
        device.heard();
        device.rooms.reconnectAndRejoin();
        run();
        EXPECT_THAT(device.heard(), ElementsAre(answer));
    }
}

TEST_F(RoomService, AFullRoomRefusesAndActorNumbersAreNeverReused) {
    auto [first, second] = twoInRoom();
    Device& third = connected();
    third.rooms.joinRoom("table");
    run();
    second.rooms.leaveRoom();
    run();
    third.rooms.joinRoom("table");
    run();
    // The seat that the second player gave up is free again, but its number is not: the newcomer
    // becomes 3, not 2.
    EXPECT_THAT(third.heard(), ElementsAre("refused 32765", "joined as 3"));
}

TEST_F(RoomService, TheSharedClockSurvivesDelay) {
    Device& near = connected();
    // Not made with `connected`, since the delay has to be in place before the first message goes
    // out.
    Device& far = devices.emplace_back(network.addLink(), clock);
    far.link.setDelay(0.2, 0.05);
    far.rooms.connect("1");
    run(5);
    // The tolerance is a fifth of the link's delay of 0.2, so a client that took the server's time
    // as it arrived would fail.
    EXPECT_NEAR(near.rooms.time(), far.rooms.time(), 0.04);
}

TEST_F(RoomService, AFlooderIsDroppedAndFuzzedRequestsHarmNobody) {
    auto [first, second] = twoInRoom();
    // All sent without a run in between, so that they reach the server as one burst. It ends with
    // the sender out of the room, with no seat kept.
    for (int count = 0; count < 2000; ++count)
        second.rooms.raiseEvent(1, {}, Receivers::Others);
    run(1);
    EXPECT_EQ(first.heard().back(), "gone 2 false");

    // A fixed seed gives the same packets on each run of the test, so a failure can be repeated.
    Random random(1);
    Link& wire = network.addLink();
    const RoomValues samples{"table", "", 0, -1, 1 << 30, true, pack(RoomOptions{}), RoomValue(RoomValues{1, 2})};
    for (std::uint32_t session = 1; session < 400; ++session) {
        // Opens the session with the right key; without it the requests that follow would be
        // turned away before their fields were read.
        wire.send(encode({Channel::Rooms, 0, session, 0, {key, 1000, 0.0}}));
        for (std::uint32_t sequence = 1; sequence < 30; ++sequence) {
            // The upper bound of range is exclusive, as the index into samples below needs: 0 to 3
            // fields, picked from values of mixed types, whatever the operation expects.
            RoomValues fields(random.range(0, 4));
            for (RoomValue& field : fields)
                field = samples[random.range(0, int(samples.size()))];
            const auto operation = std::uint8_t(firstServiceOperation + random.range(0, 18));
            std::string packet = encode({Channel::Rooms, operation, session, sequence, fields});
            // About one packet in 30 also gets a random byte, which can break the encoding itself
            // and not just the meaning.
            if (random.range(0, 30) == 0)
                packet[random.range(0, int(packet.size()))] = char(random.bits());
            wire.send(packet);
        }
        run(0.02);
    }
    EXPECT_TRUE(first.rooms.inRoom());
}

TEST_F(RoomService, AToneReachesOnlyTheRoomsOtherPlayerAndNotWhenMuted) {
    // Static because the fixture's devices keep pointers to these and outlive the test's body.
    static support::ToneAudio speakerAudio, listenerAudio, outsiderAudio;
    // With the speaker's the only microphone, any sound that arrives must be its tone.
    listenerAudio.hasMicrophone = outsiderAudio.hasMicrophone = false;
    auto [speaker, listener] = twoInRoom();
    Device& outsider = connected();
    speaker.audio = &speakerAudio;
    listener.audio = &listenerAudio;
    outsider.audio = &outsiderAudio;
    // The outsider asks for the same voice channel though it is not in the room "table", and must
    // still hear nothing.
    for (Device& device : devices) {
        device.voice.requestMicrophonePermission([](bool) {});
        device.voice.login("");
        device.voice.joinChannel("table");
    }
    run(1);
    EXPECT_GT(listenerAudio.loudest, 4000);
    EXPECT_EQ(speakerAudio.loudest + outsiderAudio.loudest, 0);

    speaker.voice.setMicrophoneMuted(true);
    // Lets sound already on its way play out. Then the peak is cleared, and a further second must
    // stay silent.
    run(1);
    listenerAudio.loudest = 0;
    run(1);
    EXPECT_EQ(listenerAudio.loudest, 0);
    EXPECT_THAT(listener.heard(), ElementsAre("voice 2", "voice 1", "speaks true", "speaks false"));
}

TEST(RoomServerOverUdp, RelaysAfterGarbagePackets) {
    const SystemClock clock;
    // Port 0 lets the system choose a free one, which is why the clients ask the host for its
    // port.
    const RealtimeHost host("127.0.0.1", 0, clock, key);

    Random random(2);
    // Three bytes in four are 0, 1 or 2, so that the noise often looks like small numbers, and the
    // rest are arbitrary. Lengths run from 1 to 599.
    const auto noise = [&] {
        std::string bytes(random.range(1, 600), 0);
        for (char& byte : bytes)
            byte = char(random.range(0, 4) == 0 ? random.bits() : random.range(0, 3));
        return bytes;
    };
    const int udp = socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in server{AF_INET, htons(host.port()), {htonl(INADDR_LOOPBACK)}, {}};
    EnetLink vandal("127.0.0.1", host.port());
    // Garbage on two levels: bare datagrams that are not ENet at all, and noise sent through a
    // proper ENet link, meant for the code behind it.
    for (int count = 0; count < 500; ++count) {
        const std::string bytes = noise();
        sendto(udp, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&server), sizeof server);
        vandal.send(noise());
    }
    close(udp);

    EnetLink firstWire("127.0.0.1", host.port()), secondWire("127.0.0.1", host.port());
    Device first(firstWire, clock), second(secondWire, clock);
    // Gives up after 20 real seconds and then returns false, so a server that has stopped
    // answering fails the test and doesn't hang it.
    const auto pollUntil = [&](const auto& done) {
        for (const double start = clock.monotonicSeconds(); !done() && clock.monotonicSeconds() < start + 20;
             usleep(500)) {
            first.rooms.poll();
            second.rooms.poll();
            vandal.receive(Channel::Rooms);
        }
        return done();
    };
    for (Device* device : {&first, &second}) {
        device->rooms.connect("1");
        ASSERT_TRUE(pollUntil([&] { return device->rooms.state() == LinkState::Connected; }));
        device->rooms.joinOrCreateRoom("table", {});
        ASSERT_TRUE(pollUntil([&] { return device->rooms.inRoom(); }));
    }
    // Far more than ENet puts into one packet, so the message has to be split and put together
    // again. The second device's content starts empty and cannot match too early.
    const RoomValues large{std::vector<std::uint8_t>(60'000, 7)};
    first.rooms.raiseEvent(1, large, Receivers::Others);
    EXPECT_TRUE(pollUntil([&] { return second.content == large; }));
}

// Fills the host with peers that connect and say nothing, then expects a real client to get in
// once they are dropped.
TEST(RoomServerOverUdp, SilentPeersLoseTheirSlotsAndOneAddressHoldsFew) {
    const SystemClock clock;
    const RealtimeHost host("127.0.0.1", 0, clock, key);
    const auto serveFor = [&](double seconds, const std::function<bool()>& done) {
        for (const double start = clock.monotonicSeconds(); !done() && clock.monotonicSeconds() < start + seconds;)
            usleep(1000);
        return done();
    };

    // Has to equal the number of peers the host takes: with more room than this, the device would
    // get in without waiting for a silent peer to go.
    constexpr int slots = 1024;
    constexpr int perAddress = EnetListener::defaultPeersPerAddress;
    support::SilentCrowd greedy(host.port(), 2, 1, 4 * perAddress);
    // The condition is not meant to come true: it uses up the whole second, so that the peers
    // beyond the limit get their chance before the count is checked.
    serveFor(1, [&] { return greedy.serve() < 0; });
    EXPECT_EQ(greedy.serve(), perAddress);

    // Together they take every slot that is left.
    support::SilentCrowd crowd(host.port(), 3, slots / perAddress - 1, perAddress);
    ASSERT_TRUE(serveFor(10, [&] { return greedy.serve() + crowd.serve() == slots; }));

    EnetLink wire("127.0.0.1", host.port());
    Device device(wire, clock);
    device.rooms.connect("1");
    // While the host is full an attempt can end in Disconnected, so it is started anew. The silent
    // peers are served meanwhile, so that they are still there until the host drops them.
    const auto connected = [&] {
        greedy.serve();
        crowd.serve();
        device.rooms.poll();
        if (device.rooms.state() == LinkState::Disconnected)
            device.rooms.connect("1");
        return device.rooms.state() == LinkState::Connected;
    };
    // Waits for the time the listener grants a peer to say hello, and 10 seconds more for the
    // slots to come free and the device to connect.
    ASSERT_TRUE(serveFor(EnetListener::helloSeconds + 10, connected));
    device.rooms.joinOrCreateRoom("table", {});
    EXPECT_TRUE(serveFor(5, [&] {
        device.rooms.poll();
        return device.rooms.inRoom();
    }));
    EXPECT_TRUE(serveFor(5, [&] { return greedy.serve() + crowd.serve() == 0; })) << "every silent peer was dropped";
}

} // namespace
