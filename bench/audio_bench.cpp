// The audio library mixing 16 voices into one 10 ms buffer (what the device asks for
// about a hundred times a second), and the synthesiser rendering every sound of the
// game (the library renders each on its first play, so start-up does not wait for it).

#include "platform/assets/AssetDatabase.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Synth.h"
#include "platform/log/Log.h"
#include "presentation/AudioSfxGroup.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr int Rate = 48000;

void BM_MixSixteenVoicesTenMilliseconds(benchmark::State& state) {
    Engine::Mixer mixer(Rate);
    mixer.CreateCategory("sfx");
    Engine::SynthTone tone;
    tone.wave = Engine::Waveform::Saw;
    tone.sustain = 10; // long enough that no voice ends while measured
    auto clip = std::make_shared<const Engine::SoundClip>(Engine::Synth::Render({{tone}}, Rate));
    mixer.AddItem("sfx", {"Long", 0, Engine::LoopMode::Loop, {{clip, {}, 0.1f, 1}}});
    for (int i = 0; i < 16; ++i)
        mixer.Play("Long", static_cast<float>(i % 5), 0);
    std::vector<float> buffer(Rate / 100);
    for (auto _ : state) {
        mixer.Render(buffer.data(), static_cast<int>(buffer.size()));
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * 16 * static_cast<long>(buffer.size()));
}
BENCHMARK(BM_MixSixteenVoicesTenMilliseconds);

void BM_SynthesiseEveryShippedSound(benchmark::State& state) {
    Engine::LogCapture quiet;
    Engine::AssetDatabase assets(Engine::AssetDatabase::DefaultRoot());
    auto* group = assets.Get<Zarel::AudioSfxGroup>("data/audio/Sfx");
    if (!group) {
        state.SkipWithError("no sound group");
        return;
    }
    for (auto _ : state)
        for (const Engine::Ref<Zarel::AudioSfx>& sfx : group->SoundFxs())
            for (const Zarel::AudioSubSfx& sub : sfx->Clips())
                benchmark::DoNotOptimize(Engine::Synth::Render(sub.clip, Rate).samples.data());
    state.SetItemsProcessed(state.iterations() * static_cast<long>(group->SoundFxs().size()));
}
BENCHMARK(BM_SynthesiseEveryShippedSound)->Unit(benchmark::kMillisecond);

} // namespace
