#include "flows/online/online_test.h"

#include "support/tone_audio.h"

namespace game {
namespace {

using VoiceChat = OnlineTest;

constexpr double clearlyAudible = 4000;

void tapWhenThere(Device& device, std::string_view control) {
    device.waitForControl(control);
    device.wait(0.5f);
    device.tap(control);
}

TEST_F(VoiceChat, AToneIsHeardAfterAnAcceptedInvitationAndNotWhenMuted) {
    run(2, [](Device& device) {
        const bool invites = device.number == 0;
        // The voice service holds on to it until the game closes.
        static support::ToneAudio audio;
        static const platform::Provide<platform::VoiceAudio> provided(audio);
        const auto loudness = [&] {
            device.wait(1);
            audio.loudest = 0;
            device.wait(1);
            return audio.loudest;
        };

        device.becomeVeteran();
        device.search(2);
        device.enterMatch();
        device.wait(6);
        EXPECT_EQ(loudness(), 0);

        if (invites) {
            device.tap("Microphone");
            tapWhenThere(device, "Allow");
        } else {
            tapWhenThere(device, "AcceptVoice");
        }
        device.wait(2);
        EXPECT_EQ(loudness() > clearlyAudible, !invites) << "only the inviter has allowed the microphone";

        if (invites) {
            device.wait(3);
            device.tap("Microphone");
            device.wait(5);
            device.tap("Microphone");
            return device.wait(12);
        }
        device.wait(4);
        EXPECT_EQ(loudness(), 0) << "the inviter has muted the microphone";
        device.wait(3);
        EXPECT_GT(loudness(), clearlyAudible);
        device.tap("Speaker");
        EXPECT_EQ(loudness(), 0) << "the listener has muted the speaker";
    });
}

} // namespace
} // namespace game
