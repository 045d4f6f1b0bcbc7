/*
 * Checks when one player's microphone is heard by the other. Each process gets a tone for a
 * microphone and a loudspeaker that remembers the loudest sound, so hearing becomes a number to
 * compare. The scripts on both sides run on matching waits: a step on one device has to fall into
 * the time when the other listens.
 */
#include "flows/online/online_test.h"

#include "game/match/match_messages.h"
#include "game/online/photon_launcher.h"
#include "game/online/vivox_voice_manager.h"
#include "platform/voice.h"
#include "support/tone_audio.h"

namespace game {
namespace {

using platform::rooms;
using platform::voice;
using VoiceChat = OnlineTest;

constexpr double clearlyAudible = 4000;

/// Gives the device a microphone that hears a tone, and a loudspeaker. They last until the game closes.
support::ToneAudio& audio() {
    // The order matters: statics go in reverse, so the provision ends before the audio it refers
    // to.
    static support::ToneAudio tone;
    static const platform::Provide<platform::VoiceAudio> provided(tone);
    return tone;
}

double loudness(Device& device) {
    device.wait(1);
    // The second before this lets earlier sound run out. A call takes two seconds in all, which
    // the scripts' timing counts on.
    audio().loudest = 0;
    device.wait(1);
    return audio().loudest;
}

TEST_F(VoiceChat, AToneIsHeardAfterAnAcceptedInvitationAndNotWhenMuted) {
    run(2, [](Device& device) {
        const bool invites = device.number == 0;
        // Puts the audio in place before the match can use it.
        audio();
        device.sitDown(2);
        EXPECT_EQ(loudness(device), 0);

        if (invites) {
            device.tap("Microphone");
            device.look("permission");
            device.tapSoon("Allow");
        } else {
            device.waitForControl("AcceptVoice");
            device.look("invitation");
            device.tap("AcceptVoice");
        }
        device.wait(2);
        EXPECT_EQ(loudness(device) > clearlyAudible, !invites) << "only the inviter has allowed the microphone";
        device.look("talking");

        if (invites) {
            // Counted from here, the inviter is muted from second 3 to 8. The listener measures
            // silence from 4 to 6 and the tone from 9 to 11, then mutes his speaker; the inviter
            // stays until 20 so that there is still something to mute.
            device.wait(3);
            device.tap("Microphone");
            device.wait(5);
            device.tap("Microphone");
            return device.wait(12);
        }
        device.wait(4);
        EXPECT_EQ(loudness(device), 0) << "the inviter has muted the microphone";
        device.wait(3);
        EXPECT_GT(loudness(device), clearlyAudible);
        device.tap("Speaker");
        EXPECT_EQ(loudness(device), 0) << "the listener has muted the speaker";
    });
}

TEST_F(VoiceChat, APeerCannotOpenTheMicrophoneOfAPlayerWhoHasNotAgreed) {
    run(2, [](Device& device) {
        const bool isVictim = device.number == 0;
        audio();
        PhotonLauncher::USE_NEW_MULTIPLAYER = false;
        // With the permission already given, the player's missing consent is what has to keep the
        // microphone shut.
        voice().requestMicrophonePermission([](bool) {}); // as in an earlier match
        device.sitDown(2);

        if (isVictim) {
            // The peer's two attempts take about four seconds, so they come before this login; his
            // last measurement starts at about ten, after it.
            device.wait(8);
            // What the hand-over does for a peer whose card says that it is not muted.
            VivoxVoiceManager::Instance()->Login();
            return device.wait(8);
        }
        VivoxVoiceManager::Instance()->Login();
        rooms().raiseEvent(MatchEventCodes::SEND_VIVOX_CHAT_ENABLE_RESPONSE_PROCESS, {std::uint8_t{1}},
                           Receivers::Others);
        EXPECT_EQ(loudness(device), 0) << "after a Yes to no invitation";
        rooms().raiseEvent(MatchEventCodes::SEND_VIVOX_START_LOGIN_PROCESS, {}, Receivers::Others);
        EXPECT_EQ(loudness(device), 0) << "after a go-ahead without a Yes";
        device.wait(6);
        EXPECT_EQ(loudness(device), 0) << "in the channel";
        // Both are in the channel, so the silence does not come from a missing connection.
        EXPECT_EQ(VivoxVoiceManager::Instance()->_participant_Info_List.size(), 2u);
    });
}

} // namespace
} // namespace game
