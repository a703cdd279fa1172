#include "platform/app/GameWindow.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Application.h"
#include "presentation/AudioSfxGroup.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

constexpr int Rate = 48000;

// One stretch of sound between silences of at least `gap` seconds, in seconds.
struct Heard {
    float start = 0, length = 0, peak = 0;
};

std::vector<Heard> SplitAtSilences(const std::vector<float>& mono, float gap) {
    std::vector<Heard> heard;
    const auto gapSamples = static_cast<std::size_t>(gap * Rate);
    std::size_t quiet = gapSamples, last = 0;
    for (std::size_t i = 0; i < mono.size(); ++i) {
        const float level = std::abs(mono[i]);
        if (level < 1e-3f) {
            ++quiet;
            continue;
        }
        if (quiet >= gapSamples) heard.push_back({static_cast<float>(i) / Rate, 0, 0});
        quiet = 0;
        last = i;
        heard.back().length = static_cast<float>(last) / Rate - heard.back().start;
        heard.back().peak = std::max(heard.back().peak, level);
    }
    return heard;
}

// The game scene in a real window whose sound goes to SDL's disk driver: a file of the
// device's raw stereo samples (32-bit floats at 48 kHz), written at the pace a sound card
// would take them. BOXWRIGHT_AUDIO_RECORDING names a file to keep it in, for listening.
class AudioWindowTest : public Test::EngineTest {
protected:
    AudioWindowTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", Recording().c_str(), 1);
        Engine::Application::Reset();
        runtime.Scenes().LoadScene("Main");
    }
    ~AudioWindowTest() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
    std::string Recording() const {
        const char* kept = std::getenv("BOXWRIGHT_AUDIO_RECORDING");
        return kept && *kept ? kept : (folder.Path() / "device.raw").string();
    }
    std::vector<float> RecordedMono() const {
        std::ifstream in(Recording(), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        std::vector<float> mono(bytes.size() / (2 * sizeof(float)));
        for (std::size_t i = 0; i < mono.size(); ++i)
            std::memcpy(&mono[i], bytes.data() + i * 2 * sizeof(float), sizeof(float));
        return mono;
    }

    Testing::TempFolder folder;
};

TEST_F(AudioWindowTest, EverySoundOfTheGameComesOutOfTheDeviceForItsLength) {
    const auto* group = assets.Get<Zarel::AudioSfxGroup>("data/audio/Sfx");
    ASSERT_NE(group, nullptr);
    std::vector<float> expected;
    {
        Engine::LaunchOptions options;
        options.fast = true;
        Engine::GameWindow window(options);
        if (!window.Open()) GTEST_SKIP() << "no display for the window";
        if (!Engine::Audio::DeviceOpen()) GTEST_SKIP() << "SDL has no disk audio driver";
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(window.RunFrame());
        SDL_Delay(300);
        for (const Engine::Ref<Zarel::AudioSfx>& sfx : group->SoundFxs()) {
            const float seconds = sfx->Clips().front().clip.Seconds();
            ASSERT_NE(sfx->Play(), 0) << sfx->Name();
            expected.push_back(seconds);
            ASSERT_TRUE(window.RunFrame());
            SDL_Delay(static_cast<Uint32>(seconds * 1000) + 400);
        }
    }
    const std::vector<Heard> heard = SplitAtSilences(RecordedMono(), 0.25f);
    ASSERT_EQ(heard.size(), expected.size()) << "one stretch of sound per sound played";
    for (std::size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(group->SoundFxs()[i]->Name());
        EXPECT_GT(heard[i].peak, 0.05f);
        // A decay fades under the threshold before its end; random pitch stretches a little.
        EXPECT_GT(heard[i].length, 0.5f * expected[i] - 0.01f);
        EXPECT_LT(heard[i].length, 1.1f * expected[i] + 0.02f);
    }
}

} // namespace
