#include "platform/audio/Audio.h"
#include "platform/audio/Synth.h"
#include "platform/headless/FrameLoop.h"
#include "support/AudioSignal.h"
#include "support/EngineTest.h"

#include <memory>

namespace {

class AudioCaptureTest : public Test::EngineTest {};

// Without a device the headless loop mixes the game's sound into the capture, frame by frame.
TEST_F(AudioCaptureTest, TheHeadlessLoopMixesWhatTheGamePlaysIntoTheCapture) {
    Engine::SynthTone tone;
    tone.sustain = 0.05f;
    tone.decay = 0;
    Engine::Mixer& library = Engine::Audio::Library();
    library.CreateCategory("test");
    library.AddItem("test", {"CaptureBeep",
                             0.02,
                             Engine::LoopMode::None,
                             {{nullptr, Engine::SynthPatch{{tone}, 1}, 1, 0}}});
    Engine::Audio::SetMuted(true); // muting ends whatever earlier tests left sounding
    Engine::Audio::SetMuted(false);
    auto lastFrames = [] {
        const std::vector<float>& all = Engine::Audio::Captured();
        return std::vector<float>(all.end() - 4800, all.end()); // six frames at 48 kHz
    };
    Engine::FrameLoop::Run(runtime, 6, true, {});
    EXPECT_EQ(::Test::Peak(lastFrames()), 0.0f) << "nothing played yet";
    EXPECT_NE(Engine::Audio::Play("CaptureBeep"), 0);
    Engine::FrameLoop::Run(runtime, 6, true, {});
    EXPECT_GT(::Test::Peak(lastFrames()), 0.5f);
    EXPECT_LE(Engine::Audio::Captured().size(),
              static_cast<std::size_t>(2 * Engine::Audio::CaptureSeconds * library.SampleRate()));
}

} // namespace
