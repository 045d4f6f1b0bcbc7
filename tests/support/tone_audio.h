/*
 * Feeds a generated sine into the voice code and measures how strong that tone is in what comes
 * back, keeping the highest amplitude so far in loudest.
 */
#pragma once

#include "platform/voice.h"

#include <algorithm>
#include <cmath>

namespace support {

/// A microphone that hears a steady tone, and a speaker that measures how much of that tone it plays.
struct ToneAudio : platform::VoiceAudio {
    static constexpr double step = 2 * M_PI * 400 / sampleRate;

    bool openMicrophone() override { return hasMicrophone; }
    void closeMicrophone() override {}
    bool record(std::span<std::int16_t> samples) override {
        // Calls alternate between true and false, starting with true, so a loop that records until
        // it gets false comes to an end.
        if ((gave = !gave) == false)
            return false;
        for (std::size_t index = 0; index < samples.size(); ++index)
            samples[index] = std::int16_t(8000 * std::sin(step * double(index)));
        return true;
    }
    void play(std::span<const std::int16_t> samples) override {
        double sine = 0, cosine = 0;
        for (std::size_t index = 0; index < samples.size(); ++index) {
            sine += samples[index] * std::sin(step * double(index));
            cosine += samples[index] * std::cos(step * double(index));
        }
        // Combining sine and cosine makes the result independent of phase: a tone of amplitude
        // 8000 over whole periods gives about 8000.
        loudest = std::max(loudest, 2 * std::hypot(sine, cosine) / double(samples.size()));
    }

    bool hasMicrophone = true;
    bool gave = false;
    double loudest = 0;
};

} // namespace support
