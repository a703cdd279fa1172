/*
 * Pulls samples out of a mixer by hand and measures their peak, sounding length and zero-crossing
 * pitch, so playback is judged by what would be heard. The fixture registers one synthesized beep;
 * tests play sounds at clock times they pass in themselves, then call the fixture's Render to move
 * playback on. The two clocks are separate: the time given to Play serves the minimum interval
 * between plays, and rendering does not advance it.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/Synth.h"
#include "platform/log/Log.h"
#include "support/AudioSignal.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int Rate = 48000;

// With no attack or decay the length is the sustain alone, by default 0.2 s or 9600 samples, which
// the length checks rely on.
std::shared_ptr<const Engine::SoundClip> Beep(float seconds = 0.2f) {
    Engine::SynthTone tone;
    tone.frequency = 600;
    tone.attack = 0;
    tone.sustain = seconds;
    tone.decay = 0;
    return std::make_shared<const Engine::SoundClip>(Engine::Synth::Render({{tone}}, Rate));
}

class MixerTest : public ::testing::Test {
protected:
    MixerTest() {
        mixer.CreateCategory("sfx");
        // The 0.02 is the minimum interval in seconds between plays, and the closing 0 is the
        // random pitch spread in semitones; a spread would upset the exact length checks.
        mixer.AddItem("sfx", {"Beep", 0.02, Engine::LoopMode::None, {{Beep(), {}, 1, 0}}});
    }
    // Successive calls return successive stretches of the same playing sounds; 0.05 s is 2400
    // samples.
    std::vector<float> Render(float seconds) {
        std::vector<float> out(static_cast<std::size_t>(seconds * Rate));
        mixer.Render(out.data(), static_cast<int>(out.size()));
        return out;
    }

    // Declared before the mixer, so it is built first, destroyed last and covers the mixer's whole
    // life.
    Engine::LogCapture log;
    Engine::Mixer mixer{Rate};
};

TEST_F(MixerTest, APlayedSoundIsHeardForItsLengthThenTheVoiceEnds) {
    EXPECT_NE(mixer.Play("Beep", 0, 0), 0);
    const std::vector<float> out = Render(0.3f);
    EXPECT_GT(::Test::Peak(out), 0.5f);
    EXPECT_NEAR(static_cast<float>(::Test::SoundingLength(out)) / Rate, 0.2f, 0.002f);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST_F(MixerTest, SemitonesShiftThePitchAndTheLength) {
    struct Case {
        float semitones;
        float ratio;
    };
    // The ratio is 2^(semitones / 12): 7 semitones play 1.4983 times faster, so the beep lasts
    // about 0.133 s at about 899 Hz.
    for (const Case c : {Case{12, 2.0f}, Case{-12, 0.5f}, Case{7, 1.4983f}}) {
        SCOPED_TRACE(c.semitones);
        // The times come out as 220, -20 and 170, so no play falls within the minimum interval of
        // the one before.
        mixer.Play("Beep", c.semitones, 10.0 * c.semitones + 100);
        const std::vector<float> out = Render(0.5f);
        const std::size_t length = ::Test::SoundingLength(out);
        EXPECT_NEAR(static_cast<float>(length) / Rate, 0.2f / c.ratio, 0.003f);
        EXPECT_NEAR(::Test::ZeroCrossingHertz(out, Rate, 0, length * 9 / 10), 600 * c.ratio, 12);
    }
}

TEST_F(MixerTest, ASecondPlayWithinTheMinimumIntervalIsRefused) {
    mixer.AddItem("sfx", {"Other", 0.02, Engine::LoopMode::None, {{Beep(), {}, 1, 0}}});
    EXPECT_NE(mixer.Play("Beep", 0, 1.0), 0);
    EXPECT_EQ(mixer.Play("Beep", 0, 1.019), 0);
    EXPECT_NE(mixer.Play("Other", 0, 1.019), 0) << "the interval is kept per sound";
    // Counted from the accepted play at 1.0 this is 21 ms; the refused play at 1.019 must not
    // restart the interval.
    EXPECT_NE(mixer.Play("Beep", 0, 1.021), 0);
    EXPECT_NE(mixer.Play("Beep", 0, 0.5), 0) << "a clock that starts again starts afresh";
}

TEST_F(MixerTest, MutingSilencesAtOnceAndRefusesPlaysUntilUnmuted) {
    mixer.Play("Beep", 0, 0);
    // Leaves 0.15 s of the beep unplayed, so silence after unmuting means it was cut and had not
    // simply run out.
    Render(0.05f);
    mixer.SetMuted(true);
    EXPECT_EQ(::Test::Peak(Render(0.05f)), 0.0f);
    EXPECT_EQ(mixer.Play("Beep", 0, 1), 0);
    mixer.SetMuted(false);
    EXPECT_EQ(::Test::Peak(Render(0.05f)), 0.0f) << "the cut sound does not come back";
    EXPECT_NE(mixer.Play("Beep", 0, 2), 0);
    EXPECT_GT(::Test::Peak(Render(0.05f)), 0.5f);
}

TEST_F(MixerTest, RandomPitchStaysWithinItsSpread) {
    mixer.AddItem("sfx", {"Wobbly", 0, Engine::LoopMode::None, {{Beep(), {}, 1, 2}}});
    float low = 1e9f, high = 0;
    for (int i = 0; i < 20; ++i) {
        mixer.Play("Wobbly", 0, i);
        // Half a second outlasts even the longest variation, so one play never runs into the next
        // measurement.
        const float length = static_cast<float>(::Test::SoundingLength(Render(0.5f))) / Rate;
        low = std::min(low, length);
        high = std::max(high, length);
    }
    // Two semitones are a factor of 1.1225, which bounds the length to about 0.178 to 0.225 s.
    EXPECT_GE(low, 0.2f / std::exp2(2.0f / 12) - 0.002f);
    EXPECT_LE(high, 0.2f * std::exp2(2.0f / 12) + 0.002f);
    EXPECT_GT(high - low, 0.01f) << "the pitch does vary";
}

TEST_F(MixerTest, MusicLoopsAndSurvivesMuting) {
    mixer.AddItem("sfx", {"Tune", 0.02, Engine::LoopMode::None, {{Beep(0.1f), {}, 1, 0}}});
    const int music = mixer.PlayMusic("Tune");
    // Stops 0.03 s into the fourth round; the item itself has no loop mode, so the looping comes
    // from PlayMusic.
    Render(0.33f);
    EXPECT_GT(::Test::Peak(Render(0.02f)), 0.5f) << "a 0.1 s tune keeps looping";
    mixer.SetMuted(true);
    EXPECT_EQ(::Test::Peak(Render(0.1f)), 0.0f);
    mixer.SetMuted(false);
    EXPECT_TRUE(mixer.IsPlaying(music));
    EXPECT_GT(::Test::Peak(Render(0.1f)), 0.5f);
    mixer.StopMusic();
    EXPECT_EQ(::Test::Peak(Render(0.1f)), 0.0f);
}

TEST_F(MixerTest, AVariantWithoutAClipRendersItsPatchOnItsFirstPlay) {
    Engine::SynthTone tone;
    tone.sustain = 0.1f;
    tone.decay = 0;
    mixer.AddItem("sfx", {"Patch", 0.02, Engine::LoopMode::None, {{nullptr, {{tone}}, 1, 0}}});
    EXPECT_NE(mixer.Play("Patch", 0, 0), 0);
    const std::vector<float> out = Render(0.2f);
    EXPECT_GT(::Test::Peak(out), 0.5f);
    // The 0.005 s beyond the sustain comes from tone fields left at their defaults.
    EXPECT_NEAR(static_cast<float>(::Test::SoundingLength(out)) / Rate, 0.105f, 0.002f);
}

TEST_F(MixerTest, AnUnknownSoundIsLoggedOnceAndStaysSilent) {
    EXPECT_EQ(mixer.Play("Nope", 0, 0), 0);
    EXPECT_EQ(mixer.Play("Nope", 0, 1), 0);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"audio: no sound is named \"Nope\"; it stays silent"});
    log.Clear();
    Engine::Mixer empty(Rate);
    EXPECT_EQ(empty.Play("Nope", 0, 0), 0);
    EXPECT_TRUE(log.Errors().empty()) << "an empty library has nothing to miss";
}

TEST_F(MixerTest, TheOldestVoiceGivesWayWhenAllAreBusy) {
    mixer.AddItem("sfx", {"Free", 0, Engine::LoopMode::None, {{Beep(), {}, 1, 0}}});
    const int first = mixer.Play("Free", 0, 0);
    // Together with the first play this makes one more than the limit, so exactly one voice has to
    // give way.
    for (int i = 1; i <= Engine::Mixer::MaxVoices; ++i)
        mixer.Play("Free", 0, 0);
    EXPECT_EQ(mixer.ActiveVoices(), Engine::Mixer::MaxVoices);
    EXPECT_FALSE(mixer.IsPlaying(first));
    EXPECT_LE(::Test::Peak(Render(0.01f)), 1.0f);
}

} // namespace
