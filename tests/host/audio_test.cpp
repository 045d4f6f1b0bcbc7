/*
 * Runs the SDL mixer on the dummy driver with small WAV files written on the spot, and SilentAudio
 * on a simulated clock. In both, play() hands out a playback that the later calls use to pause,
 * stop or query that sound. The mixer test waits in real time for a clip to end, while the silent
 * one moves its clock by hand.
 */
#include "host/common/silent_audio.h"
#include "host/desktop/mixer_audio.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

namespace host {
namespace {

class Sound : public testing::Test {
protected:
    /// A silent mono WAV file.
    void addClip(const std::string& name, std::uint32_t samples) {
        // The last two words each pack two 16-bit header fields, low half first: format 1 with 1
        // channel, then 2 bytes a frame with 16 bits a sample. This needs a little-endian machine,
        // as write() copies the words straight from memory.
        constexpr std::uint32_t rate = 22050, pcmMono = 0x00010001, sixteenBitFrames = 0x00100002;
        std::filesystem::create_directories(assets.path("sounds"));
        std::ofstream file(assets.path("sounds/" + name + ".wav"), std::ios::binary);
        const auto write = [&](std::initializer_list<std::uint32_t> words) {
            file.write(reinterpret_cast<const char*>(words.begin()), std::streamsize(4 * words.size()));
        };
        file << "RIFF";
        // The 36 header bytes after this field plus two bytes a sample: 436 for 200 samples.
        write({36 + 2 * samples});
        file << "WAVEfmt ";
        write({16, pcmMono, rate, 2 * rate, sixteenBitFrames});
        file << "data";
        write({2 * samples});
        file << std::string(2 * samples, '\0');
    }

    std::unique_ptr<MixerAudio> openMixer(const char* driver) {
        // Must be set before open() picks a driver.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        return MixerAudio::open(assets);
    }

    support::TemporaryFolder folder;
    platform::Assets assets{folder.path()};
};

bool ends(platform::Audio& audio, platform::Audio::Playback playback) {
    // Gives up after 2000 waits of 5 ms, about ten seconds, so a stuck playback fails the test
    // instead of hanging it.
    for (int tries = 0; tries < 2000 && audio.isPlaying(playback); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return !audio.isPlaying(playback);
}

TEST_F(Sound, AFinishedPlaybackCannotTouchTheOneThatTookItsChannel) {
    addClip("click", 200);
    const auto audio = openMixer("dummy");
    ASSERT_TRUE(audio);
    EXPECT_FALSE(audio->exists("clack"));
    EXPECT_EQ(audio->play("clack", 1, 1, false), 0u);

    const auto once = audio->play("click", 1, 1.5f, false);
    ASSERT_NE(once, 0u);
    ASSERT_TRUE(ends(*audio, once));
    const auto looping = audio->play("click", 1, 0.5f, true);
    audio->stop(once);
    EXPECT_TRUE(audio->isPlaying(looping));

    audio->setPaused(looping, true);
    audio->setSuspended(true);
    audio->setSuspended(false);
    // Resuming everything must not wake a sound that was paused by itself.
    EXPECT_FALSE(audio->isPlaying(looping));
    audio->setPaused(looping, false);
    EXPECT_TRUE(audio->isPlaying(looping));
}

TEST_F(Sound, NoDeviceIsNoError) {
    EXPECT_FALSE(openMixer("none-such"));
}

TEST_F(Sound, SilenceReportsWhatWouldBeHeardAndEndsOnTheClock) {
    platform::SimulatedClock clock;
    SilentAudio audio(assets, clock);
    std::vector<std::string> heard;
    audio.onHeard = [&](const std::string& clip) { heard.push_back(clip); };

    audio.play("muted", 0, 1, false);
    const auto music = audio.play("music", 0, 1, true);
    const auto click = audio.play("click", 1, 1, false);
    audio.setVolume(music, 0.5f);
    audio.setVolume(music, 1);
    // Playing at volume 0 reports nothing. The music is reported when its volume first rises from
    // 0, which is after the click, and not again at the next change.
    EXPECT_THAT(heard, testing::ElementsAre("click", "music"));

    clock.advance(SilentAudio::clipSeconds + 0.1);
    EXPECT_TRUE(audio.isPlaying(music));
    EXPECT_FALSE(audio.isPlaying(click));
}

} // namespace
} // namespace host
