/*
 * Renders small tone patches and checks the samples for pitch, length, level and repeatability.
 * SineTone supplies a tone with a 0.41 s envelope, which the tests adjust before rendering. Pitch
 * is measured over windows inside the sounding part, clear of the delay and of note changes.
 */
#include "platform/audio/Synth.h"

#include "support/AudioSignal.h"

#include <gtest/gtest.h>

namespace {

constexpr int Rate = 48000;

Engine::SynthTone SineTone(float hertz) {
    Engine::SynthTone tone;
    tone.frequency = hertz;
    tone.attack = 0.01f;
    tone.sustain = 0.3f;
    tone.decay = 0.1f;
    return tone;
}

TEST(SynthTest, ATonePlaysAtItsFrequencyForItsEnvelopeAndDelay) {
    Engine::SynthTone tone = SineTone(440);
    tone.delay = 0.1f;
    const Engine::SoundClip clip = Engine::Synth::Render({{tone}}, Rate);
    // Delay, attack, sustain and decay add up: 0.1 + 0.01 + 0.3 + 0.1 = 0.51 s.
    EXPECT_NEAR(clip.Seconds(), 0.51f, 1e-3f);
    EXPECT_GT(::Test::Peak(clip.samples), 0.9f);
    const std::vector<float> before(clip.samples.begin(), clip.samples.begin() + Rate / 10);
    EXPECT_EQ(::Test::Peak(before), 0.0f) << "nothing sounds before the delay";
    EXPECT_NEAR(::Test::ZeroCrossingHertz(clip.samples, Rate, Rate / 5, Rate * 2 / 5), 440, 5);
}

TEST(SynthTest, NotesStepThePitchBySemitones) {
    Engine::SynthTone tone = SineTone(440);
    tone.notes = {0, 12};
    tone.noteLength = 0.2f;
    const Engine::SoundClip clip = Engine::Synth::Render({{tone}}, Rate);
    EXPECT_NEAR(::Test::ZeroCrossingHertz(clip.samples, Rate, Rate / 20, Rate / 6), 440, 8);
    // The second note starts at 0.2 s, so the window from 0.21 to 0.3 s hears it alone, 12
    // semitones up at twice 440 Hz.
    EXPECT_NEAR(::Test::ZeroCrossingHertz(clip.samples, Rate, Rate * 21 / 100, Rate * 3 / 10), 880,
                15);
}

TEST(SynthTest, TheSamePatchGivesTheSameSamplesAndStaysInRange) {
    Engine::SynthTone loud = SineTone(200);
    loud.wave = Engine::Waveform::Noise;
    // Loud enough to leave the range of -1 to 1 unless the render limits it.
    loud.volume = 3;
    loud.grainRate = 300;
    loud.grainDepth = 1;
    const Engine::SynthPatch patch{{loud, SineTone(300)}, 1};
    const Engine::SoundClip a = Engine::Synth::Render(patch, Rate);
    EXPECT_EQ(a.samples, Engine::Synth::Render(patch, Rate).samples);
    EXPECT_LE(::Test::Peak(a.samples), 1.0f);
}

TEST(SynthTest, AnEmptyPatchIsAnEmptyClip) {
    EXPECT_TRUE(Engine::Synth::Render({}, Rate).samples.empty());
}

} // namespace
